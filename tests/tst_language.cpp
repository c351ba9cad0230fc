// The window in the user's language: the language chosen from the desktop's
// list or --lang, the main window, the print dialog and the messages read
// back in German, French and Spanish, no label cut off at 1024 x 700 in any
// of them, and a pseudo-translation in which every text is marked, so that
// a visible text without the mark is one that never reached a catalogue.

#include "JLProjectTestSupport.h"
#include "JLRenderTestSupport.h"
#include "JLTestSupport.h"
#include "tst_update_support.h"

#include "DialogAbout.h"
#include "DialogJackloomDownload.h"
#include "DialogPrinterCalibration.h"
#include "DialogProjectPreview.h"
#include "DialogProjectPrint.h"
#include "JLApplicationContext.h"
#include "JLCalibrationPage.h"
#include "JLCalibrationStore.h"
#include "JLDrawOptions.h"
#include "JLJackloomProject.h"
#include "JLLanguage.h"
#include "JLPageLayoutEngine.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLPrintCorrection.h"
#include "JLWorkProgress.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

namespace {

// Takes out every catalogue the application has, so each row starts from
// the sources' English.
void removeTranslators()
{
    // Only translators whose parent is the application object are found. Each is taken out of the
    // lookup before it is deleted, so no later translate call reaches a freed catalogue.
    const QList<QTranslator *> translators = qApp->findChildren<QTranslator *>();
    for (QTranslator *translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// What a widget shows as its text, with the accelerator marks and rich text
// taken out.
QString shownText(const QString &text)
{
    // Rich text goes through a QTextDocument to drop its tags and entities; plain text is used as
    // it is.
    QString plain = Qt::mightBeRichText(text) ? [&text] {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }()
                                              : text;
    // Removes each & that is followed by a character other than &, that is, each accelerator mark.
    // "&File" becomes "File", and "A && B" becomes "A & B", because only the second & of the pair
    // has a different character after it.
    plain.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    return plain.trimmed();
}

// One text that does not fit: where is the widget's objectName, text is the shown text, needed is
// the width in pixels the text takes, and width is the room it has.
struct Cut
{
    QString where;
    QString text;
    int needed;
    int width;
};

// The labels and buttons of a shown window whose text does not fit them.
QList<Cut> cutTexts(const QWidget &window)
{
    QList<Cut> cuts;
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // Labels are skipped when they are hidden, word-wrapped (they wrap rather than cut),
        // empty, rich text, or showing a pixmap, because none of these would be cut off by width.
        if (!label->isVisibleTo(&window) || label->wordWrap() || label->text().isEmpty()
            || Qt::mightBeRichText(label->text()) || !label->pixmap().isNull())
            continue;
        const QString text = shownText(label->text());
        int needed = 0;
        // A multi-line label needs the width of its widest line.
        for (const QString &line : text.split(QLatin1Char('\n')))
            needed = qMax(needed, label->fontMetrics().horizontalAdvance(line));
        // The room is the contents width minus the margin on both sides and the indent.
        const int width = label->contentsRect().width() - 2 * label->margin() - label->indent();
        if (needed > width)
            cuts.append({label->objectName(), text, needed, width});
    }
    // A drop-down list shows its current entry in its edit field.
    const QList<QComboBox *> combos = window.findChildren<QComboBox *>();
    for (const QComboBox *combo : combos) {
        if (!combo->isVisibleTo(&window) || combo->currentText().isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // The room a combo box has is the style's edit-field rectangle, which excludes the frame
        // and the arrow.
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const int needed = combo->fontMetrics().horizontalAdvance(combo->currentText());
        if (needed > field.width())
            cuts.append({combo->objectName(), combo->currentText(), needed, field.width()});
    }
    const QList<QAbstractButton *> buttons = window.findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty())
            continue;
        // A button narrower than it asks for shows its text cut off.
        if (button->sizeHint().width() > button->width())
            cuts.append({button->objectName(), shownText(button->text()), button->sizeHint().width(), button->width()});
    }
    return cuts;
}

QString describe(const QList<Cut> &cuts)
{
    // Builds one failure message, one part per cut joined by "; ", such as labelX "Seitenränder"
    // needs 90 px, has 72. No cuts give an empty string.
    QStringList lines;
    for (const Cut &cut : cuts)
        lines
            << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(cut.where, cut.text).arg(cut.needed).arg(cut.width);
    return lines.join(QLatin1String("; "));
}

// Every text a user reads in a shown window: titles, labels, buttons, group
// boxes, menus and their entries, tooltips.
QStringList visibleTexts(const QWidget &window)
{
    QStringList texts;
    // The window title is always the first entry. everyTextTranslated relies on this when it
    // removes the progress dialog's title with takeFirst.
    texts << window.windowTitle();
    const QList<QWidget *> widgets = window.findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        // Only visible widgets add texts. A visible widget without a tooltip adds an empty string,
        // which the data pattern in everyTextTranslated accepts.
        if (!widget->isVisibleTo(&window))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            // A standard button's text is Qt's, from Qt's own catalogue.
            const auto *box = qobject_cast<const QDialogButtonBox *>(button->parentWidget());
            // standardButton takes a non-const pointer, hence the const_cast. Buttons outside a
            // button box, and custom buttons inside one, are collected.
            if (!box || box->standardButton(const_cast<QAbstractButton *>(button)) == QDialogButtonBox::NoButton)
                texts << button->text();
        } else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            texts << group->title();
        texts << widget->toolTip();
    }
    // Actions and menus are collected whether or not they are visible at the moment, since menus
    // open only on demand.
    const QList<QAction *> actions = window.findChildren<QAction *>();
    for (const QAction *action : actions) {
        if (!action->isSeparator())
            texts << action->text();
    }
    const QList<QMenu *> menus = window.findChildren<QMenu *>();
    for (const QMenu *menu : menus)
        texts << menu->title();
    return texts;
}

} // namespace

// Each test installs a language, opens windows and dialogs of the program at 1024 × 700, and reads
// their texts, numbers and widths. cleanup removes every catalogue and restores the saved locale
// after each test function and data row, so rows do not leak into each other.
class TestLanguage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    // Holds Desk.jlx and calibration.ini. Its own path is a folder, which opening as a project
    // turns into a known error message.
    QTemporaryDir m_files;
    std::unique_ptr<JLApplicationContext> m_context;
    std::unique_ptr<JLJackloomProject> m_project;
    QString m_projectPath;
    // Every error and message reporter appends "title\ntext" here instead of showing a box, so
    // tests can count the messages and read their text.
    QStringList m_errors;
    QLocale m_defaultLocale; // the command line's, as the context made it
    // The update server the download dialog fetches from, and a context
    // pointing at it.
    std::unique_ptr<UpdateTest::HttpServer> m_server;
    std::unique_ptr<JLApplicationContext> m_updateContext;
    // "jackloom-viewer" is 15 characters plus the terminating null, so it fits the 16 bytes.
    // m_argv ends with a null pointer, and the window receives it with an argument count of 1.
    char m_program[16] = "jackloom-viewer";
    char *m_argv[2] = {m_program, nullptr};

    std::unique_ptr<DialogProjectPreview> openWindow()
    {
        // Errors go to m_errors. The project file is opened before show, and the window is resized
        // only after it is exposed. A failure to expose only warns, because QVERIFY cannot be used
        // in a function that returns a value.
        auto window = std::make_unique<DialogProjectPreview>(m_context.get(), nullptr, 1, m_argv);
        window->setErrorReporter(
            [this](QWidget *, const QString &title, const QString &text) { m_errors << title + u'\n' + text; });
        window->openProjectFile(m_projectPath);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
        window->resize(1024, 700);
        return window;
    }

    std::unique_ptr<DialogProjectPrint> openPrintDialog()
    {
        // The file chooser always returns an empty path and the platform print dialog always
        // returns false, so no native dialog can block the test.
        auto dialog =
            std::make_unique<DialogProjectPrint>(m_context.get(), m_project.get(), JLDrawOptions::mainWindowDefaults());
        dialog->setErrorReporter(
            [this](QWidget *, const QString &title, const QString &text) { m_errors << title + u'\n' + text; });
        dialog->setFileChooser(
            [](QWidget *, const QString &, const QString &, const QString &, bool) { return QString(); });
        dialog->setPlatformPrintDialog([](QWidget *, QPrinter *, int) { return false; });
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qWarning("dialog not exposed");
        dialog->resize(1024, 700);
        return dialog;
    }

    // The download dialog while the installer arrives: the server answers
    // the connectivity check, sends the first part of the installer and
    // holds the rest back, so that every text the dialog has is showing.
    std::unique_ptr<DialogJackloomDownload> openDownloadDialog()
    {
        // The file name and the folder URL together name the route that initTestCase serves, and
        // the server holds the installer back after its first 1024 bytes.
        JLJackloomServer::JackloomCurrentVersion version;
        version.latestVersion = QVersionNumber(1, 3, 0);
        version.downloadUrl = m_server->url(QStringLiteral("/files/"));
        version.fileName = QStringLiteral("JackloomSetup-1.3.0.exe");
        auto dialog = std::make_unique<DialogJackloomDownload>(m_updateContext.get(), version);
        dialog->setMessageReporter(
            [this](QWidget *, const QString &title, const QString &text) { m_errors << title + u'\n' + text; });
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qWarning("download dialog not exposed");
        // Progress is shown at most every tenth of a second; the server goes
        // on sending small pieces until some is.
        auto *progress = dialog->findChild<QLabel *>(QStringLiteral("labelStatusDownloadProgress"));
        // Each poll asks the server for 16 more bytes and then checks whether the progress label
        // shows an "x / y" text. The wait gives up after 20 seconds with only a warning.
        const bool arriving = QTest::qWaitFor(
            [&] {
                m_server->sendMore(16);
                return progress->text().contains(QLatin1Char('/'));
            },
            20000);
        if (!arriving)
            qWarning("the installer does not arrive");
        return dialog;
    }

    // The progress dialog of a long export, shown over the window at the
    // job's first step.
    std::unique_ptr<JLWorkProgress> startWork(QWidget *window)
    {
        // With both timings at zero the progress dialog appears at once. Two steps with only one
        // advanced leave the job unfinished, so the dialog stays up while the returned object
        // lives. The default timings are restored afterwards.
        JLWorkProgress::setTiming(0, 0);
        auto work = std::make_unique<JLWorkProgress>(
            window, QCoreApplication::translate("DialogProjectPreview", "Exporting the workbook…"));
        work->progress()->addSteps(2);
        work->progress()->advance();
        JLWorkProgress::setTiming(JLWorkProgress::kDefaultDialogDelayMs, JLWorkProgress::kEventIntervalMs);
        return work;
    }

private slots:
    void initTestCase()
    {
        // The Downloads folder is made before the update context, which is then expected to report
        // a non-empty downloads folder.
        QVERIFY(m_home.isValid());
        QVERIFY(m_files.isValid());
        JLTest::isolateUserFolders(m_home);
        // Where the download dialog puts the installer.
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("home/Downloads"))));
        m_server = std::make_unique<UpdateTest::HttpServer>();
        QVERIFY(m_server->listen());
        // "/" answers the connectivity check. The installer is 256 KiB, of which only the first
        // 1024 bytes are sent until openDownloadDialog asks for more.
        m_server->route("/", UpdateTest::Reply::ok("<html>up</html>"));
        UpdateTest::Reply installer = UpdateTest::Reply::ok(UpdateTest::installerBytes(256 * 1024));
        installer.holdAfter = 1024;
        m_server->route("/files/JackloomSetup-1.3.0.exe", installer);
        m_updateContext = UpdateTest::makeContext(m_server->url(QStringLiteral("/")),
                                                  m_server->url(QStringLiteral("/versionViewer.xml")));
        QVERIFY(!m_updateContext->downloadsFolder().isEmpty());
        m_context = JLTest::makeContext();
        // Saved after makeContext, so cleanup restores the locale the context set up rather than
        // the one before it.
        m_defaultLocale = QLocale();
        // The same project is both held in m_project, for the print dialog and the layout checks,
        // and written as Desk.jlx, for openWindow.
        const QString xml =
            JLTest::projectXml(QStringLiteral("3.0"),
                               JLTest::panel(QStringLiteral("Bantam"), 2, 24, 2, QStringLiteral("PatchName=\"Desk\"")));
        QString error;
        m_project = JLTest::projectFromXml(*m_context, xml, &error);
        QVERIFY2(error.isNull(), qPrintable(error));
        m_projectPath = JLTest::writeProjectFile(m_files, QStringLiteral("Desk.jlx"), xml.toUtf8());
    }

    void cleanup()
    {
        // Catalogues and the default locale are reset after every row, because install and the
        // pseudo catalogue change both for the whole application.
        removeTranslators();
        QLocale::setDefault(m_defaultLocale);
        m_errors.clear();
    }

    void chooses_data()
    {
        // The first supported language in the desktop's order wins. Regions and a POSIX encoding
        // suffix are dropped, and "en" is the answer when nothing is supported, including for the
        // C locale and an empty list.
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German desktop") << QStringList {QStringLiteral("de-DE"), QStringLiteral("de")} << "de";
        QTest::newRow("Swiss French") << QStringList {QStringLiteral("fr-CH")} << "fr";
        QTest::newRow("Mexican Spanish") << QStringList {QStringLiteral("es_MX.UTF-8")} << "es";
        // English is chosen here although German, listed second, is supported too, because English
        // comes first in the list.
        QTest::newRow("English before German") << QStringList {QStringLiteral("en-GB"), QStringLiteral("de")} << "en";
        QTest::newRow("unknown, then Spanish") << QStringList {QStringLiteral("it"), QStringLiteral("es")} << "es";
        QTest::newRow("only unknown") << QStringList {QStringLiteral("pt-BR")} << "en";
        QTest::newRow("C locale") << QStringList {QStringLiteral("C")} << "en";
        QTest::newRow("none") << QStringList() << "en";
    }

    void chooses()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        QCOMPARE(JLLanguage::choose(preferred), chosen);
    }

    void languageCodes_data()
    {
        // "es-419" shows that a numeric region is accepted. "../de" contains path characters and
        // "german" is too long, and both are refused along with the empty string.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("de") << "de" << true;
        QTest::newRow("fr_CH") << "fr_CH" << true;
        QTest::newRow("es-419") << "es-419" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("path") << "../de" << false;
        QTest::newRow("too long") << "german" << false;
    }

    void languageCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(JLLanguage::isLanguageCode(code), valid);
    }

    // Which locale the window's numbers are written in.
    void displayLocale_data()
    {
        // The columns are the window's language, the code given with --lang (empty when none), the
        // desktop's locale, the locale expected, and 7.5 written in it.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("sevenAndAHalf");
        // The desktop's own locale is kept when its language is the window's language. A --lang
        // region wins over the desktop, and de_CH writes 7.5 with a point.
        QTest::newRow("Austrian desktop keeps its own") << "de"
                                                        << ""
                                                        << "de_AT"
                                                        << "de_AT"
                                                        << "7,5";
        QTest::newRow("--lang with a region") << "de"
                                              << "de_CH"
                                              << "de_DE"
                                              << "de_CH"
                                              << "7.5";
        // A --lang code without a region gets the language's main country, so fr gives fr_FR even
        // on a de_CH desktop. A desktop in another language is replaced the same way, and C falls
        // to en_US.
        QTest::newRow("--lang without one") << "fr"
                                            << "fr"
                                            << "de_CH"
                                            << "fr_FR"
                                            << "7,5";
        QTest::newRow("French from LANGUAGE, English numbers") << "fr"
                                                               << ""
                                                               << "en_US"
                                                               << "fr_FR"
                                                               << "7,5";
        QTest::newRow("C desktop") << "en"
                                   << ""
                                   << "C"
                                   << "en_US"
                                   << "7.5";
    }

    void displayLocale()
    {
        QFETCH(QString, language);
        QFETCH(QString, code);
        QFETCH(QString, system);
        QFETCH(QString, chosen);
        QFETCH(QString, sevenAndAHalf);
        const QLocale locale = JLLanguage::displayLocale(language, code, QLocale(system));
        QCOMPARE(locale.name(), chosen);
        QCOMPARE(locale.toString(7.5), sevenAndAHalf);
    }

    // The window, the print dialog and a message in each language, with
    // Qt's own texts from the system's catalogue.
    void speaksLanguage_data()
    {
        // The columns are the language, the File menu's text with its accelerator mark, a settings
        // title of the print dialog, the message for opening a folder, and Qt's own Cancel.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("marginsTitle");
        QTest::addColumn<QString>("folderMessage");
        QTest::addColumn<QString>("qtCancel");
        QTest::newRow("en") << "en"
                            << "&File"
                            << "Page Margins"
                            << "This is a folder, not a project file."
                            << "Cancel";
        QTest::newRow("de") << "de"
                            << "&Datei"
                            << "Seitenränder"
                            << "Das ist ein Ordner, keine Projektdatei."
                            << "Abbrechen";
        QTest::newRow("fr") << "fr"
                            << "&Fichier"
                            << "Marges de la page"
                            << "C'est un dossier, pas un fichier de projet."
                            << "Annuler";
        QTest::newRow("es") << "es"
                            << "&Archivo"
                            << "Márgenes de página"
                            << "Es una carpeta, no un archivo de proyecto."
                            << "Cancelar";
    }

    void speaksLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, fileMenu);
        QFETCH(QString, marginsTitle);
        QFETCH(QString, folderMessage);
        QFETCH(QString, qtCancel);

        // install returns the language it actually installed, which must be the one asked for.
        QCOMPARE(JLLanguage::install(qApp, language), language);
        auto window = openWindow();
        QStringList menus;
        for (const QAction *action : window->findChild<QMenuBar *>()->actions())
            menus << action->text();
        QVERIFY2(menus.contains(fileMenu), qPrintable(menus.join(u',')));

        auto dialog = openPrintDialog();
        QStringList titles;
        // Several labels share the object name settingsTitleBar, so all of them are collected by
        // name.
        for (const QLabel *label : dialog->findChildren<QLabel *>(QStringLiteral("settingsTitleBar")))
            titles << label->text();
        QVERIFY2(titles.contains(marginsTitle), qPrintable(titles.join(u',')));
        // The print dialog is closed before the folder is opened, so only the window can report an
        // error.
        dialog.reset();

        // Opening the folder as a project must give exactly one error, and in the language
        // installed.
        window->openProjectFile(m_files.path());
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors.first().contains(folderMessage), qPrintable(m_errors.first()));

        // The standard buttons of message boxes and file dialogs.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    }

    // Counts read in the singular and plural of each language, with the
    // digits grouped as the language groups them.
    void countsInPlural_data()
    {
        // %Ln writes the count with the locale's digit grouping (1,500 and 1.500), while %n writes
        // it ungrouped (1500). "Treffer" is the same in the German singular and plural.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("matches");
        QTest::addColumn<QString>("pages");
        QTest::newRow("en 1") << "en" << 1 << "1 match"
                              << "The layout has 1 page.";
        QTest::newRow("en 2") << "en" << 2 << "2 matches"
                              << "The layout has 2 pages.";
        QTest::newRow("en 1500") << "en" << 1500 << "1,500 matches"
                                 << "The layout has 1500 pages.";
        QTest::newRow("de 1") << "de" << 1 << "1 Treffer"
                              << "Das Layout hat 1 Seite.";
        QTest::newRow("de 1500") << "de" << 1500 << "1.500 Treffer"
                                 << "Das Layout hat 1500 Seiten.";
        QTest::newRow("fr 1") << "fr" << 1 << "1 résultat"
                              << "La mise en page a 1 page.";
        QTest::newRow("fr 2") << "fr" << 2 << "2 résultats"
                              << "La mise en page a 2 pages.";
        QTest::newRow("es 1") << "es" << 1 << "1 coincidencia"
                              << "El diseño tiene 1 página.";
        QTest::newRow("es 3") << "es" << 3 << "3 coincidencias"
                              << "El diseño tiene 3 páginas.";
    }

    void countsInPlural()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, matches);
        QFETCH(QString, pages);
        // The returned language is not checked here; speaksLanguage already does.
        JLLanguage::install(qApp, language);
        QCOMPARE(QCoreApplication::translate("JLFindController", "%Ln match(es)", nullptr, count), matches);
        QCOMPARE(QCoreApplication::translate("JLPrintJob", "The layout has %n page(s).", nullptr, count), pages);
    }

    // The millimetres, sizes and percentages the window and its dialogs
    // show are in the locale of the language shown, and typed in it; the
    // project file's decimals are still read with a point.
    void numbersInLocale_data()
    {
        // The columns are a 7.5 mm margin as shown, a value typed in the locale, 1536 bytes as
        // shown, the part of a correction summary with scale 1.005, and a 100.5 × 120 mm paper
        // size as shown.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("margin");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("paper");
        QTest::newRow("en") << "en"
                            << "7.50 mm"
                            << "12.25"
                            << "1.50 KB"
                            << "X 100.5 %"
                            << "100.5 x 120 mm";
        QTest::newRow("de") << "de"
                            << "7,50 mm"
                            << "12,25"
                            << "1,50 KB"
                            << "X 100,5 %"
                            << "100,5 x 120 mm";
        QTest::newRow("fr") << "fr"
                            << "7,50 mm"
                            << "12,25"
                            << "1,50 Ko"
                            << "X 100,5 %"
                            << "100,5 x 120 mm";
    }

    void numbersInLocale()
    {
        QFETCH(QString, language);
        QFETCH(QString, margin);
        QFETCH(QString, typed);
        QFETCH(QString, size);
        QFETCH(QString, scale);
        QFETCH(QString, paper);
        JLLanguage::install(qApp, language);

        auto dialog = openPrintDialog();
        auto *top = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBoxPageMarginTop"));
        QVERIFY(top);
        // The margin is shown with two decimals and " mm". Typing over the selected text in the
        // locale's form must give 12.25; interpretText reads it without a focus change.
        top->setValue(7.5);
        QCOMPARE(top->text(), margin);
        top->setFocus();
        top->selectAll();
        QTest::keyClicks(top, typed);
        top->interpretText();
        QCOMPARE(top->value(), 12.25);
        const QString pageSize = dialog->findChild<QLabel *>(QStringLiteral("labelPageSize"))->text();
        // The page-size label must begin with digits, the locale's decimal point, two digits and "
        // x ". The point is escaped, because "." is a pattern character.
        const QRegularExpression sizePattern(
            QStringLiteral("^\\d+%1\\d\\d x ").arg(QRegularExpression::escape(QLocale().decimalPoint())));
        QVERIFY2(pageSize.contains(sizePattern), qPrintable(pageSize));

        // 1536 bytes are 1.5 KB, written with two decimals; French writes the unit "Ko".
        QCOMPARE(DialogJackloomDownload::formatSize(1536), size);
        auto download = openDownloadDialog();
        QVERIFY(download->findChild<QLabel *>(QStringLiteral("labelStatusDownloadProgress"))->text().contains(u'/'));
        const QString arrived = download->findChild<QLabel *>(QStringLiteral("labelStatusDownloadProgress"))->text();
        // The unit is the second word of the expected size. The progress text must end with " KB /
        // 256.00 KB" in that unit and decimal point, since the installer is 256 × 1024 bytes.
        const QString kilobytes = size.section(u' ', 1);
        QVERIFY2(arrived.endsWith(QStringLiteral(" %1 / 256").arg(kilobytes) + QLocale().decimalPoint()
                                  + QStringLiteral("00 ") + kilobytes),
                 qPrintable(arrived));
        download.reset();
        // A scale of 1.005 must show as 100.5 % in the summary, in the locale's form.
        const std::optional<JLPrintCorrection> correction = JLPrintCorrection::make(1.005, 1.0, 0.5, 0.0, nullptr);
        QVERIFY(correction);
        QVERIFY2(correction->summary().contains(scale), qPrintable(correction->summary()));
        const QString small = JLCalibrationPage::paperProblem(
            QPageSize(QSizeF(100.5, 120), QPageSize::Millimeter, QStringLiteral("Small")), QPageLayout::Portrait);
        QVERIFY2(small.contains(paper), qPrintable(small));
        // The area problem writes each side with one decimal, such as "10,5 x 20,0 mm" in German.
        const QString area = JLPageLayoutEngine::pageAreaProblem(
            m_context.get(), *m_project, JLPrintSettings(JLDrawOptions::mainWindowDefaults(), 1), QSizeF(10.5, 20));
        const QString point = QLocale().decimalPoint();
        QVERIFY2(
            area.contains(QStringLiteral("10") + point + QStringLiteral("5 x 20") + point + QStringLiteral("0 mm")),
            qPrintable(area));

        QString error;
        // The project file writes 7.5 with a point, and it must still be read as 7.5 while German
        // or French is installed.
        const auto project = JLTest::projectFromXml(
            *m_context,
            JLTest::projectXml(QStringLiteral("3.0"),
                               JLTest::panel(QStringLiteral("Bantam"), 1, 24, 1, QString(),
                                             QStringLiteral("<labelFontSize>7.5</labelFontSize>"))),
            &error);
        QVERIFY2(error.isNull(), qPrintable(error));
        QCOMPARE(project->patchbays().first()->properties()->labelFontSize, 7.5f);
    }

    // Without a window language, as on the command line, numbers keep their
    // one form: a point and no thousands separator.
    void commandLineNumbersUnchanged()
    {
        // cleanup has restored the locale saved in initTestCase, as the command line has it.
        QCOMPARE(QLocale(), m_defaultLocale);
        const QString area = JLPageLayoutEngine::pageAreaProblem(
            m_context.get(), *m_project, JLPrintSettings(JLDrawOptions::mainWindowDefaults(), 1), QSizeF(1189.5, 20));
        // 1189.5 must be written without a thousands separator, and 20 as 20.0.
        QVERIFY2(area.contains(QStringLiteral("1189.5 x 20.0 mm")), qPrintable(area));
        // 1023 is below 1024, so the size stays in bytes, still with two decimals.
        QCOMPARE(DialogJackloomDownload::formatSize(1023), QStringLiteral("1023.00 bytes"));
        // The context's own locale, which reads files, is unchanged.
        QCOMPARE(m_context->locale(), QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    // At the smallest screen the program is made for, every label and
    // button of the window and the print dialog shows its whole text.
    void nothingCut_data()
    {
        QTest::addColumn<QString>("language");
        // One row per language the program ships, named after the language.
        for (const QString &language : JLLanguage::available())
            QTest::newRow(qPrintable(language)) << language;
    }

    void nothingCut()
    {
        QFETCH(QString, language);
        JLLanguage::install(qApp, language);
        auto window = openWindow();
        // The exact size is checked, because a minimum size larger than 1024 × 700 would have
        // stopped the resize.
        QCOMPARE(window->size(), QSize(1024, 700));
        // The short wait lets the layouts settle before widths are measured.
        QTest::qWait(50);
        const QList<Cut> windowCuts = cutTexts(*window);
        QVERIFY2(windowCuts.isEmpty(), qPrintable(describe(windowCuts)));

        auto dialog = openPrintDialog();
        QTest::qWait(50);
        // The print dialog must fit the smallest screen before its labels are measured.
        QVERIFY(dialog->width() <= 1024 && dialog->height() <= 700);
        const QList<Cut> dialogCuts = cutTexts(*dialog);
        QVERIFY2(dialogCuts.isEmpty(), qPrintable(describe(dialogCuts)));
        // Each mode and orientation shows texts of its own (hints, warnings).
        for (const char *choice :
             {"radioButtonModeSinglePatchbay", "radioButtonModeSingleRow", "radioButtonModeOverview",
              "radioButtonOrientationPortrait", "radioButtonModeAllPatchbays", "radioButtonOrientationLandscape"}) {
            auto *button = dialog->findChild<QRadioButton *>(QLatin1String(choice));
            QVERIFY2(button, choice);
            button->click();
            QTest::qWait(20);
            const QList<Cut> choiceCuts = cutTexts(*dialog);
            QVERIFY2(choiceCuts.isEmpty(), qPrintable(QLatin1String(choice) + u' ' + describe(choiceCuts)));
        }
        // For looking at: JL_SCREENSHOT_DIR=folder keeps a picture of each.
        const QString pictures = qEnvironmentVariable("JL_SCREENSHOT_DIR");
        if (!pictures.isEmpty()) {
            window->grab().save(QStringLiteral("%1/window-%2.png").arg(pictures, language));
            dialog->grab().save(QStringLiteral("%1/print-%2.png").arg(pictures, language));
        }

        // The about and calibration dialogs live on the stack and close when the test function
        // returns.
        DialogAbout about(m_context.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QList<Cut> aboutCuts = cutTexts(about);
        QVERIFY2(aboutCuts.isEmpty(), qPrintable(describe(aboutCuts)));

        const JLCalibrationStore store(m_files.filePath(QStringLiteral("calibration.ini")));
        DialogPrinterCalibration calibration(QStringLiteral("Office"), QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             store);
        calibration.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calibration));
        const QList<Cut> calibrationCuts = cutTexts(calibration);
        QVERIFY2(calibrationCuts.isEmpty(), qPrintable(describe(calibrationCuts)));

        auto download = openDownloadDialog();
        // The check for cuts is meaningful only once the progress label shows its "x / y" text.
        QVERIFY(download->findChild<QLabel *>(QStringLiteral("labelStatusDownloadProgress"))->text().contains(u'/'));
        const QList<Cut> downloadCuts = cutTexts(*download);
        QVERIFY2(downloadCuts.isEmpty(), qPrintable(describe(downloadCuts)));
        if (!pictures.isEmpty())
            download->grab().save(QStringLiteral("%1/download-%2.png").arg(pictures, language));
        download.reset();

        const auto work = startWork(window.get());
        // The progress dialog is found by its object name as a child of the window it was started
        // over.
        auto *progress = window->findChild<QProgressDialog *>(QStringLiteral("workProgress"));
        QVERIFY(progress && progress->isVisible());
        const QList<Cut> progressCuts = cutTexts(*progress);
        QVERIFY2(progressCuts.isEmpty(), qPrintable(describe(progressCuts)));
        if (!pictures.isEmpty())
            progress->grab().save(QStringLiteral("%1/progress-%2.png").arg(pictures, language));
        // No window or dialog opened by this row may have reported an error.
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
    }

    // With a catalogue that marks every text it knows, a visible text
    // without the mark is one lupdate never found or the program never
    // looked up.
    void everyTextTranslated()
    {
        // Parented to the application, so removeTranslators in cleanup finds and deletes it.
        // JL_PSEUDO_CATALOGUE must expand to a string literal, since QStringLiteral takes it.
        auto *pseudo = new QTranslator(qApp);
        QVERIFY(pseudo->load(QStringLiteral(JL_PSEUDO_CATALOGUE)));
        QCoreApplication::installTranslator(pseudo);

        // What is the project's or the system's, not the program's.
        const QRegularExpression data(QStringLiteral("^(|[-0-9.,:%x× ]+( ?mm| ?in| ?pt| ?%)?|Desk|Desk - "
                                                     ".*|Office|Desk\\.jlx|\\d+ Desk|\\[.*|.*\\]|.*\\[.*\\].*)$"));
        auto unmarked = [&data](const QStringList &texts) {
            QStringList found;
            for (const QString &text : texts) {
                const QString shown = shownText(text);
                // Texts are compared as shown, with accelerators and markup removed. unmarked
                // counts any text containing '[' as marked.
                if (!shown.contains(u'[') && !data.match(shown).hasMatch())
                    found << shown;
            }
            // Duplicates are removed within one call only; the lists added to missing can still
            // repeat a text.
            found.removeDuplicates();
            return found;
        };

        auto window = openWindow();
        QStringList missing = unmarked(visibleTexts(*window));
        auto dialog = openPrintDialog();
        missing += unmarked(visibleTexts(*dialog));
        for (const char *choice : {"radioButtonModeSinglePatchbay", "radioButtonModeSingleRow",
                                   "radioButtonModeOverview", "radioButtonOrientationPortrait"}) {
            dialog->findChild<QRadioButton *>(QLatin1String(choice))->click();
            QTest::qWait(20);
            missing += unmarked(visibleTexts(*dialog));
        }
        DialogAbout about(m_context.get());
        about.show();
        missing += unmarked(visibleTexts(about));
        const JLCalibrationStore store(m_files.filePath(QStringLiteral("calibration.ini")));
        DialogPrinterCalibration calibration(QStringLiteral("Office"), QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             store);
        calibration.show();
        missing += unmarked(visibleTexts(calibration));
        auto download = openDownloadDialog();
        QVERIFY(download->findChild<QLabel *>(QStringLiteral("labelStatusDownloadProgress"))->text().contains(u'/'));
        missing += unmarked(visibleTexts(*download));
        // No message may have appeared yet, so that the deliberate folder error below is the only
        // one.
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
        {
            // The block ends the work before the folder is opened, so its progress dialog is gone
            // by then.
            const auto work = startWork(window.get());
            const auto *progress = window->findChild<QProgressDialog *>(QStringLiteral("workProgress"));
            QVERIFY(progress && progress->isVisible());
            // Its title is the program's name, the same in every language.
            QStringList texts = visibleTexts(*progress);
            // The progress dialog's title, first in the list, must be the application's display
            // name; only the texts after it are checked for the mark.
            QCOMPARE(texts.takeFirst(), QApplication::applicationDisplayName());
            missing += unmarked(texts);
        }
        // A message box's title and every line of its text.
        window->openProjectFile(m_files.path());
        QCOMPARE(m_errors.size(), 1);
        // The reporter joined the title and the text with '\n', so splitting checks the title and
        // each line of the message separately.
        missing += unmarked(m_errors.first().split(u'\n'));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(" | "))));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
