// The baseline of bench_startup: a bare Qt widgets window with the program's
// fonts and style sheet, linked like a plain Qt program, that ends at the
// end of its first paint.

#include "JLApplicationContext.h"
#include "JLApplicationFonts.h"
#include "JLConfiguration.h"
#include "JLFirstPaint.h"
#include "JLStyleSheet.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    auto *context = new JLApplicationContext(JLConfiguration::load(JLConfiguration::programDirectory(argv[0])));
    JLApplicationFonts::registerEmbeddedFonts();
    context->setFontFamilies(JLApplicationFonts::installedFamilies());
    application.setStyleSheet(JLStyleSheet::build(context->interfaceFontFamily(), context->interfaceFontSize()));
    QGraphicsScene scene;
    scene.addRect(0, 0, 400, 100);
    QGraphicsView view(&scene);
    view.resize(1200, 800);
    JLFirstPaint filter(false);
    view.viewport()->installEventFilter(&filter);
    view.show();
    return application.exec();
}
