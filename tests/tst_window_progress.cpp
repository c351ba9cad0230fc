// Long work in the window: an export or a print job of a large generated
// project shows a progress dialog with Cancel, and Cancel pressed halfway
// leaves no file where there was none and an older file byte for byte, with
// nothing half-written beside it and no error reported.

#include "JLCupsTestSupport.h"
#include "JLProjectTestSupport.h"
#include "JLTestSupport.h"

#include "DialogProjectPreview.h"
#include "DialogProjectPrint.h"
#include "JLLargeProjectGenerator.h"
#include "JLWorkProgress.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Patchbays of the generated project: each is one step of every export, so
// that halfway lies well inside the job.
constexpr int kPatchbays = 16;

// The bar of the progress dialog counts to this; Cancel is pressed once it
// shows half.
constexpr int kHalfway = 500;

// While alive, watches for the progress dialog of a job and presses its
// Cancel button with the mouse once the bar shows half of the job done.
class HalfwayCanceller : public QObject
{
public:
    bool seenDialog = false;
    int valueAtCancel = -1;
    // The cursor over the program while the dialog showed.
    Qt::CursorShape cursor = Qt::ArrowCursor;

    // passesAfterHalf: how many more times the job lets the event loop run
    // after the bar shows half before Cancel is pressed, to press it in the
    // middle of a later stage (an image's encoding).
    explicit HalfwayCanceller(int passesAfterHalf = 0)
        : m_passesAfterHalf(passesAfterHalf)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (valueAtCancel >= 0)
                return;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QProgressDialog *>(window);
                if (!dialog || !dialog->isVisible() || dialog->objectName() != QLatin1String("workProgress"))
                    continue;
                seenDialog = true;
                if (QApplication::overrideCursor())
                    cursor = QApplication::overrideCursor()->shape();
                if (dialog->value() < kHalfway || m_passes++ < m_passesAfterHalf)
                    continue;
                auto *cancel = dialog->findChild<QPushButton *>();
                if (!cancel)
                    continue;
                valueAtCancel = dialog->value();
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
        });
        // Every time the job lets the event loop run.
        m_timer.start(0);
    }

private:
    QTimer m_timer;
    int m_passesAfterHalf = 0;
    int m_passes = 0;
};

} // namespace

class TestWindowProgress : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    std::unique_ptr<JLApplicationContext> m_context;
    QString m_projectPath;
    QStringList m_errors;
    QString m_answer; // what the file choosers return

    std::unique_ptr<DialogProjectPreview> openWindow()
    {
        char name[] = "jackloom-viewer";
        char *argv[] = {name, nullptr};
        auto window = std::make_unique<DialogProjectPreview>(m_context.get(), nullptr, 1, argv);
        window->setErrorReporter(
            [this](QWidget *, const QString &title, const QString &text) { m_errors << title + u'|' + text; });
        window->setFileChooser(
            [this](QWidget *, const QString &, const QString &, const QString &, bool) { return m_answer; });
        window->openProjectFile(m_projectPath);
        window->show();
        return window;
    }

    // What a folder holds, hidden files included: a temporary file left
    // behind shows here.
    static QStringList folderContents(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_files.isValid());
        JLTest::isolateUserFolders(m_home);
        m_context = JLTest::makeContext();
        m_projectPath = JLTest::writeProjectFile(m_files, QStringLiteral("Large.jlx"),
                                                 JLLargeProjectGenerator::generate(kPatchbays));
        QVERIFY(!m_projectPath.isEmpty());
        // The dialog shows at the first step and the event loop runs at
        // every step: the test sees each one and cancels at half.
        JLWorkProgress::setTiming(0, 0);
    }

    void init() { m_errors.clear(); }

    void cancelHalfway_data()
    {
        QTest::addColumn<QString>("job"); // a tool button of the window, or "print dialog"
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<int>("passesAfterHalf");
        const QList<QPair<QString, QString>> jobs {
            {QStringLiteral("toolButtonExportImage"), QStringLiteral("drawing.png")},
            {QStringLiteral("toolButtonExportPDF"), QStringLiteral("drawing.pdf")},
            {QStringLiteral("toolButtonExportSVG"), QStringLiteral("drawing.svg")},
            {QStringLiteral("toolButtonExportExcel"), QStringLiteral("labels.xlsx")},
            {QStringLiteral("print dialog"), QStringLiteral("pages.pdf")},
        };
        for (const auto &[job, fileName] : jobs) {
            for (const bool oldFile : {false, true}) {
                const QString tag = job + (oldFile ? QStringLiteral(", over an older file") : QStringLiteral(", new"));
                QTest::newRow(qPrintable(tag)) << job << fileName << oldFile << 0;
            }
        }
        // Half of an image export's steps is its drawing; Cancel pressed a
        // little later stops the encoding of the image.
        QTest::newRow("toolButtonExportImage, while encoding, over an older file")
            << QStringLiteral("toolButtonExportImage") << QStringLiteral("drawing.png") << true << 3;
        QTest::newRow("toolButtonExportImage, while encoding, new")
            << QStringLiteral("toolButtonExportImage") << QStringLiteral("drawing.png") << false << 3;
    }

    void cancelHalfway()
    {
        QFETCH(QString, job);
        QFETCH(QString, fileName);
        QFETCH(bool, oldFile);
        QFETCH(int, passesAfterHalf);

        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString path = out.filePath(fileName);
        const QByteArray old = QByteArrayLiteral("an older file the user keeps\n");
        if (oldFile) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        const QStringList before = folderContents(out.path());
        m_answer = path;

        auto window = openWindow();
        QVERIFY(window->project());
        QCOMPARE(int(window->items().size()), kPatchbays);
        HalfwayCanceller canceller(passesAfterHalf);
        if (job == QLatin1String("print dialog")) {
            DialogProjectPrint dialog(m_context.get(), window->project(), JLDrawOptions::mainWindowDefaults());
            dialog.setErrorReporter(
                [this](QWidget *, const QString &title, const QString &text) { m_errors << title + u'|' + text; });
            dialog.setFileChooser(
                [this](QWidget *, const QString &, const QString &, const QString &, bool) { return m_answer; });
            dialog.findChild<QComboBox *>(QStringLiteral("comboBoxPrinters"))->setCurrentIndex(0);
            dialog.findChild<QRadioButton *>(QStringLiteral("radioButtonModeAllPatchbays"))->click();
            dialog.show();
            dialog.findChild<QPushButton *>(QStringLiteral("pushButtonPrintToPDF"))->click();
            // A cancelled job leaves the dialog open, for another try.
            QVERIFY(dialog.isVisible());
        } else {
            auto *button = window->findChild<QToolButton *>(job);
            QVERIFY(button);
            button->click();
        }

        QVERIFY(canceller.seenDialog);
        QCOMPARE(canceller.cursor, Qt::BusyCursor);
        QVERIFY2(canceller.valueAtCancel >= kHalfway && canceller.valueAtCancel < 1000,
                 qPrintable(QString::number(canceller.valueAtCancel)));
        QCOMPARE(m_errors, QStringList());
        QCOMPARE(folderContents(out.path()), before);
        if (oldFile) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        } else {
            QVERIFY(!QFile::exists(path));
        }
        // The busy cursor and the dialog are gone with the job.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!JLWorkProgress::isRunning());
    }

    // A print job cancelled halfway is aborted: the spooler never gets it.
    // A second job sent after it on the same queue comes out, so the first
    // would have come out before it.
    void cancelledPrintJobNeverPrints()
    {
        const QString unavailable = JLTest::cupsTestUnavailableReason();
        if (!unavailable.isEmpty())
            QSKIP(qPrintable(unavailable));
        auto window = openWindow();
        const QString prefix = QStringLiteral("progress-%1-").arg(QCoreApplication::applicationPid());
        const auto printOnce = [&](const QString &document, bool cancel) {
            DialogProjectPrint dialog(m_context.get(), window->project(), JLDrawOptions::mainWindowDefaults());
            dialog.setErrorReporter(
                [this](QWidget *, const QString &title, const QString &text) { m_errors << title + u'|' + text; });
            dialog.setPlatformPrintDialog([&](QWidget *, QPrinter *printer, int) {
                printer->setDocName(document);
                return true;
            });
            auto *targets = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxPrinters"));
            targets->setCurrentIndex(targets->findText(QString::fromLatin1(JLTest::kCupsTestPrinter)));
            dialog.findChild<QRadioButton *>(QStringLiteral("radioButtonModeAllPatchbays"))->click();
            dialog.show();
            std::unique_ptr<HalfwayCanceller> canceller(cancel ? new HalfwayCanceller : nullptr);
            dialog.findChild<QPushButton *>(QStringLiteral("pushButtonPrint"))->click();
            if (canceller) {
                QVERIFY(canceller->valueAtCancel >= kHalfway && canceller->valueAtCancel < 1000);
                QVERIFY(dialog.isVisible());
            } else {
                QCOMPARE(dialog.result(), int(QDialog::Accepted));
            }
        };
        printOnce(prefix + QStringLiteral("cancelled"), true);
        QVERIFY(!QTest::currentTestFailed());
        printOnce(prefix + QStringLiteral("printed"), false);
        QCOMPARE(m_errors, QStringList());
        QString error;
        QVERIFY2(!JLTest::waitForCupsOutput(prefix + QStringLiteral("printed"), &error).isEmpty(), qPrintable(error));
        const QStringList cancelled = QDir(JLTest::cupsTestOutputFolder())
                                          .entryList({QStringLiteral("*") + prefix + QStringLiteral("cancelled*")});
        QCOMPARE(cancelled, QStringList());
    }

    // Without Cancel the same job runs to its end behind the same dialog
    // and writes its file.
    void uncancelledJobWrites()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        m_answer = out.filePath(QStringLiteral("drawing.pdf"));
        auto window = openWindow();
        window->findChild<QToolButton *>(QStringLiteral("toolButtonExportPDF"))->click();
        QCOMPARE(m_errors, QStringList());
        QFile file(m_answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF-"));
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(TestWindowProgress)
#include "tst_window_progress.moc"
