// Every window of the program on a real X server with a window manager, as a
// user's desktop shows it (scripts/run-under-x.sh starts both at the screen
// size the test is registered with): the window fits the screen with the
// buttons that end it on the screen, what the screen shows of it is what
// the widget drew, and the program, left alone with it open, uses almost no
// processor time.

#include "JLRenderTestSupport.h"
#include "tst_update_support.h"

#include "DialogAbout.h"
#include "DialogJackloomDownload.h"
#include "DialogPrinterCalibration.h"
#include "DialogProjectPreview.h"
#include "DialogProjectPrint.h"
#include "JLCalibrationStore.h"
#include "JLFindController.h"
#include "JLJackloomProject.h"
#include "JLJackloomUpdatesController.h"
#include "JLMessageBox.h"
#include "JLWorkProgress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/resource.h>

#include <functional>
#include <memory>

namespace {

// How long the program is left alone, and the processor time it may use
// meanwhile: a window that redraws or refits itself for ever uses far more.
constexpr int kIdleMs = 5000;
constexpr double kIdleCpuSeconds = 0.1;
// A window manager maps, places and decorates a window in its own time.
constexpr int kSettleMs = 600;
// What the screen shows may differ from the widget's own picture by a
// blinking text cursor: a few pixels, never a region.
constexpr double kMaxDifferingShare = 0.002;
constexpr int kChannelTolerance = 24;

double processCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval &time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the event loop as the program does, with nothing to do, for ms.
void leaveAlone(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool closeTo(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= kChannelTolerance && qAbs(qGreen(a) - qGreen(b)) <= kChannelTolerance
        && qAbs(qBlue(a) - qBlue(b)) <= kChannelTolerance;
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

// A window under test and the buttons that end it.
struct Shown
{
    std::unique_ptr<QWidget> window;
    QList<QAbstractButton *> endingButtons;
    // Keeps what the window needs alive as long as it is.
    std::shared_ptr<void> keep;
};

using Opener = std::function<Shown()>;

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestDesktop : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    std::unique_ptr<JLApplicationContext> m_context;
    std::unique_ptr<JLJackloomProject> m_project;
    QString m_sample;
    std::unique_ptr<UpdateTest::HttpServer> m_server;
    std::unique_ptr<JLApplicationContext> m_updateContext;
    char m_program[16] = "jackloom-viewer";
    char *m_argv[2] = {m_program, nullptr};

    static QList<QAbstractButton *> buttonsNamed(const QWidget &window, const QStringList &names)
    {
        QList<QAbstractButton *> buttons;
        for (const QString &name : names) {
            if (auto *button = window.findChild<QAbstractButton *>(name))
                buttons << button;
            else
                qWarning() << "no button" << name;
        }
        return buttons;
    }

    Shown mainWindow(bool find)
    {
        Shown shown;
        auto *window = new DialogProjectPreview(m_context.get(), nullptr, 1, m_argv);
        shown.window.reset(window);
        window->setErrorReporter([](QWidget *, const QString &, const QString &text) { qWarning() << text; });
        window->openProjectFile(m_sample);
        if (find)
            window->findController()->open();
        return shown;
    }

    Shown printDialog(JLPrintSettings::Mode mode)
    {
        Shown shown;
        JLPrintSettings::Choices choices;
        choices.mode = mode;
        auto *dialog =
            new DialogProjectPrint(m_context.get(), m_project.get(), JLDrawOptions::mainWindowDefaults(), choices);
        shown.window.reset(dialog);
        dialog->setErrorReporter([](QWidget *, const QString &, const QString &text) { qWarning() << text; });
        shown.endingButtons = buttonsNamed(*dialog,
                                           {QStringLiteral("pushButtonPrint"), QStringLiteral("pushButtonPrintToPDF"),
                                            QStringLiteral("pushButtonClose")});
        return shown;
    }

    static Shown messageBox(QMessageBox::Icon icon, const QString &text)
    {
        Shown shown;
        const QMessageBox::StandardButtons buttons =
            icon == QMessageBox::Question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
        auto *box = new JLMessageBox(icon, QStringLiteral("Jackloom"), text, buttons);
        shown.window.reset(box);
        shown.endingButtons = box->buttons();
        return shown;
    }

    // Empty when what the screen shows of window is what the widget draws,
    // but for a blinking text cursor; otherwise what differs, with both
    // pictures saved under name in the temporary folder.
    static QString screenDifference(QWidget *window, const QString &name)
    {
        const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
        const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage screenShot = QGuiApplication::primaryScreen()
                                      ->grabWindow(0, inside.x(), inside.y(), inside.width(), inside.height())
                                      .toImage()
                                      .convertToFormat(QImage::Format_RGB32);
        if (screenShot.size() != drawn.size())
            return QStringLiteral("the screen shows %1, the widget draws %2")
                .arg(rectText(QRect(QPoint(), screenShot.size())), rectText(QRect(QPoint(), drawn.size())));
        qint64 differing = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(screenShot.constScanLine(y));
            for (int x = 0; x < drawn.width(); ++x)
                differing += closeTo(a[x], b[x]) ? 0 : 1;
        }
        const double share = double(differing) / double(qMax<qint64>(1, qint64(drawn.width()) * drawn.height()));
        if (share <= kMaxDifferingShare)
            return QString();
        const QString prefix = QDir::temp().filePath(QStringLiteral("tst_desktop-%1").arg(name));
        drawn.save(prefix + QStringLiteral("-widget.png"));
        screenShot.save(prefix + QStringLiteral("-screen.png"));
        return QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(drawn.width() * drawn.height());
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server: run through scripts/run-under-x.sh");
        QVERIFY(m_home.isValid());
        QVERIFY(m_files.isValid());
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
        QFile sample(QStringLiteral(JL_SAMPLES_SOURCE_DIR "/sample-project.xml"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        const QByteArray xml = sample.readAll();
        m_sample = JLTest::writeProjectFile(m_files, QStringLiteral("sample.jlx"), xml);
        QVERIFY(!m_sample.isEmpty());
        QString error;
        m_project = JLTest::projectFromXml(*m_context, QString::fromUtf8(xml), &error);
        QVERIFY2(m_project, qPrintable(error));

        // The download dialog waits on a server that never answers: open,
        // with nothing arriving.
        m_server = std::make_unique<UpdateTest::HttpServer>();
        QVERIFY(m_server->listen());
        m_server->route("/", UpdateTest::Reply::never());
        m_updateContext = UpdateTest::makeContext(m_server->url(QStringLiteral("/")),
                                                  m_server->url(QStringLiteral("/versionViewer.xml")));
        qInfo() << "screen" << QGuiApplication::primaryScreen()->geometry();
    }

    void window_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::newRow("main window with the sample") << Opener([this] { return mainWindow(false); });
        QTest::newRow("main window searching") << Opener([this] { return mainWindow(true); });
        const QList<QPair<const char *, JLPrintSettings::Mode>> modes = {
            {"print dialog, Single Patchbay", JLPrintSettings::SinglePatchbay},
            {"print dialog, All Patchbays", JLPrintSettings::AllPatchbays},
            {"print dialog, Label Printer", JLPrintSettings::LabelPrinter},
            {"print dialog, Project Overview", JLPrintSettings::Overview},
        };
        for (const auto &[name, mode] : modes) {
            const JLPrintSettings::Mode chosen = mode;
            QTest::newRow(name) << Opener([this, chosen] { return printDialog(chosen); });
        }
        QTest::newRow("calibration dialog") << Opener([this] {
            Shown shown;
            auto store = std::make_shared<JLCalibrationStore>(m_files.filePath(QStringLiteral("calibration.ini")));
            auto *dialog = new DialogPrinterCalibration(QStringLiteral("Office"), QPageSize(QPageSize::A4),
                                                        QPageLayout::Portrait, *store);
            shown.window.reset(dialog);
            shown.keep = store;
            shown.endingButtons = buttonsNamed(
                *dialog, {QStringLiteral("pushButtonSaveCalibration"), QStringLiteral("pushButtonCancelCalibration")});
            return shown;
        });
        QTest::newRow("error box") << Opener([] {
            return messageBox(QMessageBox::Critical,
                              QStringLiteral("Could not open Jackloom file.\nThe file is not "
                                             "a project of this program."));
        });
        QTest::newRow("information box") << Opener(
            [] { return messageBox(QMessageBox::Information, QStringLiteral("You are using the latest version.")); });
        QTest::newRow("question box") << Opener([] {
            return messageBox(QMessageBox::Question, QStringLiteral("A newer version is available. Download it now?"));
        });
        QTest::newRow("long error box") << Opener([] {
            QString text = QStringLiteral("Could not write /home/someone/Documents/Studio A/Patchbays/"
                                          "very-long-folder-name-without-breaks/");
            for (int i = 0; i < 200; ++i)
                text += QStringLiteral("\nLine %1 of a report far longer than any screen").arg(i);
            return messageBox(QMessageBox::Critical, text);
        });
        QTest::newRow("about box") << Opener([this] {
            Shown shown;
            auto *about = new DialogAbout(m_context.get());
            shown.window.reset(about);
            shown.endingButtons = buttonsNamed(*about, {QStringLiteral("pushButtonOK")});
            return shown;
        });
        QTest::newRow("download dialog") << Opener([this] {
            Shown shown;
            JLJackloomServer::JackloomCurrentVersion version;
            version.latestVersion = QVersionNumber(99);
            version.downloadUrl = m_server->url(QStringLiteral("/files/"));
            version.fileName = QStringLiteral("JackloomSetup.exe");
            auto *dialog = new DialogJackloomDownload(m_updateContext.get(), version);
            dialog->setMessageReporter([](QWidget *, const QString &, const QString &text) { qWarning() << text; });
            shown.window.reset(dialog);
            shown.endingButtons = buttonsNamed(*dialog, {QStringLiteral("pushButtonCancel")});
            return shown;
        });
    }

    void window()
    {
        QFETCH(Opener, open);
        Shown shown = open();
        QWidget *window = shown.window.get();
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        leaveAlone(kSettleMs);
        const QScreen *screen = window->screen();
        QVERIFY(screen);
        const QRect available = screen->availableGeometry();
        const QString where =
            QStringLiteral("window %1 on screen %2").arg(rectText(window->frameGeometry()), rectText(available));

        // The whole window, frame and title bar included, is on the screen.
        QVERIFY2(available.contains(window->frameGeometry()), qPrintable(where));
        QVERIFY2(available.contains(window->geometry()), qPrintable(where));

        // Every button that ends it is shown whole and on the screen.
        for (QAbstractButton *button : std::as_const(shown.endingButtons)) {
            const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
            const QString place = button->text() + QLatin1Char(' ') + rectText(global) + QLatin1Char(' ') + where;
            QVERIFY2(button->isVisible(), qPrintable(place));
            QVERIFY2(available.contains(global), qPrintable(place));
            QVERIFY2(button->visibleRegion().boundingRect() == button->rect(), qPrintable(place));
        }

        // What the screen shows of the window is what the widget draws.
        const QString difference = screenDifference(window, QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference + QStringLiteral("; ") + where));

        // Left alone, the program idles.
        const double before = processCpuSeconds();
        leaveAlone(kIdleMs);
        const double used = processCpuSeconds() - before;
        qInfo("%s: %.3f s of processor time in %d ms left alone", QTest::currentDataTag(), used, kIdleMs);
        QVERIFY2(used < kIdleCpuSeconds, qPrintable(QStringLiteral("%1 s").arg(used)));
        window->hide();
    }

    // An export shows its progress dialog over the main window on a real
    // desktop: on the screen, its Cancel button whole, painted as the
    // widget draws it while the job waits; Cancel then ends the job and no
    // file is left.
    void progressDialogDuringExport()
    {
        Shown shown = mainWindow(false);
        auto *window = static_cast<DialogProjectPreview *>(shown.window.get());
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString path = out.filePath(QStringLiteral("drawing.pdf"));
        window->setFileChooser(
            [&](QWidget *, const QString &, const QString &, const QString &, bool) { return path; });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        leaveAlone(kSettleMs);

        // The dialog shows at the first step; the job waits in its report
        // while the dialog is looked at, then is cancelled.
        JLWorkProgress::setTiming(0, 0);
        QString failure = QStringLiteral("no progress dialog was shown");
        bool looked = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (looked)
                return;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QProgressDialog *>(top);
                if (!dialog || !dialog->isVisible() || dialog->objectName() != QLatin1String("workProgress"))
                    continue;
                looked = true;
                watch.stop();
                if (!QTest::qWaitForWindowExposed(dialog)) {
                    failure = QStringLiteral("the progress dialog was never exposed");
                    return;
                }
                leaveAlone(kSettleMs);
                const QRect available = dialog->screen()->availableGeometry();
                auto *cancel = dialog->findChild<QPushButton *>();
                const QRect button = cancel ? QRect(cancel->mapToGlobal(QPoint(0, 0)), cancel->size()) : QRect();
                if (!available.contains(dialog->frameGeometry()))
                    failure = QStringLiteral("dialog %1 off the screen").arg(rectText(dialog->frameGeometry()));
                else if (!cancel || !cancel->isVisible() || !available.contains(button))
                    failure = QStringLiteral("no Cancel button on the screen");
                else if (!dialog->isModal() || !QApplication::overrideCursor())
                    failure = QStringLiteral("the dialog is not modal or the cursor not busy");
                else
                    failure = screenDifference(dialog, QStringLiteral("progress"));
                if (qEnvironmentVariableIsSet("JL_KEEP_SCREENSHOTS"))
                    QGuiApplication::primaryScreen()->grabWindow(0).save(
                        QDir::temp().filePath(QStringLiteral("tst_desktop-progress-whole.png")));
                if (cancel)
                    QTest::mouseClick(cancel, Qt::LeftButton);
            }
        });
        watch.start(0);
        window->findChild<QToolButton *>(QStringLiteral("toolButtonExportPDF"))->click();
        JLWorkProgress::setTiming(JLWorkProgress::kDefaultDialogDelayMs, JLWorkProgress::kEventIntervalMs);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QApplication::overrideCursor());
        window->hide();
    }

    // Help > Check for Updates on a real desktop, chosen from the menu with
    // the keyboard: the answer comes in a box on the screen, painted as the
    // widget draws it, that says the program is up to date; OK closes it.
    void updateCheckFromTheHelpMenu()
    {
        UpdateTest::HttpServer server;
        QVERIFY(server.listen());
        server.route("/", UpdateTest::Reply::ok("up"));
        server.route("/versionViewer.xml",
                     UpdateTest::Reply::ok(UpdateTest::versionDocument(QStringLiteral("1.2.0"),
                                                                       server.url(QStringLiteral("/files/")).toString(),
                                                                       QStringLiteral("JackloomSetup.exe"))));
        auto context =
            UpdateTest::makeContext(server.url(QStringLiteral("/")), server.url(QStringLiteral("/versionViewer.xml")));
        DialogProjectPreview window(context.get(), nullptr, 1, m_argv);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The start-up check answers first, and says nothing: up to date.
        QVERIFY(window.updatesController());
        QTRY_VERIFY_WITH_TIMEOUT(!window.updatesController()->isChecking(), 30000);
        leaveAlone(kSettleMs);

        QString failure = QStringLiteral("no box was shown");
        QString shown;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            watch.stop();
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            if (!QTest::qWaitForWindowExposed(box)) {
                failure = QStringLiteral("the box was never exposed");
            } else {
                leaveAlone(kSettleMs);
                shown = box->windowTitle() + QLatin1Char('|') + box->text();
                const QRect available = box->screen()->availableGeometry();
                if (!available.contains(box->frameGeometry()))
                    failure = QStringLiteral("box %1 off the screen").arg(rectText(box->frameGeometry()));
                else if (!ok || !available.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())))
                    failure = QStringLiteral("no OK button on the screen");
                else
                    failure = screenDifference(box, QStringLiteral("update-check"));
            }
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                box->reject();
        });
        watch.start(0);

        // Alt+H opens the Help menu; Return on its entry runs the check.
        QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        auto *check = window.findChild<QAction *>(QStringLiteral("actionCheckForUpdates"));
        QVERIFY(check && menu->actions().contains(check));
        menu->setActiveAction(check);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty() || !watch.isActive(), 30000);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(shown,
                 QStringLiteral("Check for Updates|You are using the newest version.\nThis is version 1.2.0; "
                                "the newest offered is 1.2.0."));
        // OK closed it.
        QTRY_VERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        window.hide();
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
