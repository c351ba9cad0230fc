// The application object: the operating system's file-open requests reach
// the main window and nothing else, and the application-wide style sheet
// starts with the interface font for every widget. Runs with the program's
// own application object instead of a plain QApplication.

#include "JLProjectTestSupport.h"
#include "JLTestSupport.h"

#include "Application.h"
#include "DialogProjectPreview.h"
#include "JLStyleSheet.h"

#include <QFileOpenEvent>
#include <QMap>
#include <QTest>

namespace {

// The declarations of the first rule of a style sheet, by property, with its
// selector under the empty key.
QMap<QString, QString> firstRule(const QString &styleSheet)
{
    QMap<QString, QString> rule;
    const int open = styleSheet.indexOf(QLatin1Char('{'));
    const int close = styleSheet.indexOf(QLatin1Char('}'));
    if (open < 0 || close < open)
        return rule;
    rule.insert(QString(), styleSheet.left(open).trimmed());
    const QStringList declarations = styleSheet.mid(open + 1, close - open - 1).split(QLatin1Char(';'));
    for (const QString &declaration : declarations) {
        const int colon = declaration.indexOf(QLatin1Char(':'));
        if (colon > 0)
            rule.insert(declaration.left(colon).trimmed(), declaration.mid(colon + 1).trimmed());
    }
    return rule;
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

public:
    TestShell(Application *application, JLApplicationContext *context, const QTemporaryDir *files)
        : m_application(application)
        , m_context(context)
        , m_files(files)
    {
    }

private:
    Application *m_application;
    JLApplicationContext *m_context;
    const QTemporaryDir *m_files;
    QString m_project;

    std::unique_ptr<DialogProjectPreview> newWindow()
    {
        static char program[] = "jackloom-viewer";
        static char *argv[] = {program, nullptr};
        auto window = std::make_unique<DialogProjectPreview>(m_context, nullptr, 1, argv);
        window->setErrorReporter([](QWidget *, const QString &, const QString &text) {
            QFAIL(qPrintable(QStringLiteral("unexpected error: ") + text));
        });
        return window;
    }

private slots:
    void initTestCase()
    {
        m_project = JLTest::writeProjectFile(
            *m_files, QStringLiteral("Live room.jlx"),
            JLTest::projectXml(QString(),
                               QStringLiteral("<Patchbay PatchName=\"Stage\" PatchType=\"Bantam\" "
                                              "RowsCount=\"2\" HolesPerRow=\"4\" RowSplitInto=\"2\"/>"))
                .toUtf8());
        QVERIFY(!m_project.isEmpty());
    }

    void cleanup() { m_application->setMainWindow(nullptr); }

    void fileOpenForwarding_data()
    {
        QTest::addColumn<QString>("mainWindow");
        QTest::newRow("main window set") << "set";
        QTest::newRow("no main window yet") << "none";
        QTest::newRow("main window already destroyed") << "destroyed";
    }

    // The request goes to the main window only, and is taken care of by the
    // application object whether or not there is one to receive it.
    void fileOpenForwarding()
    {
        QFETCH(QString, mainWindow);

        auto bystander = newWindow();
        auto window = newWindow();
        if (mainWindow != QLatin1String("none"))
            m_application->setMainWindow(window.get());
        if (mainWindow == QLatin1String("destroyed"))
            window.reset();

        QFileOpenEvent event(m_project);
        QVERIFY(QCoreApplication::sendEvent(m_application, &event));
        QVERIFY(!bystander->project());
        QCOMPARE(bystander->windowTitle(), QStringLiteral("Jackloom Viewer"));
        if (mainWindow == QLatin1String("set")) {
            QVERIFY(window->project());
            QCOMPARE(window->windowTitle(), QStringLiteral("Live room - Jackloom Viewer"));
        } else if (window) {
            QVERIFY(!window->project());
        }
    }

    void styleSheetFirstRule_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");
        QTest::newRow("interface font") << "Segoe UI" << 9;
        QTest::newRow("another font") << "DejaVu Sans" << 11;
    }

    void styleSheetFirstRule()
    {
        QFETCH(QString, family);
        QFETCH(int, size);

        const QMap<QString, QString> rule = firstRule(JLStyleSheet::build(family, size));
        QCOMPARE(rule.value(QString()), QStringLiteral("*"));
        QCOMPARE(rule.value(QStringLiteral("font-family")), QLatin1Char('\'') + family + QLatin1Char('\''));
        QCOMPARE(rule.value(QStringLiteral("font-size")), QString::number(size) + QStringLiteral("pt"));
        QCOMPARE(rule.value(QStringLiteral("font-weight")), QStringLiteral("regular"));
    }

    // The application object puts the style sheet of the context's interface
    // font on every widget.
    void applicationStyleSheet()
    {
        QCOMPARE(m_context->interfaceFontFamily(), QStringLiteral("Segoe UI"));
        QCOMPARE(m_context->interfaceFontSize(), 9);
        const QMap<QString, QString> rule = firstRule(m_application->styleSheet());
        QCOMPARE(rule.value(QString()), QStringLiteral("*"));
        QCOMPARE(rule.value(QStringLiteral("font-family")), QStringLiteral("'Segoe UI'"));
        QCOMPARE(rule.value(QStringLiteral("font-size")), QStringLiteral("9pt"));
        QCOMPARE(rule.value(QStringLiteral("font-weight")), QStringLiteral("regular"));
    }
};

// The context comes first and the program's own application object after it,
// as at start-up.
int main(int argc, char **argv)
{
    QTemporaryDir home;
    QTemporaryDir files;
    if (!home.isValid() || !files.isValid())
        return 1;
    JLTest::isolateUserFolders(home);
    auto context = std::make_unique<JLApplicationContext>(JLTest::testConfiguration());
    Application application(argc, argv, context.get());
    TestShell test(&application, context.get(), &files);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shell.moc"
