#include "JLProjectFile.h"

#include "JLApplicationContext.h"
#include "JLReaderLimits.h"
#include "JLSafeRead.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <memory>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

constexpr int kKeyBytes = 16;
// A file is read and decrypted in pieces of this size.
constexpr qint64 kChunkBytes = 1024 * 1024;

// AES-128-CBC decryption into one buffer, fed piece by piece.
// Filling a buffer of hundreds of megabytes faults it in 4 KB at a time,
// which on a virtual machine costs as much as decrypting it. Where the
// system gives huge pages on request, the document's buffers ask for them.
void preferHugePages(QByteArray &buffer)
{
#ifdef Q_OS_LINUX
    constexpr quintptr kHugePage = 2 * 1024 * 1024;
    const quintptr begin = (quintptr(buffer.data()) + kHugePage - 1) & ~(kHugePage - 1);
    const quintptr end = (quintptr(buffer.data()) + quintptr(buffer.capacity())) & ~(kHugePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(buffer);
#endif
}

class Decryption
{
public:
    Decryption(const QByteArray &key, const QByteArray &iv, qint64 cipherBytes)
        : m_context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free)
    {
        if (key.size() != kKeyBytes || iv.size() != kKeyBytes || !m_context)
            return;
        const EVP_CIPHER *cipher = EVP_aes_128_cbc();
        m_good = EVP_DecryptInit_ex(m_context.get(), cipher, nullptr,
                                    reinterpret_cast<const unsigned char *>(key.constData()),
                                    reinterpret_cast<const unsigned char *>(iv.constData()))
            == 1;
        // The plain text is never longer than the cipher text; the cipher
        // holds back up to a block until it sees the next.
        m_plain.resize(cipherBytes + EVP_CIPHER_block_size(cipher));
        preferHugePages(m_plain);
    }

    bool add(const char *data, qint64 size)
    {
        // A file that grew since its size was taken needs more room.
        if (m_length + size + kKeyBytes > m_plain.size())
            m_plain.resize(m_length + size + kKeyBytes);
        int produced = 0;
        m_good = m_good
            && EVP_DecryptUpdate(m_context.get(), reinterpret_cast<unsigned char *>(m_plain.data() + m_length),
                                 &produced, reinterpret_cast<const unsigned char *>(data), int(size))
                == 1;
        m_length += produced;
        return m_good;
    }

    // The plain bytes, empty when the key, the length or the padding is
    // wrong.
    QByteArray finish()
    {
        int produced = 0;
        m_good = m_good
            && EVP_DecryptFinal_ex(m_context.get(), reinterpret_cast<unsigned char *>(m_plain.data() + m_length),
                                   &produced)
                == 1;
        if (!m_good)
            return QByteArray("");
        m_plain.truncate(m_length + produced);
        return std::move(m_plain);
    }

private:
    CipherContext m_context;
    QByteArray m_plain;
    qint64 m_length = 0;
    bool m_good = false;
};

constexpr int kCipherBlockBytes = 16;

// Decrypts one block of the file alone into plain: cipher block chaining
// lets any block be decrypted with the block before it (or the
// initialisation vector) as its chaining value, without the rest.
bool decryptBlock(const QByteArray &key, const QByteArray &chain, const QByteArray &block, unsigned char *plain)
{
    if (key.size() != kKeyBytes || chain.size() != kCipherBlockBytes || block.size() != kCipherBlockBytes)
        return false;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Without padding a whole block in gives exactly one block out.
    int produced = 0;
    return context
        && EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr,
                              reinterpret_cast<const unsigned char *>(key.constData()),
                              reinterpret_cast<const unsigned char *>(chain.constData()))
        == 1
        && EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1
        && EVP_DecryptUpdate(context.get(), plain, &produced,
                             reinterpret_cast<const unsigned char *>(block.constData()), kCipherBlockBytes)
        == 1
        && produced == kCipherBlockBytes;
}

// Whether the file's last block decrypts to valid padding. Cipher block
// chaining lets it be decrypted alone, with the block before it (or the
// initialisation vector) as its chaining value, so a file that cannot be a
// project under this key is told before the rest is read and decrypted.
bool endsInValidPadding(QFile &file, const QByteArray &key, const QByteArray &iv)
{
    const qint64 size = file.size();
    if (size < kCipherBlockBytes || size % kCipherBlockBytes != 0 || key.size() != kKeyBytes || iv.size() != kKeyBytes)
        return false;
    QByteArray chain = iv;
    if (size >= 2 * kCipherBlockBytes) {
        if (!file.seek(size - 2 * kCipherBlockBytes))
            return false;
        chain = file.read(kCipherBlockBytes);
    }
    const QByteArray last = file.read(kCipherBlockBytes);
    if (chain.size() != kCipherBlockBytes || last.size() != kCipherBlockBytes || !file.seek(0))
        return false;
    unsigned char plain[kCipherBlockBytes];
    if (!decryptBlock(key, chain, last, plain))
        return false;
    const int padding = plain[kCipherBlockBytes - 1];
    if (padding < 1 || padding > kCipherBlockBytes)
        return false;
    return std::all_of(plain + kCipherBlockBytes - padding, plain + kCipherBlockBytes,
                       [padding](unsigned char c) { return c == padding; });
}

// Whether the file's first block decrypts to the start of an XML document:
// an optional byte-order mark and white space, then "<" and what may follow
// it ("?", "!" or the first letter of a name). A file that does not is no
// project under this key, and is told before the rest is read: the padding
// of the last block alone can be made valid by anyone with the key, which
// ships with every installation. A block of white space alone cannot be
// told and is read on.
bool startsLikeADocument(QFile &file, const QByteArray &key, const QByteArray &iv)
{
    if (!file.seek(0))
        return false;
    const QByteArray first = file.read(kCipherBlockBytes);
    if (first.size() != kCipherBlockBytes || !file.seek(0))
        return false;
    unsigned char plain[kCipherBlockBytes];
    if (!decryptBlock(key, iv, first, plain))
        return false;
    int at = 0;
    if (plain[0] == 0xEF && plain[1] == 0xBB && plain[2] == 0xBF)
        at = 3;
    while (at < kCipherBlockBytes && (plain[at] == ' ' || plain[at] == '\t' || plain[at] == '\r' || plain[at] == '\n'))
        ++at;
    if (at == kCipherBlockBytes)
        return true;
    if (plain[at] != '<')
        return false;
    if (++at == kCipherBlockBytes)
        return true;
    const unsigned char next = plain[at];
    return next == '?' || next == '!' || next == '_' || next == ':' || (next >= 'A' && next <= 'Z')
        || (next >= 'a' && next <= 'z') || next >= 0x80;
}

// Calls visit with consecutive pieces of about a megabyte that end between
// characters, so that a text is checked or converted without a second copy
// of it whole.
template <typename Visit> void forEachPiece(const QByteArray &bytes, Visit visit)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype limit = qMin<qsizetype>(at + kChunkBytes, bytes.size());
        qsizetype end = limit;
        while (end > at && end < bytes.size() && (uchar(bytes[end]) & 0xC0) == 0x80)
            --end;
        end = end > at ? end : limit;
        if (!visit(QByteArrayView(bytes).sliced(at, end - at)))
            return;
        at = end;
    }
}

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QVarLengthArray<QChar, 1> units(kChunkBytes + 4);
    forEachPiece(bytes, [&](QByteArrayView piece) {
        decoder.appendToBuffer(units.data(), piece);
        return !decoder.hasError();
    });
    return !decoder.hasError();
}

// Text that is not valid UTF-8 is read the way QString reads it, with each
// bad sequence replaced by U+FFFD, which takes three bytes: the result could
// be up to three times the size of the input. A damaged document has a few
// bad bytes; one that would grow by more than kMaxRepairGrowth of its size
// (a quarter of its bytes bad, at two more bytes each) is not text at all,
// and is refused as soon as that is clear, with null bytes, before the
// repaired copy is made: the memory a file costs stays in proportion to it.
constexpr qint64 kMaxRepairGrowthDivisor = 2;
constexpr qint64 kRepairGrowthAllowance = 64 * 1024;

QByteArray repairedUtf8(const QByteArray &bytes, const std::atomic_bool *cancelled)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // Reused buffers for a piece's UTF-16 and its UTF-8, and the result made
    // exactly as large as it will be: fresh megabyte buffers for every piece,
    // or a result copied as it grows, would each be mapped and faulted in
    // anew, which on a large damaged file costs more than the conversion;
    // reserving the worst case (three bytes a bad byte) would ask for three
    // times the document's address space for one bad byte.
    QVarLengthArray<QChar, 1> units(decoder.requiredSpace(kChunkBytes + 4));
    QVarLengthArray<char, 1> encoded(encoder.requiredSpace(units.size()));
    qsizetype size = 0;
    qsizetype passed = 0;
    bool text = true;
    forEachPiece(bytes, [&](QByteArrayView piece) {
        const QChar *end = decoder.appendToBuffer(units.data(), piece);
        // What QString makes of UTF-8 holds no lone surrogate: a pair is
        // four bytes, two for each half.
        for (const QChar *c = units.constData(); c != end; ++c)
            size += c->unicode() < 0x80 ? 1 : (c->unicode() < 0x800 || c->isSurrogate() ? 2 : 3);
        passed += piece.size();
        text = size - passed <= passed / kMaxRepairGrowthDivisor + kRepairGrowthAllowance;
        return text && !(cancelled && cancelled->load());
    });
    if (!text || (cancelled && cancelled->load()))
        return QByteArray();
    QByteArray repaired;
    repaired.reserve(size);
    preferHugePages(repaired);
    forEachPiece(bytes, [&](QByteArrayView piece) {
        const QChar *end = decoder.appendToBuffer(units.data(), piece);
        const char *written =
            encoder.appendToBuffer(encoded.data(), QStringView(units.constData(), end - units.constData()));
        repaired.append(encoded.constData(), written - encoded.constData());
        return true;
    });
    return repaired;
}

// The texts of the namespace's functions, in a context of its name.
struct ProjectFileTexts
{
    Q_DECLARE_TR_FUNCTIONS(JLProjectFile)
};

QString cancelledText()
{
    return ProjectFileTexts::tr("The reading was cancelled.");
}

} // namespace

QString JLProjectFile::decryptProjectData(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv)
{
    const QString failed = QStringLiteral("");
    if (cipher.size() > JLReaderLimits::kMaxProjectFileBytes)
        return failed;
    Decryption decryption(key, iv, cipher.size());
    if (!decryption.add(cipher.constData(), cipher.size()))
        return failed;
    const QByteArray plain = decryption.finish();
    return plain.isEmpty() ? failed : QString::fromUtf8(plain);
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

QByteArray JLProjectFile::readProjectData(const QString &path, const JLApplicationContext *context, QString *problem,
                                          const std::atomic_bool *cancelled)
{
    auto refuse = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return QByteArray();
    };
    const QString tooLarge = ProjectFileTexts::tr("The file is larger than %1 MB; no project is that large.")
                                 .arg(JLReaderLimits::kMaxProjectFileBytes / (1024 * 1024));
    // Opened without blocking and checked on the open descriptor: a FIFO or
    // a device put in place of the file would block the read or never end,
    // and no project is stored in one.
    QFile file;
    QString why;
    switch (JLSafeRead::openRegular(path, file, &why)) {
    case JLSafeRead::Status::Ok: break;
    case JLSafeRead::Status::Missing: return refuse(ProjectFileTexts::tr("The file does not exist."));
    case JLSafeRead::Status::Folder: return refuse(ProjectFileTexts::tr("This is a folder, not a project file."));
    case JLSafeRead::Status::NotRegular:
        return refuse(ProjectFileTexts::tr("This is not a regular file, so it is no project file."));
    default: return refuse(why);
    }
    if (file.size() > JLReaderLimits::kMaxProjectFileBytes)
        return refuse(tooLarge);
    if (!context->hasProjectKey())
        return refuse(
            ProjectFileTexts::tr("No valid project key is configured: %1.").arg(context->projectKeyProblem()));
    const QByteArray key = context->projectKey();
    if (!endsInValidPadding(file, key, key) || !startsLikeADocument(file, key, key))
        return QByteArray("");
    Decryption decryption(key, key, file.size());
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 got = file.read(chunk.data(), kChunkBytes);
        if (got < 0)
            return refuse(file.errorString());
        if (got == 0)
            break;
        total += got;
        // A file that grew since it was looked at is refused rather than
        // cut off.
        if (total > JLReaderLimits::kMaxProjectFileBytes)
            return refuse(tooLarge);
        if (!decryption.add(chunk.constData(), got))
            return QByteArray("");
        if (cancelled && cancelled->load())
            return refuse(cancelledText());
    }
    QByteArray plain = decryption.finish();
    if (isValidUtf8(plain))
        return plain;
    QByteArray repaired = repairedUtf8(plain, cancelled);
    if (cancelled && cancelled->load())
        return refuse(cancelledText());
    // Far more bytes that are not UTF-8 than any damage makes: no text.
    return repaired.isNull() ? QByteArray("") : repaired;
}
