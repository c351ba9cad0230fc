#pragma once

#include "JLJackloomServer.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class JLApplicationContext;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Asks the maker's web service whether a newer version exists. Lives on the
// update controller's thread, so that the window never waits for the
// network: first a probe that the network is reachable at all, then the
// version document. A check may be asked for again once the previous one has
// answered (Help > Check for Updates); each starts from a clean answer.
class JLJackloomUpdatesWorker : public QObject
{
    Q_OBJECT

public:
    // Created without parent on the GUI thread and moved to the worker thread
    // before any of its slots runs.
    explicit JLJackloomUpdatesWorker(const JLApplicationContext *context);
    ~JLJackloomUpdatesWorker() override;

public slots:
    void checkForUpdates();
    void resultCheckForInternet(QNetworkReply *reply);
    void resultCheckForJackloomUpdate(QNetworkReply *reply);
    // Gives up the request in flight without answering; run on the worker's
    // thread when the controller shuts down.
    void abortPending();

signals:
    // Why the check failed, in words of the network layer or of ours ("Connection
    // refused", a size or time bound); emitted just before resultReady when the
    // check failed, so that a check asked for by hand can say more than the
    // fixed sentence of the answer.
    void problemFound(const QString &reason);
    void resultReady(bool isUpdateAvailable, const JLJackloomServer::JackloomCurrentVersion &currentVersion,
                     const QString &message);

private:
    QNetworkAccessManager *manager();
    QNetworkReply *send(const QUrl &url);
    void answer();
    QString failureReason(const QNetworkReply *reply) const;

    const JLApplicationContext *m_context;
    QNetworkAccessManager *m_manager = nullptr;
    QMetaObject::Connection m_finishedConnection;
    QPointer<QNetworkReply> m_pending;
    // Ends the whole check, however slowly the servers keep it alive.
    QTimer *m_deadline = nullptr;
    bool m_stopped = false;
    bool m_deadlinePassed = false;

    QString m_message;
    QString m_reason;
    JLJackloomServer::JackloomCurrentVersion m_currentVersion;
    bool m_isUpdateAvailable = false;
};
