#pragma once

#include <QNetworkRequest>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// The rules every request of the update service follows. The addresses come
// from configuration and the answers from servers the program does not
// control, so no request may hang for ever, be redirected from HTTPS to plain
// HTTP, or fill the memory with an endless body.
namespace JLUpdateNetwork {

// How long a request may go without receiving anything before it is
// abandoned, in milliseconds.
inline constexpr int kDefaultTransferTimeout = 30000;

int transferTimeout();
// Changes the timeout of requests made from now on, in every thread; tests
// use it so that a silent server is given up on quickly.
void setTransferTimeout(int milliseconds);

// Overall deadlines, on top of the inactivity timeout: a server that sends a
// byte every few seconds keeps a request alive for ever otherwise.
//
// The whole update check (probe and version document) gets this long, in
// milliseconds.
inline constexpr int kDefaultCheckDeadline = 30000;
// A download gets at least this long, in milliseconds...
inline constexpr int kDefaultMinimumDownloadDeadline = 10 * 60 * 1000;
// ...and, once its size is known, as long as that size takes at this rate
// (100 kB/s, decimal kilobytes: a slow but working connection).
inline constexpr qint64 kSlowestDownloadBytesPerSecond = 100000;

int checkDeadline();
// Changes the deadline of checks started from now on, in every thread; tests
// use it so that a trickling server is given up on quickly.
void setCheckDeadline(int milliseconds);

int minimumDownloadDeadline();
// Changes the minimum for downloads started from now on; tests use it as
// they use setCheckDeadline.
void setMinimumDownloadDeadline(int milliseconds);

// How long a download of size bytes may take, in milliseconds: the minimum
// above, or longer for a size that needs it at the slowest rate. A size below
// zero is unknown and gets the minimum.
int downloadDeadline(qint64 size);

// A GET request of url with the timeout and the redirect rule applied.
QNetworkRequest request(const QUrl &url);

// Gives a manager the same defaults, for requests not made through request().
void prepare(QNetworkAccessManager *manager);

// Aborts the reply as soon as it announces or delivers more than maxBytes,
// for a reply whose body is read only once it finished. exceededLimit() then
// tells; callers treat such a reply as failed even when the whole body came
// in at once and the reply had already finished.
void limitSize(QNetworkReply *reply, qint64 maxBytes);
bool exceededLimit(const QNetworkReply *reply);

// Makes reply a connectivity probe: only whether the request succeeds
// counts, never its page. As soon as the response headers arrive with no
// network error and a status below 300 (a redirect is followed first), the
// reply is aborted: nothing of the page is read. probeSucceeded() then tells,
// ignoring the cancellation; a probe that finishes on its own succeeds with
// no network error and a status below 400.
void makeProbe(QNetworkReply *reply);
bool probeSucceeded(const QNetworkReply *reply);

} // namespace JLUpdateNetwork
