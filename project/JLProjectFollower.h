#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

class JLApplicationContext;
class JLJackloomProject;

// Follows an open project's file while another program edits it: watches
// the file, and its folder, since editors often save by writing a new file
// and renaming it over the old one; once the file has been quiet for a
// moment it is read again on a worker thread, and the new project is handed
// to the owner on the owner's thread. A watch stays with the folder it was
// set on, so a folder renamed away or replaced (a restored backup, an unzip,
// a sync tool) would end the following unseen: the file's signature is also
// looked at on a slow timer, and a change found there is read like any
// other, with the watches set again on what is at the path now.
//
// A file caught half-written or briefly missing is tried again for a while
// without a word; only a file that stays unreadable is reported, once, until
// a good read ends the spell. A read asked for explicitly (reloadNow) is
// reported at once when it fails. Owned by the main window; a read still
// running when it is destroyed or follows another file is cancelled, and
// the destructor waits only for the cancelled read to stop.
class JLProjectFollower : public QObject
{
    Q_OBJECT

public:
    // The quiet time after the last change before the file is read: editors
    // write a file in several steps within a few milliseconds, and the whole
    // reload stays well within a second of the last change.
    static constexpr int kSettleMs = 250;
    // Between two reads of a file that could not be read.
    static constexpr int kRetryMs = 500;
    // How long a file may stay unreadable before it is reported: a save
    // takes far less, a colleague's editor crashing half-way far more.
    static constexpr int kGiveUpMs = 5000;
    // Between two looks at the file's signature: a stat a second costs
    // nothing, and a replaced folder is noticed within a second and a half.
    static constexpr int kPollMs = 1000;

    // Takes the new project (parentless, living on the owner's thread).
    using ProjectReceiver = std::function<void(std::unique_ptr<JLJackloomProject> project)>;
    // Takes the sentence that tells the user why the file cannot be read.
    using FailureReporter = std::function<void(const QString &error)>;

    JLProjectFollower(const JLApplicationContext *context, ProjectReceiver receive, FailureReporter report,
                      QObject *parent = nullptr);
    ~JLProjectFollower() override;

    // Starts following the file at path (an empty path stops); the project
    // read from it is the one shown now.
    void follow(const QString &path);
    QString path() const { return m_path; }
    // Reads the file again at once.
    void reloadNow();
    // Whether a read is under way or waiting to be made.
    bool isBusy() const;

private:
    // What tells a change of the file from the folder's other changes.
    struct Signature
    {
        bool exists = false;
        qint64 size = -1;
        qint64 modified = 0;
        qint64 changed = 0;
        // Which file it is: a file put in place of another is a change
        // even when its size and times are the same.
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const Signature &other) const
        {
            return exists == other.exists && size == other.size && modified == other.modified
                && changed == other.changed && device == other.device && inode == other.inode;
        }
    };

    Signature signature() const;
    void fileChanged();
    void folderChanged();
    // The slow look at the signature.
    void poll();
    // Watches the file again: a file renamed over it is a new file.
    void rewatch();
    void startRead();
    void readDone(quint64 generation, std::unique_ptr<JLJackloomProject> project, const QString &error);

    const JLApplicationContext *m_context;
    ProjectReceiver m_receive;
    FailureReporter m_report;
    QString m_path;
    QFileSystemWatcher m_watcher;
    Signature m_signature;
    QTimer m_settleTimer;
    QTimer m_retryTimer;
    QTimer m_pollTimer;
    // Set to cancel the read under way.
    std::shared_ptr<std::atomic_bool> m_cancelRead;
    // Since when reads have failed; invalid after a good one.
    QElapsedTimer m_failingSince;
    bool m_reported = false;
    bool m_reading = false;
    bool m_readAgain = false;
    bool m_onDemand = false;
    // Counts the files followed: a read of an earlier one is dropped.
    quint64 m_generation = 0;
    // The one worker thread reads are made on.
    QThreadPool m_pool;
};
