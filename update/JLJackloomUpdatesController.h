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
    const JLApplicationContext *m_context;
    QThread *m_thread = nullptr;
    JLJackloomUpdatesWorker *m_worker = nullptr;
};
