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
// version document. One check is made per program run.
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
    void resultReady(bool isUpdateAvailable, const JLJackloomServer::JackloomCurrentVersion &currentVersion,
                     const QString &message);

private:
    QNetworkAccessManager *manager();
    QNetworkReply *send(const QUrl &url);
    void answer();

    const JLApplicationContext *m_context;
    QNetworkAccessManager *m_manager = nullptr;
    QMetaObject::Connection m_finishedConnection;
    QPointer<QNetworkReply> m_pending;
    // Ends the whole check, however slowly the servers keep it alive.
    QTimer *m_deadline = nullptr;
    bool m_stopped = false;

    QString m_message;
    JLJackloomServer::JackloomCurrentVersion m_currentVersion;
    bool m_isUpdateAvailable = false;
};
