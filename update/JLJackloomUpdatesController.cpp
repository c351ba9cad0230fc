#include "JLJackloomUpdatesController.h"

#include "JLJackloomUpdatesWorker.h"

#include <QThread>

JLJackloomUpdatesController::JLJackloomUpdatesController(const JLApplicationContext *context, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_thread(new QThread)
{
    // The answer crosses threads by value; the application registers the
    // type at start, and this keeps any other owner (a test) working too.
    qRegisterMetaType<JLJackloomServer::JackloomCurrentVersion>("JackloomCurrentVersion");

    m_thread->setObjectName(QStringLiteral("JackloomUpdates"));
    m_worker = new JLJackloomUpdatesWorker(context);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // Before the worker hears of it: the state is the GUI thread's.
    connect(this, &JLJackloomUpdatesController::checkForUpdates, this, &JLJackloomUpdatesController::started);
    connect(this, &JLJackloomUpdatesController::checkForUpdates, m_worker, &JLJackloomUpdatesWorker::checkForUpdates);
    connect(m_worker, &JLJackloomUpdatesWorker::problemFound, this,
            [this](const QString &reason) { m_lastProblem = reason; });
    connect(m_worker, &JLJackloomUpdatesWorker::resultReady, this, &JLJackloomUpdatesController::workerReady);
    m_thread->start(QThread::InheritPriority);
}

JLJackloomUpdatesController::~JLJackloomUpdatesController()
{
    // A request in flight is abandoned on the worker's own thread, where its
    // network objects live; the thread then ends without waiting for any
    // server, and the worker is deleted as it finishes.
    if (m_thread->isRunning())
        QMetaObject::invokeMethod(m_worker, &JLJackloomUpdatesWorker::abortPending, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void JLJackloomUpdatesController::workerReady(bool isUpdateAvailable,
                                              const JLJackloomServer::JackloomCurrentVersion &currentVersion,
                                              const QString &message)
{
    m_checking = false;
    emit resultReady(isUpdateAvailable, currentVersion, message);
}

void JLJackloomUpdatesController::started()
{
    // A check asked for while one runs is answered by the running one (the
    // worker ignores the second request), so its problem is kept.
    if (m_checking)
        return;
    m_checking = true;
    m_lastProblem.clear();
}
