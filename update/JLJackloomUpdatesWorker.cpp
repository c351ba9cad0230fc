#include "JLJackloomUpdatesWorker.h"

#include "JLApplicationContext.h"
#include "JLUpdateNetwork.h"
#include "JLVersionCompare.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

JLJackloomUpdatesWorker::JLJackloomUpdatesWorker(const JLApplicationContext *context)
    : QObject(nullptr)
    , m_context(context)
{
}

JLJackloomUpdatesWorker::~JLJackloomUpdatesWorker() = default;

QNetworkAccessManager *JLJackloomUpdatesWorker::manager()
{
    // Made on first use, which is on the worker's thread: the manager then
    // belongs to that thread from the start instead of being moved there.
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        JLUpdateNetwork::prepare(m_manager);
    }
    return m_manager;
}

QNetworkReply *JLJackloomUpdatesWorker::send(const QUrl &url)
{
    QNetworkReply *reply = manager()->get(JLUpdateNetwork::request(url));
    // The version document is never large.
    JLUpdateNetwork::limitSize(reply, JLJackloomServer::kMaxVersionDocumentBytes);
    m_pending = reply;
    return reply;
}

void JLJackloomUpdatesWorker::checkForUpdates()
{
    // A check still under way answers for both; a second one would take over
    // its connection to the manager.
    if (m_stopped || m_pending)
        return;
    m_message.clear();
    m_reason.clear();
    m_currentVersion = {};
    m_isUpdateAvailable = false;
    m_deadlinePassed = false;
    // The inactivity timeout of each request does not stop a server that
    // sends a byte now and then; this bounds the probe and the document
    // together. Made here, on the worker's thread, where it must run.
    if (!m_deadline) {
        m_deadline = new QTimer(this);
        m_deadline->setSingleShot(true);
        // The request in flight fails as if it had timed out by itself, and
        // its own handler answers with its usual message.
        connect(m_deadline, &QTimer::timeout, this, [this] {
            m_deadlinePassed = true;
            if (m_pending)
                m_pending->abort();
        });
    }
    m_deadline->start(JLUpdateNetwork::checkDeadline());
    m_finishedConnection =
        connect(manager(), &QNetworkAccessManager::finished, this, &JLJackloomUpdatesWorker::resultCheckForInternet);
    // Only whether the probe succeeds matters, never its page or its size.
    m_pending = manager()->get(JLUpdateNetwork::request(m_context->probeUrl()));
    JLUpdateNetwork::makeProbe(m_pending);
}

void JLJackloomUpdatesWorker::resultCheckForInternet(QNetworkReply *reply)
{
    disconnect(m_finishedConnection);
    m_pending = nullptr;
    reply->deleteLater();
    if (m_stopped)
        return;
    if (!JLUpdateNetwork::probeSucceeded(reply)) {
        m_message =
            tr("Could not check for updates. No Internet connection detected. Error %1").arg(int(reply->error()));
        m_reason = failureReason(reply);
        answer();
        return;
    }
    m_finishedConnection = connect(manager(), &QNetworkAccessManager::finished, this,
                                   &JLJackloomUpdatesWorker::resultCheckForJackloomUpdate);
    send(m_context->versionDocumentUrl());
}

void JLJackloomUpdatesWorker::resultCheckForJackloomUpdate(QNetworkReply *reply)
{
    disconnect(m_finishedConnection);
    m_pending = nullptr;
    reply->deleteLater();
    if (m_stopped)
        return;
    if (reply->error() != QNetworkReply::NoError || JLUpdateNetwork::exceededLimit(reply)) {
        m_message = tr("Could not retrieve latest version information from the server.");
        m_reason = JLUpdateNetwork::exceededLimit(reply)
            ? tr("The server's answer is larger than %1 bytes.").arg(JLJackloomServer::kMaxVersionDocumentBytes)
            : failureReason(reply);
    } else {
        m_currentVersion = JLJackloomServer::parseVersionDocument(reply->readAll());
        // Numerically, segment by segment: 1.10 is newer than 1.9.
        if (JLVersionCompare::isAbove(m_currentVersion.latestVersion, m_context->programVersion()))
            m_isUpdateAvailable = true;
    }
    answer();
}

void JLJackloomUpdatesWorker::abortPending()
{
    m_stopped = true;
    if (m_deadline)
        m_deadline->stop();
    disconnect(m_finishedConnection);
    if (m_pending) {
        QNetworkReply *reply = m_pending;
        m_pending = nullptr;
        reply->abort();
        // Deleted here, on its own thread, before the thread's loop ends.
        delete reply;
    }
}

QString JLJackloomUpdatesWorker::failureReason(const QNetworkReply *reply) const
{
    // Our own deadline aborts the request, which the network layer then
    // calls "Operation canceled": the user is told what really happened.
    if (m_deadlinePassed)
        return tr("The server did not answer within %n second(s).", nullptr,
                  qMax(1, (JLUpdateNetwork::checkDeadline() + 999) / 1000));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString text = reply->errorString();
    if (status > 0 && !text.contains(QString::number(status)))
        return tr("%1 (HTTP status %2)").arg(text).arg(status);
    return text;
}

void JLJackloomUpdatesWorker::answer()
{
    if (m_deadline)
        m_deadline->stop();
    if (!m_reason.isEmpty())
        emit problemFound(m_reason);
    emit resultReady(m_isUpdateAvailable, m_currentVersion, m_message);
}
