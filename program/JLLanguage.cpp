#include "JLLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// The sources are written in English; only the others have catalogues.
const QLatin1String kSourceLanguage("en");

QString languagePart(const QString &name)
{
    return name.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
}

} // namespace

QStringList JLLanguage::available()
{
    return {kSourceLanguage, QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

bool JLLanguage::isLanguageCode(const QString &code)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8})?$"));
    return pattern.match(code).hasMatch();
}

QString JLLanguage::catalogue(const QString &language)
{
    return QStringLiteral(":/i18n/jackloom-viewer_%1.qm").arg(language);
}

QString JLLanguage::choose(const QStringList &preferred)
{
    const QStringList known = available();
    for (const QString &name : preferred) {
        const QString language = languagePart(name);
        // "C" and "POSIX" are the absence of a language: English.
        if (language == QLatin1String("c") || language == QLatin1String("posix"))
            return kSourceLanguage;
        // The first language the program knows wins, English too: a desktop
        // that prefers English before German gets English.
        if (known.contains(language))
            return language;
    }
    return kSourceLanguage;
}

QLocale JLLanguage::displayLocale(const QString &language, const QString &code, const QLocale &system)
{
    // --lang names the locale outright ("de_CH" writes 7.5 as "7.5", "de"
    // as "7,5"); otherwise the desktop's own conventions hold as long as they
    // are of the language shown, so that a Swiss or Austrian desktop keeps
    // its own separators.
    if (!code.isEmpty())
        return QLocale(code);
    if (system.language() == QLocale(language).language())
        return system;
    return QLocale(language);
}

QString JLLanguage::install(QCoreApplication *application, const QString &code)
{
    const QString language = code.isEmpty() ? choose(QLocale::system().uiLanguages()) : choose(QStringList {code});

    // The window's numbers (millimetres, percentages, counts, sizes) follow
    // the language shown. Files never do: their readers use the context's
    // fixed locale, and the command line, which never comes here, keeps it
    // as the default.
    QLocale::setDefault(displayLocale(language, code, QLocale::system()));

    // English has a catalogue too, for the singular and plural of counts.
    auto *program = new QTranslator(application);
    if (program->load(catalogue(language)))
        QCoreApplication::installTranslator(program);
    else
        delete program;
    if (language == kSourceLanguage)
        return language;

    // Qt's own texts (the buttons of message boxes, the file and print
    // dialogs) come from the system's Qt catalogues, where installed.
    auto *qt = new QTranslator(application);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}
