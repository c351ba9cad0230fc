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
