#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

class JLApplicationContext;
class JLJackloomProject;

// Opens a project file on a worker thread, so that the window stays drawn
// and answers while a large file is read (at start-up, the window is shown
// first), and hands the outcome to the owner on the owner's thread. Asking
// for another file, cancel() or destroying the loader cancels a read still
// running: its outcome is never delivered, and the destructor waits only
// for the cancelled read to stop. Owned by the main window.
class JLProjectLoader : public QObject
{
    Q_OBJECT

public:
    struct Outcome
    {
        QString path;
        std::unique_ptr<JLJackloomProject> project; // parentless, on the owner's thread; null on failure
        QString error; // the sentence the user is shown on failure
        bool unreadable = false; // the file itself could not be read
    };
    using Receiver = std::function<void(Outcome outcome)>;

    JLProjectLoader(const JLApplicationContext *context, Receiver receive, QObject *parent = nullptr);
    ~JLProjectLoader() override;

    // Starts reading path, cancelling any read under way.
    void load(const QString &path);
    // Cancels the read under way, if any.
    void cancel();
    // Whether a read is under way.
    bool isBusy() const { return m_busy; }

private:
    const JLApplicationContext *m_context;
    Receiver m_receive;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    quint64 m_generation = 0;
    bool m_busy = false;
    QThreadPool m_pool;
};
