#include "JLTestSupport.h"

#include "JLApplicationFonts.h"

#include <QDir>
#include <QFile>

namespace JLTest {

void isolateUserFolders(const QTemporaryDir &dir)
{
    const QString root = dir.path();
    for (const char *sub : {"home", "data", "config", "cache", "documents", "downloads", "runtime"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(root + QStringLiteral("/documents")));
    qputenv("XDG_DOWNLOAD_DIR", QFile::encodeName(root + QStringLiteral("/downloads")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

JLConfiguration testConfiguration()
{
    return JLConfiguration::withKeyText(QString::fromLatin1(kTestKeyText));
}

std::unique_ptr<JLApplicationContext> makeContext()
{
    auto context = std::make_unique<JLApplicationContext>(testConfiguration());
    context->setFontFamilies(JLApplicationFonts::installedFamilies());
    return context;
}

QString projectXml(const QString &version, const QString &patchbays)
{
    const QString versionAttribute = version.isEmpty() ? QString() : QStringLiteral(" Version=\"%1\"").arg(version);
    return QStringLiteral("<System%1><Patchbays>%2</Patchbays></System>").arg(versionAttribute, patchbays);
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString marginsText(const QMarginsF &m)
{
    return QStringLiteral("left %1 top %2 right %3 bottom %4")
        .arg(m.left(), 0, 'f', 2)
        .arg(m.top(), 0, 'f', 2)
        .arg(m.right(), 0, 'f', 2)
        .arg(m.bottom(), 0, 'f', 2);
}

} // namespace JLTest
