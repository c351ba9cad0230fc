/*
 * Sets up the environment the tests run in and supplies small shared builders of fixture text.
 * isolateUserFolders redirects the home and XDG variables into a temporary directory before
 * makeContext builds a context from the test-key configuration with the installed font families
 * set. readsBlockedByFifoRenames runs a caller's read on a second thread while this thread keeps
 * swapping a FIFO and a regular file at one path, and counts the reads it had to release.
 */
#include "JLTestSupport.h"

#include "JLApplicationFonts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace JLTest {

void isolateUserFolders(const QTemporaryDir &dir)
{
    const QString root = dir.path();
    // Each folder is created before its variable points at it.
    for (const char *sub : {"home", "data", "config", "cache", "documents", "downloads", "runtime"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(root + QStringLiteral("/documents")));
    qputenv("XDG_DOWNLOAD_DIR", QFile::encodeName(root + QStringLiteral("/downloads")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    // The runtime folder gets owner-only access, mode 0700, as the XDG base directory
    // specification asks of XDG_RUNTIME_DIR.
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
    // An empty version leaves the attribute out; "3.0" gives <System Version="3.0">.
    const QString versionAttribute = version.isEmpty() ? QString() : QStringLiteral(" Version=\"%1\"").arg(version);
    return QStringLiteral("<System%1><Patchbays>%2</Patchbays></System>").arg(versionAttribute, patchbays);
}

QString escaped(const QString &text)
{
    // toHtmlEscaped turns <, >, & and the double quote into entities, enough for element content.
    return text.toHtmlEscaped();
}

QString marginsText(const QMarginsF &m)
{
    // Each side gets two fixed decimals, so a margin of 2.5 reads "2.50".
    return QStringLiteral("left %1 top %2 right %3 bottom %4")
        .arg(m.left(), 0, 'f', 2)
        .arg(m.top(), 0, 'f', 2)
        .arg(m.right(), 0, 'f', 2)
        .arg(m.bottom(), 0, 'f', 2);
}

int readsBlockedByFifoRenames(const QString &path, const QByteArray &regularBytes, const std::function<void()> &read,
                              int rounds)
{
    // The FIFO keeps a second name, so that a reader caught waiting in its
    // open can be released after it was renamed away.
    const QByteArray keep = QFile::encodeName(path + QStringLiteral(".keep-fifo"));
    const QByteArray fifoStage = QFile::encodeName(path + QStringLiteral(".fifo-stage"));
    const QByteArray fileStage = QFile::encodeName(path + QStringLiteral(".file-stage"));
    const QByteArray target = QFile::encodeName(path);
    ::unlink(keep.constData());
    // -1 reports that the FIFO could not be made, apart from any count of blocked reads.
    if (::mkfifo(keep.constData(), 0600) != 0)
        return -1;

    // done is atomic because the reader thread increments it while this thread polls it.
    std::atomic<int> done {0};
    std::thread reader([&] {
        for (int i = 0; i < rounds; ++i) {
            read();
            ++done;
        }
    });
    int blocked = 0;
    int seen = 0;
    // The timer restarts whenever a read finishes, so only a full second without progress counts
    // as a stall.
    QDeadlineTimer stalled(1000);
    bool fifoNext = true;
    while (done.load() < rounds) {
        ::unlink(fifoStage.constData());
        if (fifoNext) {
            // The staging name is unlinked first because link fails on an existing name; rename
            // then replaces the target at once, so the path names either the FIFO or a complete
            // file.
            if (::link(keep.constData(), fifoStage.constData()) == 0)
                ::rename(fifoStage.constData(), target.constData());
        } else {
            // The file is written in full under its staging name before the rename, so no read
            // sees it half-written.
            QFile file(QFile::decodeName(fileStage));
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                file.write(regularBytes);
                file.close();
                ::rename(fileStage.constData(), target.constData());
            }
        }
        fifoNext = !fifoNext;
        if (done.load() != seen) {
            seen = done.load();
            stalled.setRemainingTime(1000);
        } else if (stalled.hasExpired()) {
            // A reader waits for a writer: give it one, with nothing to say.
            const int writer = ::open(keep.constData(), O_WRONLY | O_NONBLOCK);
            // A non-blocking open for writing succeeds only while a reader has the FIFO open, so
            // success both counts and releases a waiting read; closing at once gives that read end
            // of file.
            if (writer >= 0) {
                ++blocked;
                ::close(writer);
            }
            stalled.setRemainingTime(1000);
        }
        std::this_thread::yield();
    }
    reader.join();
    // Nothing of the race stays, the FIFO least of all.
    ::unlink(target.constData());
    ::unlink(keep.constData());
    ::unlink(fileStage.constData());
    return blocked;
}

} // namespace JLTest
