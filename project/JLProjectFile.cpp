#include "JLProjectFile.h"

#include "JLApplicationContext.h"
#include "JLReaderLimits.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>

#include <memory>

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

constexpr int kKeyBytes = 16;

QString tr(const char *text)
{
    return QCoreApplication::translate("JLProjectFile", text);
}

} // namespace

QString JLProjectFile::decryptProjectData(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv)
{
    const QString failed = QStringLiteral("");
    if (key.size() != kKeyBytes || iv.size() != kKeyBytes || cipher.size() > JLReaderLimits::kMaxProjectFileBytes)
        return failed;

    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        return failed;
    const EVP_CIPHER *cipherType = EVP_aes_128_cbc();
    QByteArray plain(cipher.size() + EVP_CIPHER_block_size(cipherType), Qt::Uninitialized);
    int produced = 0;
    int finalBytes = 0;
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    auto *out = reinterpret_cast<unsigned char *>(plain.data());
    if (EVP_DecryptInit_ex(ctx.get(), cipherType, nullptr, keyBytes, ivBytes) != 1
        || EVP_DecryptUpdate(ctx.get(), out, &produced, reinterpret_cast<const unsigned char *>(cipher.constData()),
                             int(cipher.size()))
            != 1
        || EVP_DecryptFinal_ex(ctx.get(), out + produced, &finalBytes) != 1)
        return failed;
    plain.truncate(produced + finalBytes);
    QString text = QString::fromUtf8(plain);
    return text.isNull() ? failed : text;
}

QByteArray JLProjectFile::encryptProjectData(const QByteArray &plain, const QByteArray &key, const QByteArray &iv)
{
    if (key.size() != kKeyBytes || iv.size() != kKeyBytes)
        return QByteArray();
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        return QByteArray();
    const EVP_CIPHER *cipherType = EVP_aes_128_cbc();
    QByteArray cipher(plain.size() + EVP_CIPHER_block_size(cipherType), Qt::Uninitialized);
    int produced = 0;
    int finalBytes = 0;
    auto *out = reinterpret_cast<unsigned char *>(cipher.data());
    if (EVP_EncryptInit_ex(ctx.get(), cipherType, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                           reinterpret_cast<const unsigned char *>(iv.constData()))
            != 1
        || EVP_EncryptUpdate(ctx.get(), out, &produced, reinterpret_cast<const unsigned char *>(plain.constData()),
                             int(plain.size()))
            != 1
        || EVP_EncryptFinal_ex(ctx.get(), out + produced, &finalBytes) != 1)
        return QByteArray();
    cipher.truncate(produced + finalBytes);
    return cipher;
}

QString JLProjectFile::readProjectText(const QString &path, const JLApplicationContext *context, QString *problem)
{
    auto refuse = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return QString();
    };
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(tr("The file does not exist."));
    if (info.isDir())
        return refuse(tr("This is a folder, not a project file."));
    // A FIFO or a device would block the open or never end; no project is
    // stored in one.
    if (!info.isFile())
        return refuse(tr("This is not a regular file, so it is no project file."));
    if (info.size() > JLReaderLimits::kMaxProjectFileBytes)
        return refuse(tr("The file is larger than %1 MB; no project is that large.")
                          .arg(JLReaderLimits::kMaxProjectFileBytes / (1024 * 1024)));
    if (!context->hasProjectKey())
        return refuse(tr("No valid project key is configured: %1.").arg(context->projectKeyProblem()));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly))
        return refuse(file.errorString());
    // Read one byte past the limit so that a file that grew since it was
    // looked at is still refused rather than truncated.
    const QByteArray cipher = file.read(JLReaderLimits::kMaxProjectFileBytes + 1);
    file.close();
    if (cipher.size() > JLReaderLimits::kMaxProjectFileBytes)
        return refuse(tr("The file is larger than %1 MB; no project is that large.")
                          .arg(JLReaderLimits::kMaxProjectFileBytes / (1024 * 1024)));
    const QByteArray key = context->projectKey();
    return decryptProjectData(cipher, key, key);
}
