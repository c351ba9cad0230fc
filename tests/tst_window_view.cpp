// The main window's view keeps a picture of every patchbay it shows: what it
// shows must never differ from the patchbays drawn directly, once zooming has
// stopped, after scrolling, at the zoom modes, beyond the pictures' size
// limit and after a display option has changed the drawing. While zooming,
// the scaled pictures stand where the drawing will be.

#include "JLProjectTestSupport.h"
#include "JLRenderTestSupport.h"
#include "JLTestSupport.h"

#include "DialogProjectPreview.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLGraphicsView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QTest>

namespace {

enum class Start { ActualSize, FitAll };
enum class Change { None, ZoomIn, ZoomOut, FitAll, FitWidth, Scroll, ZoomInAndScroll, Twentyfold };

// The smallest rectangle holding every pixel that is not the white
// background.
QRect drawnArea(const QImage &image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 0xf0)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Change)

class TestWindowView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    std::unique_ptr<JLApplicationContext> m_context;
    QString m_sample;
    // Three patchbays whose first cell holds more lines of text than it has
    // room for: they stand out above and below the patchbay, a little or by
    // more than half the way to the next patchbay.
    QString m_overflowing;
    QString m_farOverflowing;
    char m_program[16] = "jackloom-viewer";
    char *m_argv[2] = {m_program, nullptr};

    std::unique_ptr<DialogProjectPreview> openWindow(const QString &path = QString())
    {
        auto window = std::make_unique<DialogProjectPreview>(m_context.get(), nullptr, 1, m_argv);
        window->setErrorReporter([](QWidget *, const QString &, const QString &text) { qWarning() << text; });
        window->setWindowState(Qt::WindowNoState);
        window->resize(900, 700);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning() << "window not exposed";
        window->openProjectFile(path.isEmpty() ? m_sample : path);
        return window;
    }

    template <typename T> static T *child(const QWidget &window, const char *name)
    {
        return window.findChild<T *>(QLatin1String(name));
    }

    // What the viewport shows now, painted as the window paints it.
    static QImage shown(JLGraphicsView *view)
    {
        return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What the viewport would show with every patchbay in sight drawn whole
    // at the view's zoom and scroll position. Qt's rasterizer starts the dash
    // patterns and the edge smoothing of a shape cut by the clip at the clip's
    // edge, so the patchbays drawn straight into the viewport differ from
    // themselves by a pixel here and there as the viewport's edges move.
    static QImage drawnWhole(JLGraphicsView *view)
    {
        const QRect viewportRect = view->viewport()->rect();
        QRectF sceneArea = view->mapToScene(viewportRect).boundingRect();
        for (const QGraphicsItem *item : view->items(viewportRect))
            sceneArea |= item->sceneBoundingRect();
        // Room for what a drawing reaches out of its bounds.
        sceneArea.adjust(-10, -10, 10, 10);
        const QTransform toViewport = view->viewportTransform();
        const QRect deviceArea = toViewport.mapRect(sceneArea).toAlignedRect();
        QImage image(deviceArea.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHints(view->renderHints());
            const QTransform toImage = toViewport * QTransform::fromTranslate(-deviceArea.left(), -deviceArea.top());
            const QList<QGraphicsItem *> items =
                view->scene()->items(sceneArea, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
            for (QGraphicsItem *item : items) {
                painter.setWorldTransform(item->sceneTransform() * toImage);
                QStyleOptionGraphicsItem option;
                item->paint(&painter, &option, nullptr);
            }
        }
        return image.copy(viewportRect.translated(-deviceArea.topLeft())).convertToFormat(QImage::Format_RGB32);
    }

    // What it shows with every patchbay drawn directly.
    static QImage drawnDirectly(JLGraphicsView *view)
    {
        view->setDrawingCacheEnabled(false);
        const QImage image = shown(view);
        view->setDrawingCacheEnabled(true);
        return image;
    }

    static bool waitUntilExact(JLGraphicsView *view)
    {
        return QTest::qWaitFor([view] { return view->isDrawingExact(); }, 10000);
    }

    static void scrollToMiddle(JLGraphicsView *view)
    {
        for (QScrollBar *bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
            bar->setValue((bar->minimum() + bar->maximum()) / 2);
    }

    QString overflowingProject(const QString &name, const QString &text, int fontSize)
    {
        const QString grid = QStringLiteral("<grid><cells><cell row=\"0\" col=\"0\" body-type=\"text\">%1"
                                            "<style color=\"#000000\" font-size=\"%2\" text-wrap=\"word-break\"/>"
                                            "</cell></cells></grid>")
                                 .arg(text)
                                 .arg(fontSize);
        QString bays;
        for (int bay = 0; bay < 3; ++bay)
            bays += JLTest::patchbayElement(
                QStringLiteral("PatchName=\"Bay %1\" PatchType=\"Bantam\" RowsCount=\"1\" HolesPerRow=\"4\" "
                               "RowSplitInto=\"1\"")
                    .arg(bay + 1),
                JLTest::panelProperties(JLTest::socketColumns(4, 10)), JLTest::escaped(grid));
        return JLTest::writeProjectFile(m_files, name, JLTest::projectXml(QString(), bays).toUtf8());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_files.isValid());
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
        QFile sample(QStringLiteral(JL_SAMPLES_SOURCE_DIR "/sample-project.xml"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        m_sample = JLTest::writeProjectFile(m_files, QStringLiteral("sample.jlx"), sample.readAll());
        QVERIFY(!m_sample.isEmpty());

        m_overflowing = overflowingProject(QStringLiteral("overflowing.jlx"), QStringLiteral("A B C D E F"), 12);
        m_farOverflowing = overflowingProject(QStringLiteral("far-overflowing.jlx"),
                                              QStringLiteral("A B C D E F G H I J K L M N"), 16);
        QVERIFY(!m_overflowing.isEmpty());
        QVERIFY(!m_farOverflowing.isEmpty());
    }

    void showsWhatDrawingDirectlyShows_data()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<Change>("change");
        // Whether the first frame after the change shows the pictures of the
        // earlier zoom scaled: every patchbay is in sight before and after.
        QTest::addColumn<bool>("scaledFirst");

        QTest::newRow("true size") << Start::ActualSize << Change::None << false;
        QTest::newRow("zoomed in") << Start::ActualSize << Change::ZoomIn << false;
        QTest::newRow("zoomed out") << Start::ActualSize << Change::ZoomOut << false;
        QTest::newRow("zoomed out from Fit All") << Start::FitAll << Change::ZoomOut << true;
        QTest::newRow("Fit All") << Start::ActualSize << Change::FitAll << false;
        QTest::newRow("Fit Width") << Start::ActualSize << Change::FitWidth << false;
        QTest::newRow("scrolled") << Start::ActualSize << Change::Scroll << false;
        QTest::newRow("zoomed in and scrolled") << Start::ActualSize << Change::ZoomInAndScroll << false;
        // Past the size of picture the view keeps: drawn directly.
        QTest::newRow("twentyfold") << Start::ActualSize << Change::Twentyfold << false;
    }

    void showsWhatDrawingDirectlyShows()
    {
        QFETCH(Start, start);
        QFETCH(Change, change);
        QFETCH(bool, scaledFirst);

        auto window = openWindow();
        QVERIFY(window->project());
        JLGraphicsView *view = window->view();
        if (start == Start::FitAll)
            child<QRadioButton>(*window, "radioButtonZoomFitAll")->click();
        shown(view);
        QVERIFY(waitUntilExact(view));

        switch (change) {
        case Change::None: break;
        case Change::ZoomIn:
            view->applyPinch(1.25);
            view->applyPinch(1.25);
            break;
        case Change::ZoomOut:
            // To six tenths of the zoom in use, below what Fit All chose.
            view->applyPinch(0.6 * view->transform().m11() / view->scaleFactor());
            break;
        case Change::FitAll: child<QRadioButton>(*window, "radioButtonZoomFitAll")->click(); break;
        case Change::FitWidth: child<QRadioButton>(*window, "radioButtonZoomFitWidth")->click(); break;
        case Change::Scroll: scrollToMiddle(view); break;
        case Change::ZoomInAndScroll:
            view->applyPinch(1.37);
            scrollToMiddle(view);
            break;
        case Change::Twentyfold:
            view->setTransform(QTransform::fromScale(20, 20));
            scrollToMiddle(view);
            break;
        }
        const QImage first = shown(view);
        QVERIFY(waitUntilExact(view));
        const QImage settled = shown(view);
        // Past the size of picture the view keeps, the view draws the items
        // straight into the viewport, as it does without pictures.
        const QImage direct = change == Change::Twentyfold ? drawnDirectly(view) : drawnWhole(view);
        QVERIFY(!drawnArea(direct).isEmpty());
        QCOMPARE(settled, direct);

        if (scaledFirst) {
            // The scaled pictures cover the drawing's place to within a
            // pixel or two of rounding.
            const QRect scaled = drawnArea(first);
            const QRect exact = drawnArea(direct);
            QVERIFY2(qAbs(scaled.left() - exact.left()) <= 2 && qAbs(scaled.top() - exact.top()) <= 2
                         && qAbs(scaled.right() - exact.right()) <= 2 && qAbs(scaled.bottom() - exact.bottom()) <= 2,
                     qPrintable(QStringLiteral("scaled %1,%2 %3x%4, exact %5,%6 %7x%8")
                                    .arg(scaled.x())
                                    .arg(scaled.y())
                                    .arg(scaled.width())
                                    .arg(scaled.height())
                                    .arg(exact.x())
                                    .arg(exact.y())
                                    .arg(exact.width())
                                    .arg(exact.height())));
        } else if (change == Change::None || change == Change::Scroll) {
            // Without a zoom step there is nothing to scale: the first frame
            // is the exact one.
            QCOMPARE(first, direct);
        }
    }

    void showsTextBeyondThePatchbay_data()
    {
        QTest::addColumn<bool>("far");
        QTest::addColumn<double>("zoom");
        QTest::newRow("true size") << false << 1.0;
        QTest::newRow("zoomed in") << false << 1.9;
        QTest::newRow("zoomed out") << false << 0.3;
        QTest::newRow("far, true size") << true << 1.0;
        QTest::newRow("far, zoomed in") << true << 1.9;
    }

    // What a drawing puts outside its bounds is shown as drawn, not cut off
    // at the bounds nor hidden under the next patchbay's picture.
    void showsTextBeyondThePatchbay()
    {
        QFETCH(bool, far);
        QFETCH(double, zoom);
        auto window = openWindow(far ? m_farOverflowing : m_overflowing);
        QVERIFY(window->project());
        JLGraphicsView *view = window->view();
        shown(view);
        QVERIFY(waitUntilExact(view));
        view->applyPinch(zoom);
        shown(view);
        QVERIFY(waitUntilExact(view));
        const QImage whole = drawnWhole(view);
        // The fixture does reach out: ink between the first two patchbays.
        const QRect first = view->mapFromScene(window->items().at(0)->sceneBoundingRect()).boundingRect();
        const QRect second = view->mapFromScene(window->items().at(1)->sceneBoundingRect()).boundingRect();
        QVERIFY(second.top() > first.bottom() + 1);
        QVERIFY(
            !drawnArea(whole.copy(0, first.bottom() + 1, whole.width(), second.top() - first.bottom() - 1)).isEmpty());
        // Text reaching over the next patchbay leaves the view drawing every
        // item directly, as without pictures.
        const QImage image = shown(view);
        QCOMPARE(image, far ? drawnDirectly(view) : whole);
    }

    void exportsDrawTheItemsThemselves_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("image") << QStringLiteral("toolButtonExportImage") << QStringLiteral("drawing.png");
        QTest::newRow("pdf") << QStringLiteral("toolButtonExportPDF") << QStringLiteral("drawing.pdf");
        QTest::newRow("svg") << QStringLiteral("toolButtonExportSVG") << QStringLiteral("drawing.svg");
    }

    // The window's exports draw its scene: the pictures its view keeps, at
    // whatever zoom, must never reach the file.
    void exportsDrawTheItemsThemselves()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QByteArray exported[2];
        for (const bool cached : {false, true}) {
            auto window = openWindow();
            QVERIFY(window->project());
            JLGraphicsView *view = window->view();
            view->setDrawingCacheEnabled(cached);
            view->applyPinch(0.7);
            shown(view);
            QVERIFY(waitUntilExact(view));
            const QString path = m_files.filePath(QStringLiteral("%1-%2").arg(cached).arg(name));
            window->setFileChooser(
                [&path](QWidget *, const QString &, const QString &, const QString &, bool) { return path; });
            window->findChild<QAbstractButton *>(button)->click();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            exported[cached] = file.readAll();
            QVERIFY(!exported[cached].isEmpty());
        }
        if (name.endsWith(QLatin1String(".pdf"))) {
            // A PDF file records the moment it was made; the drawing
            // is what must not differ.
            static const QRegularExpression moment(QStringLiteral("/CreationDate \\([^)]*\\)"));
            for (QByteArray &bytes : exported)
                bytes = QString::fromLatin1(bytes).remove(moment).toLatin1();
        } else if (name.endsWith(QLatin1String(".svg"))) {
            // An SVG drawing is titled after its file's name, which differs.
            static const QRegularExpression title(QStringLiteral("<title>[^<]*</title>"));
            for (QByteArray &bytes : exported)
                bytes = QString::fromUtf8(bytes).remove(title).toUtf8();
            QVERIFY(exported[0].contains("<text "));
        }
        QVERIFY(exported[0] == exported[1]);
    }

    void optionRedrawsPictures_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("sockets") << QStringLiteral("checkBoxShowSockets");
        QTest::newRow("borders") << QStringLiteral("checkBoxShowBorders");
        QTest::newRow("titles") << QStringLiteral("checkBoxShowTitles");
        QTest::newRow("notes") << QStringLiteral("checkBoxShowNotes");
        QTest::newRow("strip frames") << QStringLiteral("checkBoxShowEmptyFrame");
    }

    // A display option changes the drawing: no picture of the old one may
    // remain, at the zoom of a mode or of a pinch.
    void optionRedrawsPictures()
    {
        QFETCH(QString, box);
        for (const bool pinched : {false, true}) {
            auto window = openWindow();
            QVERIFY(window->project());
            JLGraphicsView *view = window->view();
            if (pinched)
                view->applyPinch(0.6);
            else
                child<QRadioButton>(*window, "radioButtonZoomFitWidth")->click();
            shown(view);
            QVERIFY(waitUntilExact(view));
            const QImage before = shown(view);

            auto *option = window->findChild<QCheckBox *>(box);
            QVERIFY(option);
            option->click();
            QVERIFY(waitUntilExact(view));
            const QImage after = shown(view);
            QVERIFY(after != before);
            QCOMPARE(after, drawnWhole(view));
        }
    }
};

QTEST_MAIN(TestWindowView)
#include "tst_window_view.moc"
