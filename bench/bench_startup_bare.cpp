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
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    auto *context = new JLApplicationContext(JLConfiguration::load(JLConfiguration::programDirectory(argv[0])));
    JLApplicationFonts::registerEmbeddedFonts();
    context->setFontFamilies(JLApplicationFonts::installedFamilies());
    application.setStyleSheet(JLStyleSheet::build(context->interfaceFontFamily(), context->interfaceFontSize()));
    // A window as plain as a Qt program gets that still shows text: a menu
    // bar and a line of text in a graphics view.
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Quit"));
    auto *scene = new QGraphicsScene(&window);
    scene->addText(QStringLiteral("Patchbay"));
    auto *view = new QGraphicsView(scene);
    window.setCentralWidget(view);
    window.resize(1200, 800);
    JLFirstPaint filter(false);
    view->viewport()->installEventFilter(&filter);
    window.show();
    return application.exec();
}
