/*
 * Decides whether a downloaded installer may be trusted and returns a Verdict: a flag, plus a
 * translated message that says why not. check first requires a regular file at the path. On
 * Windows it then hands the file to the system's signature and certificate-chain check with
 * revocation; elsewhere it verifies a detached signature, stored at signaturePath, over the file's
 * SHA-256 digest with a public key read from a configured PEM file. usesDetachedSignature reports
 * which of the two ways this build uses, and discard deletes an installer and its signature.
 */
#include "JLUpdateAuthenticity.h"

#include "JLSafeRead.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QDir>

#include <string>

#include <windows.h>

#include <softpub.h>
#include <wintrust.h>
#else
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#endif

namespace JLUpdateAuthenticity {

namespace {

// The messages are marked with QT_TRANSLATE_NOOP under the same context, so the translation tools
// find them and this function looks them up at run time.
QString text(const char *source)
{
    return QCoreApplication::translate("JLUpdateAuthenticity", source);
}

#ifdef Q_OS_WIN

// The system's own check of a signed installer: the signature must be intact
// and chain to a certificate the system trusts, including revocation.
Verdict checkCodeSignature(const QString &installerPath)
{
    // WinVerifyTrust takes a wide native path, and pcwszFilePath points into this string, so it
    // must outlive both calls.
    const std::wstring path = QDir::toNativeSeparators(installerPath).toStdWString();
    WINTRUST_FILE_INFO file = {};
    file.cbStruct = sizeof(file);
    file.pcwszFilePath = path.c_str();

    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    WINTRUST_DATA data = {};
    data.cbStruct = sizeof(data);
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &file;
    // The verify call allocates state that the close call made with WTD_STATEACTION_CLOSE
    // releases; the close call runs whatever the outcome was.
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    data.dwProvFlags = WTD_REVOCATION_CHECK_CHAIN;

    const LONG status = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);

    if (status == ERROR_SUCCESS)
        return {true, QString()};
    if (status == TRUST_E_NOSIGNATURE)
        return {false, text(QT_TRANSLATE_NOOP("JLUpdateAuthenticity", "The downloaded installer is not signed."))};
    // The status is shown as eight hex digits of its unsigned 32-bit value, padded with zeros.
    return {false,
            text(QT_TRANSLATE_NOOP("JLUpdateAuthenticity",
                                   "The signature of the downloaded installer is not valid (code 0x%1)."))
                .arg(quint32(status), 8, 16, QLatin1Char('0'))};
}

#else

// Deleters for unique_ptr, so that every OpenSSL object is freed on each of the many early returns
// below.
struct PublicKeyDeleter
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct DigestDeleter
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};
struct BioDeleter
{
    void operator()(BIO *bio) const { BIO_free(bio); }
};

// Reads at most limit bytes; a longer file gives false, as it cannot be what
// was asked for.
bool readSmallFile(const QString &path, qint64 limit, QByteArray *contents, QString *error)
{
    // Without blocking, from a regular file only: a FIFO put at the
    // configured path would otherwise hang the check.
    JLSafeRead::Result read = JLSafeRead::readFile(path, limit);
    // Only an oversized file gets a message of its own here; every other failure passes on
    // JLSafeRead's own wording.
    if (!read.ok()) {
        *error = read.status == JLSafeRead::Status::TooLarge
            ? text(QT_TRANSLATE_NOOP("JLUpdateAuthenticity", "The file is too large."))
            : read.problem;
        return false;
    }
    *contents = std::move(read.bytes);
    return true;
}

Verdict checkDetachedSignature(const QString &installerPath, const QString &publicKeyFile)
{
    // An empty key path is a failure, and there is no fallback to accepting the update.
    if (publicKeyFile.isEmpty())
        return {false,
                text(QT_TRANSLATE_NOOP("JLUpdateAuthenticity", "No public key for checking updates is configured."))};

    QByteArray pem;
    QString error;
    if (!readSmallFile(publicKeyFile, kMaxPublicKeyBytes, &pem, &error))
        return {
            false,
            text(QT_TRANSLATE_NOOP("JLUpdateAuthenticity", "The public key for checking updates could not be read: %1"))
                .arg(error)};
    // The BIO reads straight from pem's bytes, so pem must stay alive while the key is parsed; the
    // int cast is bounded by kMaxPublicKeyBytes.
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    std::unique_ptr<EVP_PKEY, PublicKeyDeleter> key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr)
                                                        : nullptr);
    if (!key) {
        // Clears OpenSSL's per-thread error queue so that a stale error cannot surface in a later
        // OpenSSL call on this thread.
        ERR_clear_error();
        return {
            false,
            text(QT_TRANSLATE_NOOP("JLUpdateAuthenticity", "The configured file is not a public key in PEM form."))};
    }

    const QString signatureFile = signaturePath(installerPath);
    // A missing signature is reported apart from one that cannot be read, and an empty signature
    // counts as unreadable.
    if (!QFileInfo(signatureFile).isFile())
        return {false,
                text(QT_TRANSLATE_NOOP("JLUpdateAuthenticity", "No signature was found for the downloaded update."))};
    QByteArray signature;
    if (!readSmallFile(signatureFile, kMaxSignatureBytes, &signature, &error) || signature.isEmpty())
        return {false,
                text(QT_TRANSLATE_NOOP("JLUpdateAuthenticity",
                                       "The signature of the downloaded update could not be read."))};

    QFile installer;
    QString openProblem;
    if (JLSafeRead::openRegular(installerPath, installer, &openProblem) != JLSafeRead::Status::Ok)
        return {false,
                text(QT_TRANSLATE_NOOP("JLUpdateAuthenticity", "The downloaded update could not be read: %1"))
                    .arg(openProblem)};

    std::unique_ptr<EVP_MD_CTX, DigestDeleter> digest(EVP_MD_CTX_new());
    // Initialisation fails when the key's type cannot verify with SHA-256, and that case gets a
    // message of its own.
    if (!digest || EVP_DigestVerifyInit(digest.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1) {
        ERR_clear_error();
        return {false,
                text(QT_TRANSLATE_NOOP("JLUpdateAuthenticity",
                                       "The configured public key cannot check SHA-256 signatures."))};
    }
    // The installer may be large: it is digested piece by piece.
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        // A negative count is a read error and zero is the end of the file; any other count feeds
        // that many bytes to the digest.
        const qint64 got = installer.read(buffer.data(), buffer.size());
        if (got < 0)
            return {false,
                    text(QT_TRANSLATE_NOOP("JLUpdateAuthenticity", "The downloaded update could not be read: %1"))
                        .arg(installer.errorString())};
        if (got == 0)
            break;
        if (EVP_DigestVerifyUpdate(digest.get(), buffer.constData(), size_t(got)) != 1) {
            ERR_clear_error();
            return {false,
                    text(QT_TRANSLATE_NOOP("JLUpdateAuthenticity",
                                           "The signature of the downloaded update could not be checked."))};
        }
    }
    // Only the value 1 means a match; both 0 (mismatch) and a negative value (error) fall into the
    // failure below.
    const int verified = EVP_DigestVerifyFinal(
        digest.get(), reinterpret_cast<const unsigned char *>(signature.constData()), size_t(signature.size()));
    ERR_clear_error();
    if (verified != 1)
        return {false,
                text(QT_TRANSLATE_NOOP("JLUpdateAuthenticity", "The signature does not match the downloaded update."))};
    return {true, QString()};
}

#endif

} // namespace

bool usesDetachedSignature()
{
#ifdef Q_OS_WIN
    return false;
#else
    return true;
#endif
}

QString signaturePath(const QString &installerPath)
{
    // The signature sits beside the installer: "x.exe" gives "x.exe.sig".
    return installerPath + QStringLiteral(".sig");
}

Verdict check(const QString &installerPath, const QString &publicKeyFile)
{
    // A missing path or a directory is refused before either signature check runs.
    if (!QFileInfo(installerPath).isFile())
        return {false, text(QT_TRANSLATE_NOOP("JLUpdateAuthenticity", "The downloaded update could not be found."))};
#ifdef Q_OS_WIN
    Q_UNUSED(publicKeyFile)
    return checkCodeSignature(installerPath);
#else
    return checkDetachedSignature(installerPath, publicKeyFile);
#endif
}

// An empty path is skipped, and a failed removal is not reported.
void discard(const QString &installerPath, const QString &signatureFile)
{
    if (!installerPath.isEmpty())
        QFile::remove(installerPath);
    if (!signatureFile.isEmpty())
        QFile::remove(signatureFile);
}

} // namespace JLUpdateAuthenticity
