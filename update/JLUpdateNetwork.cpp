#include "JLUpdateNetwork.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <atomic>
#include <limits>

namespace JLUpdateNetwork {

namespace {

// Read on the update worker's thread, written by tests on the GUI thread.
std::atomic<int> s_transferTimeout {kDefaultTransferTimeout};
std::atomic<int> s_checkDeadline {kDefaultCheckDeadline};
std::atomic<int> s_minimumDownloadDeadline {kDefaultMinimumDownloadDeadline};

const char kExceededProperty[] = "jlExceededLimit";
const char kReachedProperty[] = "jlProbeReached";

// The HTTP status of a reply, or 0 for schemes without one.
int statusOf(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

int transferTimeout()
{
    return s_transferTimeout.load();
}

void setTransferTimeout(int milliseconds)
{
    s_transferTimeout.store(milliseconds > 0 ? milliseconds : kDefaultTransferTimeout);
}

int checkDeadline()
{
    return s_checkDeadline.load();
}

void setCheckDeadline(int milliseconds)
{
    s_checkDeadline.store(milliseconds > 0 ? milliseconds : kDefaultCheckDeadline);
}

int minimumDownloadDeadline()
{
    return s_minimumDownloadDeadline.load();
}

void setMinimumDownloadDeadline(int milliseconds)
{
    s_minimumDownloadDeadline.store(milliseconds > 0 ? milliseconds : kDefaultMinimumDownloadDeadline);
}

int downloadDeadline(qint64 size)
{
    const int minimum = minimumDownloadDeadline();
    if (size <= 0)
        return minimum;
    // A timer counts in int milliseconds, some 24 days; a size that needs
    // longer than that is refused long before as no installer anyway.
    constexpr qint64 longest = std::numeric_limits<int>::max();
    const qint64 bySize = size / kSlowestDownloadBytesPerSecond >= longest / 1000
        ? longest
        : size * 1000 / kSlowestDownloadBytesPerSecond;
    return int(qMax<qint64>(minimum, bySize));
}

QNetworkRequest request(const QUrl &url)
{
    QNetworkRequest request(url);
    // Redirects are followed, but never from HTTPS to plain HTTP, where
    // anyone on the way could change the answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(transferTimeout());
    return request;
}

void prepare(QNetworkAccessManager *manager)
{
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    manager->setTransferTimeout(transferTimeout());
}

void limitSize(QNetworkReply *reply, qint64 maxBytes)
{
    // The reply stops taking more from the server than the limit and a byte,
    // however fast it comes; that byte is what shows the limit was passed.
    reply->setReadBufferSize(maxBytes + 1);
    auto check = [reply, maxBytes](qint64 received) {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if ((received > maxBytes || announced > maxBytes) && !reply->property(kExceededProperty).toBool()) {
            reply->setProperty(kExceededProperty, true);
            reply->abort();
        }
    };
    // Progress is reported at most every tenth of a second, so the headers
    // and each arrival of data are looked at too.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, check] { check(reply->bytesAvailable()); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, check] { check(reply->bytesAvailable()); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [check](qint64 received, qint64) { check(received); });
}

bool exceededLimit(const QNetworkReply *reply)
{
    return reply && reply->property(kExceededProperty).toBool();
}

void makeProbe(QNetworkReply *reply)
{
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
        const int status = statusOf(reply);
        if (reply->error() != QNetworkReply::NoError || status >= 300 || reply->property(kReachedProperty).toBool())
            return;
        reply->setProperty(kReachedProperty, true);
        reply->abort();
    });
}

bool probeSucceeded(const QNetworkReply *reply)
{
    if (!reply)
        return false;
    if (reply->property(kReachedProperty).toBool())
        return true;
    return reply->error() == QNetworkReply::NoError && statusOf(reply) < 400;
}

} // namespace JLUpdateNetwork
