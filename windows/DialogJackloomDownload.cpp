#include "DialogJackloomDownload.h"

#include "JLApplicationContext.h"
#include "JLStyleSheet.h"
#include "JLUpdateAuthenticity.h"
#include "JLUpdateNetwork.h"
#include "JLUserFolders.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace {

// What the dialog adds to the application's style sheet: wider buttons.
const char kStyleSheet[] = R"(
QPushButton { background-color: @field; color: @text; border: 1px solid @border; border-radius: 5px; padding: 4px 16px; }
)";

QLabel *newLabel(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

QProgressBar *newProgressBar(const QString &objectName, int maximum, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(objectName);
    bar->setRange(0, maximum);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setMaximumHeight(12);
    return bar;
}

// Whether anything at all stands at path, a dangling link included.
bool isTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

} // namespace

DialogJackloomDownload::DialogJackloomDownload(const JLApplicationContext *context,
                                               const JLJackloomServer::JackloomCurrentVersion &version, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_version(version)
{
    m_reportError = JLPrompts::errorBox();
    buildForm();

    m_labelStatus->setText(tr("Checking internet connection..."));
    m_progressBar->setValue(1);

    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &DialogJackloomDownload::deadlinePassed);
    m_started.start();
    m_deadline->start(JLUpdateNetwork::downloadDeadline(-1));

    m_manager = new QNetworkAccessManager(this);
    JLUpdateNetwork::prepare(m_manager);
    m_probeConnection =
        connect(m_manager, &QNetworkAccessManager::finished, this, &DialogJackloomDownload::resultCheckForInternet);
    m_probeReply = m_manager->get(JLUpdateNetwork::request(context->probeUrl()));
    // Only whether the probe succeeds matters, never its page or its size.
    JLUpdateNetwork::makeProbe(m_probeReply);
}

DialogJackloomDownload::~DialogJackloomDownload()
{
    // Deleted while a transfer still runs: nothing of it may call back into a
    // half-destroyed dialog, and nothing partial may stay on disk.
    disconnect(m_manager, nullptr, this, nullptr);
    for (QNetworkReply *reply : {m_probeReply.data(), m_reply.data(), m_signatureReply.data()}) {
        if (reply) {
            disconnect(reply, nullptr, this, nullptr);
            if (reply->error() == QNetworkReply::NoError)
                reply->abort();
        }
    }
    if (m_reply || m_signatureReply)
        removeDownloadedFiles();
}

void DialogJackloomDownload::buildForm()
{
    setObjectName(QStringLiteral("DialogJackloomDownload"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStyleSheet(JLStyleSheet::themed(QLatin1String(kStyleSheet)));

    auto *layout = new QVBoxLayout(this);
    m_label = newLabel(QStringLiteral("label"), tr("Please wait while downloading installer..."), this);
    layout->addWidget(m_label);
    m_labelWaiting = newLabel(QStringLiteral("labelWaiting"), QString(), this);
    m_labelWaiting->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_labelWaiting);
    m_labelStatus = newLabel(QStringLiteral("labelStatus"), tr("..."), this);
    layout->addWidget(m_labelStatus);
    // The phase: 1 while checking the connection, 3 while downloading.
    m_progressBar = newProgressBar(QStringLiteral("progressBar"), 3, this);
    layout->addWidget(m_progressBar);
    m_labelStatusDownloadProgress = newLabel(QStringLiteral("labelStatusDownloadProgress"), tr("..."), this);
    layout->addWidget(m_labelStatusDownloadProgress);
    m_progressBarDownloadProgress = newProgressBar(QStringLiteral("progressBarDownloadProgress"), 100, this);
    layout->addWidget(m_progressBarDownloadProgress);
    layout->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_pushButtonCancel = new QPushButton(tr("Cancel"), this);
    m_pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    m_pushButtonCancel->setAutoDefault(false);
    buttons->addWidget(m_pushButtonCancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    setWindowTitle(tr("Jackloom - Downloading Templates"));
    // 400 x 220, unless a longer translation needs more room: then the
    // dialog grows to fit it rather than cut its texts.
    setFixedSize(QSize(400, 220).expandedTo(sizeHint()));
    QMetaObject::connectSlotsByName(this);
}

QString DialogJackloomDownload::numberedFileName(const QString &name, int number)
{
    if (number <= 1)
        return name;
    // The number goes before the last extension, so that the file still
    // opens with the same program. A name that is all extension (".exe")
    // or has none gets it at the end.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString numbered = QStringLiteral(" (%1)").arg(number);
    if (dot <= 0)
        return name + numbered;
    return name.left(dot) + numbered + name.mid(dot);
}

QString DialogJackloomDownload::formatSize(qint64 size)
{
    // The units are the language's own (French counts in octets: "Ko").
    static const char *const units[] = {
        QT_TR_NOOP("bytes"), QT_TR_NOOP("KB"), QT_TR_NOOP("MB"), QT_TR_NOOP("GB"), QT_TR_NOOP("TB"),
    };
    constexpr int lastUnit = int(sizeof(units) / sizeof(units[0])) - 1;
    // Single precision on purpose: the text shows two decimals at most.
    float value = float(size);
    int unit = 0;
    while (value >= 1024.0f && unit < lastUnit) {
        value /= 1024.0f;
        ++unit;
    }
    // The window's decimal separator, but no thousands separator: below 1024
    // a figure reads 1023.00 bytes, as the next unit's 1.00 KB does.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(double(value), 'f', 2) + QLatin1Char(' ') + tr(units[unit]);
}

void DialogJackloomDownload::resultCheckForInternet(QNetworkReply *reply)
{
    disconnect(m_probeConnection);
    m_probeReply = nullptr;
    reply->deleteLater();
    if (m_cancelled)
        return;
    if (!JLUpdateNetwork::probeSucceeded(reply)) {
        m_cancelled = true;
        m_reportError(this, tr("Error"), tr("No Internet connection detected."));
        reject();
        return;
    }
    startDownload();
}

void DialogJackloomDownload::startDownload()
{
    m_progressBar->setValue(3);
    m_labelStatus->setText(tr("Downloading Jackloom v%1...").arg(m_version.latestVersion.toString()));
    m_progressBarDownloadProgress->setValue(0);
    if (m_reply) {
        m_reply->deleteLater();
        m_reply = nullptr;
    }

    // Both the address and the file name come from the server. The address
    // must be a web address; the name must be a plain file name, so that the
    // download lands inside the downloads folder and nowhere else.
    m_installerUrl = JLJackloomServer::installerUrl(m_version);
    if (!isWebAddress(m_installerUrl)) {
        m_cancelled = true;
        m_reportError(this, tr("Download Error"), tr("The update server named an invalid download address."));
        reject();
        return;
    }
    const QString createError = tr("Could not create local file.");
    const QString suggestedName = JLJackloomServer::suggestedFileName(m_version.fileName);
    if (suggestedName.isEmpty()) {
        m_cancelled = true;
        m_reportError(this, tr("Error"),
                      createError + QLatin1Char('\n') + tr("The update server named an invalid installer file name."));
        reject();
        return;
    }
    // A missing downloads folder is made, as a browser makes it; only one
    // that cannot be made stops the download.
    QString folderError;
    const QString folder = JLUserFolders::ensure(QStandardPaths::DownloadLocation, &folderError);
    if (folder.isEmpty()) {
        m_cancelled = true;
        m_reportError(this, tr("Error"),
                      createError + QLatin1Char('\n') + tr("There is no downloads folder.") + QLatin1Char('\n')
                          + folderError);
        reject();
        return;
    }

    QString error;
    if (!createTargetFile(folder, suggestedName, &error)) {
        m_cancelled = true;
        m_reportError(this, tr("Error"), createError + QLatin1Char('\n') + error);
        reject();
        return;
    }

    m_cancelled = false;
    m_written = 0;
    m_reply = m_manager->get(JLUpdateNetwork::request(m_installerUrl));
    // The installer goes to disk as it arrives; the transfer waits while this
    // much is still unwritten, whatever the installer's size.
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &DialogJackloomDownload::extendDeadline);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &DialogJackloomDownload::downloadProgress);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &DialogJackloomDownload::networkError);
    connect(m_reply, &QNetworkReply::finished, this, &DialogJackloomDownload::downloadFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &DialogJackloomDownload::downloadReadyRead);
}

bool DialogJackloomDownload::createTargetFile(const QString &folder, const QString &name, QString *error)
{
    // A name is used only when both it and its signature's name are free:
    // a file already there is the user's, or an earlier download's, and an
    // old signature must never be taken for the new installer's.
    for (int number = 1; number <= kMaxNameNumber + 1; ++number) {
        const QString path = folder + QLatin1Char('/') + numberedFileName(name, number);
        if (isTaken(path) || isTaken(JLUpdateAuthenticity::signaturePath(path)))
            continue;
        auto *file = new QFile(path, this);
        // A new file only: whatever appeared at the path meanwhile (a file,
        // a folder, a link) is left alone and the next number tried.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_file = file;
            return true;
        }
        const bool takenMeanwhile = isTaken(path);
        *error = file->errorString();
        delete file;
        if (!takenMeanwhile)
            return false;
    }
    *error = tr("Every name for the installer in the downloads folder is already taken.");
    return false;
}

void DialogJackloomDownload::extendDeadline()
{
    if (!m_reply || m_cancelled)
        return;
    // Once the size is known, a large installer on a slow line gets the
    // time it needs, counted from the start of the whole run.
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (announced <= 0 || announced > m_maxInstallerBytes)
        return;
    const qint64 remaining = JLUpdateNetwork::downloadDeadline(announced) - m_started.elapsed();
    m_deadline->start(int(qMax<qint64>(0, remaining)));
}

void DialogJackloomDownload::deadlinePassed()
{
    if (m_cancelled)
        return;
    // Still waiting for the probe: the network is as good as unreachable,
    // and the probe's own failure says so.
    if (m_probeReply) {
        m_probeReply->abort();
        return;
    }
    abandon(tr("Download Error"), tr("The download did not finish in time."));
}

void DialogJackloomDownload::downloadReadyRead()
{
    if (!m_file || !m_reply || m_cancelled)
        return;
    // The announced length is checked here too: the toolkit reports progress
    // at most every tenth of a second, and a fast first piece reports none.
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (announced > m_maxInstallerBytes) {
        abandon(tr("Download Error"), tr("The installer is larger than %1.").arg(formatSize(m_maxInstallerBytes)));
        return;
    }
    // Never more than the read buffer at once: what arrived goes straight on
    // to disk.
    while (m_reply && m_reply->bytesAvailable() > 0) {
        const QByteArray data = m_reply->read(kReadBufferBytes);
        if (m_written + data.size() > m_maxInstallerBytes) {
            abandon(tr("Download Error"), tr("The installer is larger than %1.").arg(formatSize(m_maxInstallerBytes)));
            return;
        }
        if (m_file->write(data) != data.size()) {
            abandon(tr("Download Error"),
                    tr("Could not write the installer.") + QLatin1Char('\n') + m_file->errorString());
            return;
        }
        m_written += data.size();
    }
}

void DialogJackloomDownload::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (m_cancelled)
        return;
    if (bytesTotal > m_maxInstallerBytes) {
        abandon(tr("Download Error"), tr("The installer is larger than %1.").arg(formatSize(m_maxInstallerBytes)));
        return;
    }
    m_labelStatusDownloadProgress->setText(formatSize(bytesReceived) + QStringLiteral(" / ") + formatSize(bytesTotal));
    if (bytesTotal <= 0) {
        // Unknown length: the bar only shows that something is happening.
        m_progressBarDownloadProgress->setRange(0, 0);
        return;
    }
    // The bar counts in int; larger sizes are scaled down together.
    while (bytesTotal > std::numeric_limits<int>::max()) {
        bytesTotal >>= 10;
        bytesReceived >>= 10;
    }
    m_progressBarDownloadProgress->setRange(0, int(bytesTotal));
    m_progressBarDownloadProgress->setValue(int(qMin(bytesReceived, bytesTotal)));
}

void DialogJackloomDownload::networkError(QNetworkReply::NetworkError)
{
    if (m_cancelled || !m_reply)
        return;
    abandon(tr("Download Error"), m_reply->errorString());
}

void DialogJackloomDownload::downloadFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || sender() != reply)
        return;
    if (!m_cancelled && reply->error() != QNetworkReply::NoError) {
        // An error that came without its own signal is still an error.
        abandon(tr("Download Error"), reply->errorString());
        return;
    }
    m_reply = nullptr;
    reply->deleteLater();
    if (m_cancelled) {
        if (m_file) {
            m_file->close();
            m_file->remove();
            m_file->deleteLater();
            m_file = nullptr;
        }
        return;
    }

    if (m_file && reply->bytesAvailable() > 0) {
        m_reply = reply;
        downloadReadyRead();
        m_reply = nullptr;
        if (m_cancelled)
            return;
    }
    m_progressBarDownloadProgress->setRange(0, 100);
    m_progressBarDownloadProgress->setValue(100);
    if (m_file) {
        // Whatever is still buffered must reach the disk, or the installer
        // is incomplete.
        if (!m_file->flush()) {
            abandon(tr("Download Error"),
                    tr("Could not write the installer.") + QLatin1Char('\n') + m_file->errorString());
            return;
        }
        m_file->close();
    }
    if (JLUpdateAuthenticity::usesDetachedSignature() && m_file)
        startSignatureDownload();
    else
        finishAccepted();
}

void DialogJackloomDownload::finishAccepted()
{
    m_deadline->stop();
    accept();
}

void DialogJackloomDownload::startSignatureDownload()
{
    m_signatureReply =
        m_manager->get(JLUpdateNetwork::request(QUrl(m_installerUrl.toString() + QStringLiteral(".sig"))));
    JLUpdateNetwork::limitSize(m_signatureReply, JLUpdateAuthenticity::kMaxSignatureBytes);
    connect(m_signatureReply, &QNetworkReply::finished, this, &DialogJackloomDownload::signatureFinished);
}

void DialogJackloomDownload::signatureFinished()
{
    QNetworkReply *reply = m_signatureReply;
    if (!reply || sender() != reply)
        return;
    m_signatureReply = nullptr;
    reply->deleteLater();
    if (m_cancelled)
        return;
    // A signature that cannot be had is not an error of the download: the
    // installer is kept, and the authenticity check refuses it and says why.
    if (reply->error() == QNetworkReply::NoError && m_file) {
        QFile signature(JLUpdateAuthenticity::signaturePath(m_file->fileName()));
        // A file that appeared at that name since the installer's was chosen
        // is not ours: it stays as it is. The authenticity check still
        // decides, and only the maker's own signature of these bytes passes.
        if (signature.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const QByteArray data = reply->readAll();
            if (signature.write(data) != data.size() || !signature.flush()) {
                signature.close();
                signature.remove();
            } else {
                m_signaturePath = signature.fileName();
            }
        }
    }
    finishAccepted();
}

void DialogJackloomDownload::on_pushButtonCancel_clicked()
{
    reject();
}

void DialogJackloomDownload::reject()
{
    stopTransfers();
    QDialog::reject();
}

void DialogJackloomDownload::stopTransfers()
{
    const bool downloading = m_reply || m_signatureReply;
    m_cancelled = true;
    m_deadline->stop();
    // Each reply's finish sees the flag: the probe's answer is ignored, and
    // the installer's deletes the partial file. A reply that already failed
    // finishes by itself.
    for (QNetworkReply *reply : {m_probeReply.data(), m_reply.data(), m_signatureReply.data()}) {
        if (reply && reply->error() == QNetworkReply::NoError)
            reply->abort();
    }
    // Cancelled while its signature was on the way, an installer that
    // cannot be checked is of no use and must not be run by accident later.
    if (downloading)
        removeDownloadedFiles();
}

void DialogJackloomDownload::removeDownloadedFiles()
{
    if (!m_file)
        return;
    const QString path = m_file->fileName();
    m_file->close();
    m_file->deleteLater();
    m_file = nullptr;
    // Only the files this dialog created: the installer and, when it got
    // that far, the signature beside it.
    JLUpdateAuthenticity::discard(path, m_signaturePath);
    m_signaturePath.clear();
}

void DialogJackloomDownload::abandon(const QString &title, const QString &text)
{
    stopTransfers();
    // Also when the transfer had already finished and only writing failed.
    removeDownloadedFiles();
    m_reportError(this, title, text);
    QDialog::reject();
}
