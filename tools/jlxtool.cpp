// jlxtool: packs a plain project XML file into an encrypted ".jlx" and back.
// The viewer never writes project files; this tool makes the bundled samples
// and the test fixtures.
//
// The key is never taken from the command line, where other users of the
// machine could read it: it comes from JACKLOOM_PROJECT_KEY, a key file, or
// the program's configuration file.

#include "JLConfiguration.h"
#include "JLProjectFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "jlxtool: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    // Prints the message on standard error, with the tool's name in front, and returns exit status
    // 1, so every failure path can end with return fail(...).
    parser.setApplicationDescription(
        QStringLiteral("Encrypts a plain project XML file into a .jlx project file, or decrypts one.\n"
                       "The key is read from --key-file, else from --config (where JACKLOOM_PROJECT_KEY overrides), "
                       "else from JACKLOOM_PROJECT_KEY."));
    parser.addHelpOption();
    const QCommandLineOption keyFile(QStringLiteral("key-file"),
                                     QStringLiteral("File holding the 8-character key text."), QStringLiteral("FILE"));
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Configuration file holding the key."),
                                    QStringLiteral("FILE"));
    parser.addOption(keyFile);
    parser.addOption(config);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("encrypt or decrypt"));
    parser.addPositionalArgument(QStringLiteral("input"), QStringLiteral("File to read"));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("File to write"));
    // process answers --help itself and exits on an unknown option, so the checks below see only
    // known options.
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    // Anything but one command and two paths gets the help text and exit status 2, which keeps
    // usage mistakes apart from the status 1 of fail.
    if (args.size() != 3 || (args[0] != QLatin1String("encrypt") && args[0] != QLatin1String("decrypt"))) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }

    JLConfiguration configuration;
    // A key file, when given, wins over the configuration, and --config is then not read at all.
    if (parser.isSet(keyFile)) {
        QFile file(parser.value(keyFile));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read the key file: %1").arg(file.errorString()));
        // trimmed drops the newline a text editor leaves at the end of the file, which would
        // otherwise become part of the key.
        configuration = JLConfiguration::withKeyText(QString::fromUtf8(file.readAll()).trimmed());
    } else {
        configuration = JLConfiguration::fromFile(parser.value(config));
    }
    if (!configuration.hasProjectKey())
        return fail(configuration.keyProblem());
    const QByteArray key = configuration.projectKey();

    QFile input(args[1]);
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(args[1], input.errorString()));
    // The whole input is read into memory, and both directions work on one complete buffer.
    const QByteArray data = input.readAll();

    QByteArray result;
    if (args[0] == QLatin1String("encrypt")) {
        result = JLProjectFile::encryptProjectData(data, key, key);
        if (result.isEmpty())
            return fail(QStringLiteral("encryption failed"));
    } else {
        const QString text = JLProjectFile::decryptProjectData(data, key, key);
        // An empty result is the only sign of failure, so an input that decrypts to empty text is
        // reported the same way.
        if (text.isEmpty())
            return fail(QStringLiteral("%1 does not decrypt with this key").arg(args[1]));
        result = text.toUtf8();
    }

    // QSaveFile writes to a temporary file and replaces the output only at commit, so a failed or
    // short write leaves any existing output as it was.
    QSaveFile output(args[2]);
    if (!output.open(QIODevice::WriteOnly) || output.write(result) != result.size() || !output.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(args[2], output.errorString()));
    return 0;
}
