#pragma once

// The language of the window: chooses it from the command line's --lang or
// the desktop's language settings and installs the program's catalogue and
// Qt's own (for the standard dialogs) on the application. The command line's
// messages and help and the exports never go through it: they stay English.
// It also makes the locale of that language the default for the window's
// numbers; files are read with the context's own locale, whatever this is.
// The translators it makes are children of the application.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

class JLLanguage
{
public:
    // The languages the program carries a catalogue for, English (the
    // language of the sources) first.
    static QStringList available();

    // Whether CODE ("de", "fr_CH", "es-ES") names a language at all: two or
    // three letters, optionally a region.
    static bool isLanguageCode(const QString &code);

    // Installs the catalogues of CODE, or, when CODE is empty, of the first
    // of the desktop's languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG)
    // the program knows. Returns the language chosen, "en" when it is
    // English or none is known.
    static QString install(QCoreApplication *application, const QString &code);

    // The locale the window writes its numbers in for LANGUAGE (as chosen),
    // the --lang CODE (may be empty) and the desktop's locale.
    static QLocale displayLocale(const QString &language, const QString &code, const QLocale &system);

    // The language install would choose for this list of preferred
    // languages (QLocale::uiLanguages order, e.g. "de-AT", "fr").
    static QString choose(const QStringList &preferred);

    // The file name of the program's catalogue inside the resources.
    static QString catalogue(const QString &language);
};
