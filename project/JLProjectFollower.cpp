/*
 * Follows one project file and rereads it away from the owner's thread. Watcher signals and the
 * repeating poll timer compare a Signature of the path and restart the settle timer. When the
 * settle timer fires, startRead runs JLJackloomProject::load on the pool's single thread and
 * queues readDone back onto this object. readDone drops answers from an earlier follow call, reads
 * once more if the file changed mid-read, hands a good project to m_receive, or retries and
 * eventually reports. m_generation and the per-read cancel flag tie each worker run to the follow
 * call that started it.
 */
#include "JLProjectFollower.h"

#include "JLJackloomProject.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

JLProjectFollower::JLProjectFollower(const JLApplicationContext *context, ProjectReceiver receive,
                                     FailureReporter report, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_receive(std::move(receive))
    , m_report(std::move(report))
{
    // With one thread at most one load runs at a time; m_reading keeps the same rule on the
    // owner's side, so a second read is queued as m_readAgain rather than started.
    m_pool.setMaxThreadCount(1);
    // Single-shot, and restarted on every change, so a burst of changes pushes the read back until
    // the file has been quiet for kSettleMs.
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(kSettleMs);
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(kRetryMs);
    connect(&m_settleTimer, &QTimer::timeout, this, &JLProjectFollower::startRead);
    connect(&m_retryTimer, &QTimer::timeout, this, &JLProjectFollower::startRead);
    // Left repeating: poll runs every kPollMs for as long as a path is followed.
    m_pollTimer.setInterval(kPollMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &JLProjectFollower::poll);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &JLProjectFollower::fileChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &JLProjectFollower::folderChanged);
}

JLProjectFollower::~JLProjectFollower()
{
    // The worker's answer is posted to this object; it must not outlive it.
    // Quitting never waits for a whole read: it is cancelled first.
    if (m_cancelRead)
        m_cancelRead->store(true);
    m_pool.waitForDone();
}

void JLProjectFollower::follow(const QString &path)
{
    // Any answer from the previous file, even one already queued, now carries an older generation
    // and is dropped in readDone.
    ++m_generation;
    if (m_cancelRead)
        m_cancelRead->store(true);
    m_pollTimer.stop();
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_settleTimer.stop();
    m_retryTimer.stop();
    m_failingSince.invalidate();
    m_reported = false;
    m_readAgain = false;
    m_onDemand = false;
    // The absolute form is used both for the watch and for the contains check in rewatch, so those
    // two compare the same string.
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (m_path.isEmpty())
        return;
    // The folder is watched even when the file does not exist yet, so a file that appears later is
    // noticed through folderChanged.
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    rewatch();
    // This is the baseline, so the first poll does not take the file as it stands now for a
    // change.
    m_signature = signature();
    m_pollTimer.start();
}

bool JLProjectFollower::isBusy() const
{
    // A pending settle or retry counts as busy too, not only a read in progress.
    return m_reading || m_settleTimer.isActive() || m_retryTimer.isActive();
}

JLProjectFollower::Signature JLProjectFollower::signature() const
{
    const QFileInfo info(m_path);
    Signature s;
    s.exists = info.exists();
    if (s.exists) {
        s.size = info.size();
        s.modified = info.lastModified().toMSecsSinceEpoch();
        s.changed = info.metadataChangeTime().toMSecsSinceEpoch();
#ifdef Q_OS_UNIX
        struct stat status;
        // If stat fails, device and inode stay 0, and only existence, size and times tell two
        // files apart.
        if (::stat(QFile::encodeName(m_path).constData(), &status) == 0) {
            s.device = quint64(status.st_dev);
            s.inode = quint64(status.st_ino);
        }
#endif
    }
    return s;
}

void JLProjectFollower::rewatch()
{
    if (!m_path.isEmpty() && QFileInfo::exists(m_path) && !m_watcher.files().contains(m_path))
        m_watcher.addPath(m_path);
}

void JLProjectFollower::fileChanged()
{
    // No signature comparison here: any signal on the file itself starts the settle. The signature
    // is refreshed so that poll and folderChanged do not count the same change a second time.
    rewatch();
    m_signature = signature();
    m_settleTimer.start();
}

void JLProjectFollower::folderChanged()
{
    // Other files of the folder come and go too; only a change of ours counts.
    rewatch();
    const Signature now = signature();
    if (now == m_signature)
        return;
    m_signature = now;
    m_settleTimer.start();
}

void JLProjectFollower::poll()
{
    const Signature now = signature();
    if (now == m_signature)
        return;
    // The folder's watch may be on a folder renamed away: it is set again
    // on whatever stands at the path now, as is the file's.
    const QString folder = QFileInfo(m_path).absolutePath();
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    // Every watch is removed before the folder and the file are added back, so a watch left on a
    // folder that was renamed away does not linger.
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    if (QFileInfo::exists(folder))
        m_watcher.addPath(folder);
    rewatch();
    m_signature = now;
    m_settleTimer.start();
}

void JLProjectFollower::reloadNow()
{
    if (m_path.isEmpty())
        return;
    // A failure of this read is reported at once. If a read is already running, startRead only
    // sets m_readAgain, and this flag stays set for the read that follows.
    m_onDemand = true;
    m_settleTimer.stop();
    m_retryTimer.stop();
    startRead();
}

void JLProjectFollower::startRead()
{
    if (m_path.isEmpty())
        return;
    if (m_reading) {
        // The file changed while it was being read: what is being read may
        // be the old or a half-written file; read it once more after.
        m_readAgain = true;
        return;
    }
    m_reading = true;
    const quint64 generation = m_generation;
    const QString path = m_path;
    const JLApplicationContext *context = m_context;
    QThread *home = thread();
    // Each read gets a fresh flag. The worker holds its own shared copy, so it stays alive after
    // follow or a later read replaces m_cancelRead.
    m_cancelRead = std::make_shared<std::atomic_bool>(false);
    std::shared_ptr<std::atomic_bool> cancelled = m_cancelRead;
    m_pool.start([this, generation, path, context, home, cancelled] {
        QString error;
        std::unique_ptr<JLJackloomProject> project =
            JLJackloomProject::load(context, path, &error, nullptr, cancelled.get());
        // Made here, used there: the project joins the owner's thread before
        // it is handed over.
        if (project)
            project->moveToThread(home);
        // The unique_ptr is wrapped in a shared_ptr so that the queued lambda can be copied.
        auto delivered = std::make_shared<std::unique_ptr<JLJackloomProject>>(std::move(project));
        QMetaObject::invokeMethod(
            this, [this, generation, delivered, error] { readDone(generation, std::move(*delivered), error); },
            Qt::QueuedConnection);
    });
}

void JLProjectFollower::readDone(quint64 generation, std::unique_ptr<JLJackloomProject> project, const QString &error)
{
    // Cleared before the generation check: follow never resets m_reading, so a stale answer is
    // what allows reads to start again.
    m_reading = false;
    if (generation != m_generation)
        return;
    // A change during the read discards this result, even a good one.
    if (m_readAgain) {
        m_readAgain = false;
        startRead();
        return;
    }
    const bool onDemand = m_onDemand;
    m_onDemand = false;
    if (project) {
        m_failingSince.invalidate();
        m_reported = false;
        m_retryTimer.stop();
        m_receive(std::move(project));
        return;
    }
    if (onDemand) {
        // Setting m_reported stops the timed path from reporting the same spell again.
        // m_failingSince is not started, so later retries begin a fresh spell.
        m_reported = true;
        m_report(error);
        return;
    }
    if (!m_failingSince.isValid())
        m_failingSince.start();
    // With kRetryMs 500 and kGiveUpMs 5000, a first failure at 0 s starts the clock, and failures
    // retry about every half second plus read time until 5 s have passed. The next failure is then
    // reported, and no retry is started, so reading waits for the next change or reloadNow.
    if (m_failingSince.elapsed() < kGiveUpMs) {
        m_retryTimer.start();
    } else if (!m_reported) {
        m_reported = true;
        m_report(error);
    }
}
