#pragma once

#include "JLJackloomServer.h"
#include "JLPrompts.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QNetworkReply>
#include <QPointer>

#include <functional>

class JLApplicationContext;
class QFile;
class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QTimer;

// Downloads the installer of a newer version into the user's downloads folder
// while showing progress: first a check that the network is reachable, then
// the installer, then (where updates are checked that way) its detached
// signature beside it. Ends accepted only when everything arrived and was
// written; a partial download is deleted whenever it is cancelled or fails.
//
// The installer is written to disk as it arrives, under a name of its own:
// the server's name is only a suggestion, numbered ("Setup (2).exe") when a
// file of that name or its signature's name is already there. Nothing the
// dialog did not create itself is ever replaced or deleted.
class DialogJackloomDownload : public QDialog
{
    Q_OBJECT

public:
    // No installer is larger than this; a server that announces or sends
    // more is cut off.
    static constexpr qint64 kMaxInstallerBytes = qint64(1) << 30;
    // How much of the installer waits in memory between arrival and disk;
    // the transfer is held back while this much is unwritten.
    static constexpr qint64 kReadBufferBytes = 256 * 1024;
    // Numbers tried after the suggested name before giving up.
    static constexpr int kMaxNameNumber = 999;

    // Starts the connectivity check at once.
    DialogJackloomDownload(const JLApplicationContext *context, const JLJackloomServer::JackloomCurrentVersion &version,
                           QWidget *parent = nullptr);
    ~DialogJackloomDownload() override;

    // The downloaded installer, closed, once the dialog ended accepted; null
    // when nothing was kept. Its name is the one the dialog chose, which the
    // caller must take from here rather than from the server's answer.
    QFile *file() const { return m_file; }
    // The signature the dialog wrote beside the installer; empty when none.
    QString signatureFileName() const { return m_signaturePath; }

    // The n-th name tried for a download suggested as name: the name itself
    // for 1, then "Setup (2).exe", "Setup (3).exe"... with the number before
    // the last extension.
    static QString numberedFileName(const QString &name, int number);

    // Shows an error to the user. Tests replace it; the main window hands in
    // its own.
    void setMessageReporter(JLPrompts::Reporter reporter) { m_reportError = std::move(reporter); }

    // Tests lower the size bound instead of sending a gigabyte.
    void setMaxInstallerBytes(qint64 bytes) { m_maxInstallerBytes = bytes; }

    // A byte count for the progress text: 1536 gives "1.50 KB".
    static QString formatSize(qint64 size);

public slots:
    void on_pushButtonCancel_clicked();
    void resultCheckForInternet(QNetworkReply *reply);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadReadyRead();
    void networkError(QNetworkReply::NetworkError code);
    void downloadFinished();
    // Cancels whatever is in flight, deletes what was partly written, and
    // closes rejected. Escape and the Cancel button both end up here.
    void reject() override;

private slots:
    void signatureFinished();

private:
    void buildForm();
    void startDownload();
    void startSignatureDownload();
    // Creates a new file for the installer in folder; false, with the
    // reason in error, when none could be made.
    bool createTargetFile(const QString &folder, const QString &name, QString *error);
    void deadlinePassed();
    void extendDeadline();
    void finishAccepted();
    void stopTransfers();
    void removeDownloadedFiles();
    // Stops the download, deletes the partial file, tells the user and
    // closes rejected.
    void abandon(const QString &title, const QString &text);

    const JLApplicationContext *m_context;
    JLJackloomServer::JackloomCurrentVersion m_version;
    bool m_cancelled = false;
    QNetworkAccessManager *m_manager = nullptr;
    QMetaObject::Connection m_probeConnection;
    QPointer<QNetworkReply> m_probeReply;
    QPointer<QNetworkReply> m_reply;
    QPointer<QNetworkReply> m_signatureReply;
    QFile *m_file = nullptr;
    QString m_signaturePath;
    qint64 m_written = 0;
    qint64 m_maxInstallerBytes = kMaxInstallerBytes;
    // The whole run, from the probe to the signature, ends by this deadline,
    // so that a server trickling a byte now and then cannot keep it forever.
    QTimer *m_deadline = nullptr;
    QElapsedTimer m_started;
    QUrl m_installerUrl;
    JLPrompts::Reporter m_reportError;

    QLabel *m_label = nullptr;
    QLabel *m_labelWaiting = nullptr;
    QLabel *m_labelStatus = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_labelStatusDownloadProgress = nullptr;
    QProgressBar *m_progressBarDownloadProgress = nullptr;
    QPushButton *m_pushButtonCancel = nullptr;
};
