#include "Application.h"

#include "JLApplicationContext.h"
#include "JLApplicationFonts.h"
#include "JLJackloomServer.h"
#include "JLStyleSheet.h"

#include <QFileOpenEvent>
#include <QNetworkReply>
#include <QSslSocket>

#ifdef Q_OS_WIN
#include <QDir>
#include <QSettings>
#endif

#include <exception>
#include <typeinfo>

Application::Application(int &argc, char **argv, JLApplicationContext *context)
    : QApplication(argc, argv)
    , m_context(context)
{
    registerFileAssociation();
    // The update check's answer reaches the main window from the check's
    // own thread, by a queued signal that carries these types.
    qRegisterMetaType<JLJackloomServer::JackloomCurrentVersion>("JackloomCurrentVersion");
    qRegisterMetaType<QNetworkReply *>();
    JLApplicationFonts::registerEmbeddedFonts();
    context->setFontFamilies(JLApplicationFonts::installedFamilies());
    setStyleSheet(JLStyleSheet::build(context->interfaceFontFamily(), context->interfaceFontSize()));
}

Application::~Application() = default;

bool Application::supportsTls()
{
    return QSslSocket::supportsSsl();
}

bool Application::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        if (m_mainWindow)
            QCoreApplication::sendEvent(m_mainWindow, event);
        return true;
    }
    return QApplication::event(event);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // An exception must not unwind through the toolkit's event delivery,
    // which is not written for it; the process stops with a message that
    // says where it happened.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        qFatal("Error %s sending event %s to object %s (%s)", e.what(), typeid(*event).name(),
               qPrintable(receiver->objectName()), typeid(*receiver).name());
    } catch (...) {
        qFatal("Error <unknown> sending event %s to object %s (%s)", typeid(*event).name(),
               qPrintable(receiver->objectName()), typeid(*receiver).name());
    }
    return false;
}

void Application::registerFileAssociation()
{
#ifdef Q_OS_WIN
    // The per-user association of ".jlx" with this program, written only
    // where it differs so that a start with it in place writes nothing.
    const QString program = QDir::toNativeSeparators(applicationFilePath());
    QSettings extension(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Classes\\.jlx"), QSettings::NativeFormat);
    if (!extension.value(QStringLiteral("Default")).toString().isEmpty())
        extension.setValue(QStringLiteral("Default"), QString());
    QSettings icon(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Classes\\.jlx\\DefaultIcon"), QSettings::NativeFormat);
    const QString iconValue = program + QStringLiteral(",0");
    if (icon.value(QStringLiteral("Default")).toString() != iconValue)
        icon.setValue(QStringLiteral("Default"), iconValue);
    QSettings command(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Classes\\.jlx\\Shell\\Open\\Command"),
                      QSettings::NativeFormat);
    const QString commandValue = QLatin1Char('"') + program + QStringLiteral("\" \"%1\"");
    if (command.value(QStringLiteral("Default")).toString() != commandValue)
        command.setValue(QStringLiteral("Default"), commandValue);
#endif
    // Elsewhere the desktop entry and the MIME type installed with the
    // program associate project files with it.
}
