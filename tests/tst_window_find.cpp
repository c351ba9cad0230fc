// Edit > Find in the main window: the count, the order of the steps from
// match to match, the view centred on the current match, a hidden patchbay
// checked when a match in it is reached and unchecked again by Escape,
// typing that moves and checks nothing, and the marks staying out of
// exported images.

#include "JLRenderTestSupport.h"

#include "DialogProjectPreview.h"
#include "JLFindController.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLGraphicsView.h"
#include "JLPatchbay.h"

#include <QAction>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

namespace {

QAction *menuAction(const QWidget &window, const QString &text)
{
    const QList<QAction *> actions = window.findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QStringList drawnNames(const DialogProjectPreview &window)
{
    QStringList names;
    for (const JLGraphicsItemPatchbay *item : window.items())
        names << item->patchbay()->name();
    return names;
}

} // namespace

class TestWindowFind : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QTranslator m_english;
    std::unique_ptr<JLApplicationContext> m_context;
    QString m_file;
    QString m_answer; // what the file chooser returns
    char m_program[16] = "jackloom-viewer";
    char *m_argv[2] = {m_program, nullptr};

    std::unique_ptr<DialogProjectPreview> openWindow()
    {
        auto window = std::make_unique<DialogProjectPreview>(m_context.get(), nullptr, 1, m_argv);
        window->setErrorReporter([](QWidget *, const QString &, const QString &text) { qWarning() << text; });
        window->setFileChooser(
            [this](QWidget *, const QString &, const QString &, const QString &, bool) { return m_answer; });
        window->setWindowState(Qt::WindowNoState);
        // Lower than the drawing, so that the view scrolls to a match.
        window->resize(700, 420);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning() << "window not exposed";
        window->openProjectFile(m_file);
        return window;
    }

    static QLineEdit *field(const DialogProjectPreview &window)
    {
        return window.findChild<QLineEdit *>(QStringLiteral("lineEditFind"));
    }

    static QString count(const DialogProjectPreview &window)
    {
        return window.findChild<QLabel *>(QStringLiteral("labelFindCount"))->text();
    }

    static QString currentText(const DialogProjectPreview &window)
    {
        const JLFindController *find = window.findController();
        return find->matches().value(find->currentIndex()).text;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        JLTest::isolateUserFolders(m_dir);
        m_context = JLTest::makeContext();
        m_file = JLTest::writeProjectFile(m_dir, QStringLiteral("search.jlx"), JLTest::searchProjectXml().toUtf8());
        QVERIFY(!m_file.isEmpty());
        // The English window reads its counts' singular and plural from the
        // English catalogue, as the program installs it.
        QVERIFY(m_english.load(QStringLiteral(":/i18n/jackloom-viewer_en.qm")));
        QCoreApplication::installTranslator(&m_english);
    }

    // Typing counts every match the window's options draw and makes none
    // current; Enter and F3 go forward from the first, Shift+Enter and
    // Shift+F3 back, and both wrap around.
    void countAndOrder()
    {
        auto window = openWindow();
        QVERIFY(window->project());
        QAction *find = menuAction(*window, QStringLiteral("&Find..."));
        QVERIFY(find);
        QCOMPARE(find->shortcut(), QKeySequence(QKeySequence::Find));
        find->trigger();
        QVERIFY(field(*window)->isVisible());
        QVERIFY(field(*window)->hasFocus() || !window->isActiveWindow());

        QTest::keyClicks(field(*window), QStringLiteral("cymbal"));
        QCOMPARE(count(*window), QStringLiteral("No match"));
        QVERIFY(window->view()->highlights().isEmpty());

        field(*window)->clear();
        QTest::keyClicks(field(*window), QStringLiteral("Drum"));
        QCOMPARE(count(*window), QStringLiteral("7 matches"));
        QCOMPARE(window->findController()->currentIndex(), -1);
        // Top notes are hidden in the window by default: every other match
        // is drawn and marked.
        QCOMPARE(window->view()->highlights().size(), 7);
        QCOMPARE(window->view()->currentHighlight(), -1);

        QAction *next = menuAction(*window, QStringLiteral("Find &Next"));
        QAction *previous = menuAction(*window, QStringLiteral("Find &Previous"));
        QVERIFY(next && previous);
        QCOMPARE(next->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(previous->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));

        const QStringList order = {QStringLiteral("DRUM OH L"),   QStringLiteral("Dr\u00fcm  oh R"),
                                   QStringLiteral("drum normal"), QStringLiteral("Side DRUM"),
                                   QStringLiteral("Kick drum"),   QStringLiteral("Dr\u00fcm 3"),
                                   QStringLiteral("drum spare")};
        QStringList forward;
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(field(*window), i % 2 == 0 ? Qt::Key_Return : Qt::Key_Enter);
            forward << currentText(*window);
        }
        QCOMPARE(forward, order);
        QCOMPARE(count(*window), QStringLiteral("7 of 7"));
        QTest::keyClick(field(*window), Qt::Key_Return);
        QCOMPARE(count(*window), QStringLiteral("1 of 7"));

        QTest::keyClick(field(*window), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(count(*window), QStringLiteral("7 of 7"));
        QCOMPARE(currentText(*window), order.last());
        previous->trigger();
        QCOMPARE(currentText(*window), order.at(5));
        next->trigger();
        next->trigger();
        QCOMPARE(currentText(*window), order.first());
    }

    // Typing leaves the view where it was; the first step scrolls so that
    // the current match sits in its middle, and marks it there.
    void currentMatchCentred()
    {
        auto window = openWindow();
        JLGraphicsView *view = window->view();
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        const int before = view->verticalScrollBar()->value();
        window->findController()->open();
        QTest::keyClicks(field(*window), QStringLiteral("kick"));
        QCOMPARE(count(*window), QStringLiteral("1 match"));
        QCOMPARE(view->verticalScrollBar()->value(), before);
        QTest::keyClick(field(*window), Qt::Key_Return);
        QCOMPARE(count(*window), QStringLiteral("1 of 1"));
        const QRectF mark = window->findController()->matchRects().value(0);
        QVERIFY(!mark.isNull());
        QCOMPARE(view->highlights(), QList<QRectF> {mark});
        QCOMPARE(view->currentHighlight(), 0);
        const QPoint shown = view->mapFromScene(mark.center());
        QVERIFY2(qAbs(shown.y() - view->viewport()->height() / 2) <= 1,
                 qPrintable(QStringLiteral("%1 in %2").arg(shown.y()).arg(view->viewport()->height())));

        // The mark is painted over the drawing, in the current match's
        // colour: orange over the white of the label box.
        const QImage image = view->viewport()->grab().toImage();
        const QRect marked = view->mapFromScene(mark).boundingRect().adjusted(3, 3, -3, -3);
        bool orange = false;
        for (int y = marked.top(); y <= marked.bottom() && !orange; ++y) {
            for (int x = marked.left(); x <= marked.right() && !orange; ++x)
                orange = JLTest::closeTo(image.pixel(x, y), QColor(255, 191, 127), 20);
        }
        QVERIFY(orange);
    }

    // A match in an unchecked patchbay is counted; reaching it checks and
    // draws that patchbay.
    void hiddenPatchbayChecked()
    {
        auto window = openWindow();
        QListWidget *list = window->findChild<QListWidget *>(QStringLiteral("listWidgetPatchbays"));
        list->item(2)->setCheckState(Qt::Unchecked);
        QCOMPARE(drawnNames(*window), (QStringList {QStringLiteral("Stage"), QStringLiteral("Patch \"B\"")}));
        window->findController()->open();
        QTest::keyClicks(field(*window), QStringLiteral("drum"));
        QCOMPARE(count(*window), QStringLiteral("7 matches"));
        QCOMPARE(window->view()->highlights().size(), 6);
        QCOMPARE(list->item(2)->checkState(), Qt::Unchecked);

        QTest::keyClick(field(*window), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(currentText(*window), QStringLiteral("drum spare"));
        QCOMPARE(list->item(2)->checkState(), Qt::Checked);
        QCOMPARE(drawnNames(*window).last(), QStringLiteral("Spare"));
        QCOMPARE(count(*window), QStringLiteral("7 of 7"));
        QCOMPARE(window->view()->highlights().size(), 7);
        QCOMPARE(window->view()->currentHighlight(), 6);

        // Escape gives the user's choice back.
        QTest::keyClick(field(*window), Qt::Key_Escape);
        QCOMPARE(list->item(2)->checkState(), Qt::Unchecked);
        QCOMPARE(drawnNames(*window), (QStringList {QStringLiteral("Stage"), QStringLiteral("Patch \"B\"")}));
    }

    // What the keys do to the patchbays' checks and to the count, key by
    // key. Each step is "key|checks after it|count after it"; a key is
    // "t:text" typed into the field, Return, S+Return, F3 (the menu's Find
    // Next), S+F3 or Esc. Checks read Y or N for Stage, Patch "B" and Spare.
    void checksFollowKeys_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("typing checks nothing") << "NNN"
                                               << QStringList {"t:dr|NNN|7 matches", "t:u|NNN|7 matches",
                                                               "t:m|NNN|7 matches", "t:x|NNN|No match", "Esc|NNN|"};
        QTest::newRow("first step checks the first match's patchbay")
            << "NNN" << QStringList {"t:drum|NNN|7 matches", "Return|YNN|1 of 7", "Esc|NNN|"};
        QTest::newRow("stepping back checks each patchbay reached")
            << "NNN" << QStringList {"t:drum|NNN|7 matches", "S+Return|NNY|7 of 7", "S+F3|NYY|6 of 7", "Esc|NNN|"};
        QTest::newRow("the user's own checks stay")
            << "YNN" << QStringList {"t:kick|YNN|1 match", "Return|YYN|1 of 1", "Esc|YNN|"};
        QTest::newRow("a match in a checked patchbay checks nothing")
            << "YNY" << QStringList {"t:spare|YNY|1 match", "F3|YNY|1 of 1", "Esc|YNY|"};
        QTest::newRow("F3 after Escape repeats the last search")
            << "NNN" << QStringList {"t:spare|NNN|1 match", "Esc|NNN|", "F3|NNY|1 of 1", "Esc|NNN|", "F3|NNY|1 of 1"};
    }

    void checksFollowKeys()
    {
        QFETCH(QString, initial);
        QFETCH(QStringList, steps);
        auto window = openWindow();
        QListWidget *list = window->findChild<QListWidget *>(QStringLiteral("listWidgetPatchbays"));
        QCOMPARE(list->count(), 3);
        for (int row = 0; row < 3; ++row)
            list->item(row)->setCheckState(initial.at(row) == QLatin1Char('Y') ? Qt::Checked : Qt::Unchecked);
        QAction *next = menuAction(*window, QStringLiteral("Find &Next"));
        QAction *previous = menuAction(*window, QStringLiteral("Find &Previous"));
        QVERIFY(next && previous);
        window->findController()->open();
        for (const QString &step : steps) {
            const QStringList parts = step.split(QLatin1Char('|'));
            const QString &key = parts.at(0);
            if (key.startsWith(QLatin1String("t:")))
                QTest::keyClicks(field(*window), key.mid(2));
            else if (key == QLatin1String("Return"))
                QTest::keyClick(field(*window), Qt::Key_Return);
            else if (key == QLatin1String("S+Return"))
                QTest::keyClick(field(*window), Qt::Key_Return, Qt::ShiftModifier);
            else if (key == QLatin1String("F3"))
                next->trigger();
            else if (key == QLatin1String("S+F3"))
                previous->trigger();
            else if (key == QLatin1String("Esc"))
                QTest::keyClick(field(*window)->isVisible() ? static_cast<QWidget *>(field(*window)) : window.get(),
                                Qt::Key_Escape);
            QString checks;
            for (int row = 0; row < 3; ++row)
                checks += list->item(row)->checkState() == Qt::Checked ? QLatin1Char('Y') : QLatin1Char('N');
            QCOMPARE(checks + QLatin1Char('|') + count(*window), parts.at(1) + QLatin1Char('|') + parts.at(2));
        }
    }

    // Escape empties the field and removes every mark.
    void escapeClears()
    {
        auto window = openWindow();
        window->findController()->open();
        QTest::keyClicks(field(*window), QStringLiteral("drum"));
        QVERIFY(!window->view()->highlights().isEmpty());
        QTest::keyClick(field(*window), Qt::Key_Escape);
        QVERIFY(field(*window)->text().isEmpty());
        QVERIFY(!field(*window)->isVisible());
        QVERIFY(window->view()->highlights().isEmpty());
        QCOMPARE(window->view()->currentHighlight(), -1);
        QVERIFY(window->isVisible());
    }

    // An image exported while matches are marked is the image exported
    // without them.
    void exportedImageHasNoMarks()
    {
        auto window = openWindow();
        QAction *exportImage = menuAction(*window, QStringLiteral("Export to &Image..."));
        QVERIFY(exportImage);
        window->findController()->open();
        QTest::keyClicks(field(*window), QStringLiteral("drum"));
        QCOMPARE(window->view()->highlights().size(), 7);
        m_answer = m_dir.filePath(QStringLiteral("marked.png"));
        exportImage->trigger();
        window->findController()->close();
        QVERIFY(window->view()->highlights().isEmpty());
        m_answer = m_dir.filePath(QStringLiteral("plain.png"));
        exportImage->trigger();

        const QImage marked(m_dir.filePath(QStringLiteral("marked.png")));
        const QImage plain(m_dir.filePath(QStringLiteral("plain.png")));
        QVERIFY(!marked.isNull() && !plain.isNull());
        QCOMPARE(marked.convertToFormat(QImage::Format_RGB32), plain.convertToFormat(QImage::Format_RGB32));
        // Nothing of either mark colour anywhere.
        for (int y = 0; y < marked.height(); ++y) {
            for (int x = 0; x < marked.width(); ++x) {
                const QRgb pixel = marked.pixel(x, y);
                QVERIFY(!JLTest::closeTo(pixel, QColor(255, 191, 127), 20)
                        && !JLTest::closeTo(pixel, QColor(255, 236, 159), 20));
            }
        }
    }
};

QTEST_MAIN(TestWindowFind)
#include "tst_window_find.moc"
