#pragma once

#include "JLJackloomServer.h"

#include <QObject>
#include <QString>

class JLApplicationContext;
class JLJackloomUpdatesWorker;
class QThread;

// Runs the update check on a thread of its own and hands the answer to the
// GUI thread. Owned by the main window; destroying it abandons a check still
// in flight and ends the thread before returning.
class JLJackloomUpdatesController : public QObject
{
    Q_OBJECT

public:
    JLJackloomUpdatesController(const JLApplicationContext *context, QObject *parent = nullptr);
    ~JLJackloomUpdatesController() override;

    QThread *workerThread() const { return m_thread; }
    // True from checkForUpdates until its answer has been relayed.
    bool isChecking() const { return m_checking; }
    // Why the last check failed, in more words than its message (empty when
    // it did not fail); read while handling resultReady.
    QString lastProblem() const { return m_lastProblem; }

signals:
    // Emitted by the owner to start the check.
    void checkForUpdates();
    // The answer, on the GUI thread.
    void resultReady(bool isUpdateAvailable, const JLJackloomServer::JackloomCurrentVersion &currentVersion,
                     const QString &message);

public slots:
    void workerReady(bool isUpdateAvailable, const JLJackloomServer::JackloomCurrentVersion &currentVersion,
                     const QString &message);

private:
    void started();

    const JLApplicationContext *m_context;
    QThread *m_thread = nullptr;
    JLJackloomUpdatesWorker *m_worker = nullptr;
    bool m_checking = false;
    QString m_lastProblem;
};
