#pragma once

// Shared by the update tests: a small HTTP server on the loopback address
// (optionally with TLS), the openssl command line for test keys, signatures
// and certificates, and a context whose endpoints point at the server.

#include "JLTestSupport.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMetaType>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace UpdateTest {

// How the server answers one path.
struct Reply
{
    int status = 200;
    QByteArray body;
    bool sendLength = true; // else the body ends when the connection closes
    qint64 announcedLength = -1; // a Content-Length other than the body's
    QByteArray location; // for redirects
    int holdAfter = -1; // send this many body bytes, the rest on release()
    bool silent = false; // read the request, never answer
    int trickleEvery = -1; // after the head, one body byte every this many ms, for ever
    bool trickleHead = false; // trickle within the head instead, which then never ends
    qint64 generated = -1; // a body of this many installerByte()s, made as the socket drains

    static Reply ok(const QByteArray &body)
    {
        Reply reply;
        reply.body = body;
        return reply;
    }
    // A large body that the server never holds in memory at once.
    static Reply large(qint64 size)
    {
        Reply reply;
        reply.generated = size;
        return reply;
    }
    static Reply notFound()
    {
        Reply reply;
        reply.status = 404;
        reply.body = "not here";
        return reply;
    }
    static Reply redirect(const QUrl &to)
    {
        Reply reply;
        reply.status = 302;
        reply.location = to.toEncoded();
        return reply;
    }
    static Reply never()
    {
        Reply reply;
        reply.silent = true;
        return reply;
    }
    // Keeps the connection busy without ever finishing: no inactivity
    // timeout fires.
    static Reply trickle(int milliseconds, bool inHead = false)
    {
        Reply reply;
        reply.sendLength = false;
        reply.trickleEvery = milliseconds;
        reply.trickleHead = inHead;
        return reply;
    }
};

// The bytes of a generated body, from offset on: the same pattern as
// installerBytes, so a download can be checked piece by piece.
inline QByteArray generatedBytes(qint64 offset, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(((offset + i) * 131 + 7) & 0xff);
    return bytes;
}

// Answers GET requests from a table of paths; unknown paths get 404. Every
// answer closes its connection.
class HttpServer
{
public:
    // With a configuration the server speaks TLS.
    explicit HttpServer(const QSslConfiguration *tls = nullptr)
    {
        if (tls) {
            auto *server = new QSslServer;
            server->setSslConfiguration(*tls);
            m_server.reset(server);
            m_scheme = QStringLiteral("https");
        } else {
            m_server.reset(new QTcpServer);
            m_scheme = QStringLiteral("http");
        }
        QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(), [this] {
            while (QTcpSocket *socket = m_server->nextPendingConnection())
                accept(socket);
        });
    }

    bool listen() { return m_server->listen(QHostAddress::LocalHost); }
    void close() { m_server->close(); }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(m_scheme).arg(m_server->serverPort()).arg(path));
    }
    void route(const QByteArray &path, const Reply &reply) { m_routes.insert(path, reply); }
    // The answer for paths without a route of their own; 404 unless set.
    void routeOthers(const Reply &reply) { m_others = reply; }
    const QList<QByteArray> &requests() const { return m_requests; }
    bool wasRequested(const QByteArray &path) const { return m_requests.contains(path); }

    // Sends the next bytes that held answers kept back, keeping them open.
    void sendMore(int bytes)
    {
        for (Held &held : m_held) {
            if (held.socket) {
                held.socket->write(held.rest.left(bytes));
                held.rest.remove(0, qMin<qsizetype>(bytes, held.rest.size()));
            }
        }
    }

    // Sends what held answers kept back, and ends them.
    void release()
    {
        for (const Held &held : std::as_const(m_held)) {
            if (held.socket) {
                held.socket->write(held.rest);
                held.socket->disconnectFromHost();
            }
        }
        m_held.clear();
    }

private:
    struct Held
    {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
    };

    void accept(QTcpSocket *socket)
    {
        socket->setParent(m_server.get());
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            QByteArray &buffer = m_buffers[socket];
            buffer += socket->readAll();
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
            buffer.clear();
            const QByteArray path = requestLine.value(1);
            m_requests << path;
            answer(socket, m_routes.value(path, m_others));
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QObject::destroyed, m_server.get(), [this, socket] { m_buffers.remove(socket); });
    }

    static QByteArray reason(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        default: return "Status";
        }
    }

    void answer(QTcpSocket *socket, const Reply &reply)
    {
        if (reply.silent)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
        head += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
        if (!reply.location.isEmpty())
            head += "Location: " + reply.location + "\r\n";
        if (reply.sendLength) {
            const qint64 length = reply.announcedLength >= 0 ? reply.announcedLength
                : reply.generated >= 0                       ? reply.generated
                                                             : reply.body.size();
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        }
        head += "\r\n";
        if (reply.generated >= 0) {
            socket->write(head);
            auto sent = std::make_shared<qint64>(0);
            const qint64 size = reply.generated;
            auto refill = [socket, sent, size] {
                constexpr qint64 chunk = 256 * 1024;
                while (*sent < size && socket->bytesToWrite() < chunk) {
                    const qint64 n = qMin(chunk, size - *sent);
                    socket->write(generatedBytes(*sent, n));
                    *sent += n;
                }
                if (*sent >= size && socket->bytesToWrite() == 0)
                    socket->disconnectFromHost();
            };
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, refill);
            refill();
            return;
        }
        if (reply.trickleEvery > 0) {
            // A header line that grows by a byte at a time never ends.
            socket->write(reply.trickleHead ? head.left(head.indexOf("\r\n") + 2) + "X-Wait: " : head);
            auto *timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
            timer->start(reply.trickleEvery);
            return;
        }
        if (reply.holdAfter >= 0) {
            socket->write(head + reply.body.left(reply.holdAfter));
            m_held.append({socket, reply.body.mid(reply.holdAfter)});
            return;
        }
        socket->write(head + reply.body);
        socket->disconnectFromHost();
    }

    std::unique_ptr<QTcpServer> m_server;
    QString m_scheme;
    QHash<QByteArray, Reply> m_routes;
    Reply m_others = Reply::notFound();
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QByteArray> m_requests;
    QList<Held> m_held;
};

// A loopback address where nothing listens.
inline QUrl closedPortUrl(const QString &path)
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
}

// Runs the openssl command line in dir; false when it is missing or fails.
inline bool openssl(const QString &dir, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A signing key pair made for the test: dir/<name>.key and dir/<name>.pub.
// kind is "EC" (P-256) or "RSA".
inline bool makeKeyPair(const QString &dir, const QString &name, const QString &kind)
{
    const QStringList options = kind == QLatin1String("RSA")
        ? QStringList {QStringLiteral("-pkeyopt"), QStringLiteral("rsa_keygen_bits:2048")}
        : QStringList {QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:P-256")};
    return openssl(dir,
                   QStringList {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), kind} + options
                       + QStringList {QStringLiteral("-out"), name + QStringLiteral(".key")})
        && openssl(dir,
                   {QStringLiteral("pkey"), QStringLiteral("-in"), name + QStringLiteral(".key"),
                    QStringLiteral("-pubout"), QStringLiteral("-out"), name + QStringLiteral(".pub")});
}

// The SHA-256 signature of data with dir/<name>.key, as openssl writes it;
// empty on failure.
inline QByteArray sign(const QString &dir, const QString &name, const QByteArray &data)
{
    const QString input = QDir(dir).filePath(QStringLiteral("to-sign.bin"));
    const QString output = QDir(dir).filePath(QStringLiteral("signature.bin"));
    QFile in(input);
    if (!in.open(QIODevice::WriteOnly) || in.write(data) != data.size())
        return QByteArray();
    in.close();
    if (!openssl(dir,
                 {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"),
                  name + QStringLiteral(".key"), QStringLiteral("-out"), output, input}))
        return QByteArray();
    QFile out(output);
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

// A self-signed certificate for 127.0.0.1, trusted by every request of this
// process from now on. Returns the server side configuration, or a null one.
inline QSslConfiguration makeTrustedTlsConfiguration(const QString &dir)
{
    if (!QSslSocket::supportsSsl())
        return QSslConfiguration();
    if (!openssl(dir,
                 {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                  QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                  QStringLiteral("-keyout"), QStringLiteral("tls.key"), QStringLiteral("-out"),
                  QStringLiteral("tls.crt"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                  QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                  QStringLiteral("subjectAltName=IP:127.0.0.1")}))
        return QSslConfiguration();
    QFile certificateFile(QDir(dir).filePath(QStringLiteral("tls.crt")));
    QFile keyFile(QDir(dir).filePath(QStringLiteral("tls.key")));
    if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return QSslConfiguration();
    const QSslCertificate certificate(&certificateFile, QSsl::Pem);
    const QSslKey key(&keyFile, QSsl::Ec, QSsl::Pem);
    if (certificate.isNull() || key.isNull())
        return QSslConfiguration();

    QSslConfiguration client = QSslConfiguration::defaultConfiguration();
    client.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(client);

    QSslConfiguration server = QSslConfiguration::defaultConfiguration();
    server.setLocalCertificate(certificate);
    server.setPrivateKey(key);
    server.setPeerVerifyMode(QSslSocket::VerifyNone);
    return server;
}

// A context with the test key whose endpoints (and update key file) are the
// given ones, set the way a user sets them: through the environment.
inline std::unique_ptr<JLApplicationContext> makeContext(const QUrl &probe, const QUrl &versionDocument,
                                                         const QString &publicKeyFile = QString())
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("JACKLOOM_PROJECT_KEY"), QString::fromLatin1(JLTest::kTestKeyText));
    environment.insert(QStringLiteral("JACKLOOM_PROBE_URL"), probe.toString());
    environment.insert(QStringLiteral("JACKLOOM_VERSION_URL"), versionDocument.toString());
    if (!publicKeyFile.isEmpty())
        environment.insert(QStringLiteral("JACKLOOM_UPDATE_PUBLIC_KEY"), publicKeyFile);
    return std::make_unique<JLApplicationContext>(JLConfiguration::fromFile(QString(), environment));
}

// The version document the maker's service publishes.
inline QByteArray versionDocument(const QString &version, const QString &folder, const QString &fileName)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Jackloom><CurrentVersion>"
                          "<LatestVersion>%1</LatestVersion><DownloadUrlWin>%2</DownloadUrlWin>"
                          "<FilenameWin>%3</FilenameWin></CurrentVersion></Jackloom>\n")
        .arg(version, folder.toHtmlEscaped(), fileName.toHtmlEscaped())
        .toUtf8();
}

// Bytes that stand for an installer.
inline QByteArray installerBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) & 0xff);
    return bytes;
}

} // namespace UpdateTest

Q_DECLARE_METATYPE(UpdateTest::Reply)
