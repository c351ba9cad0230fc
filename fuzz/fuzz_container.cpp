// Fuzz target for the project file container: the input bytes are a whole
// ".jlx" file, decrypted with the fuzzers' own key and, when that succeeds,
// read into the complete model as the open routine does.
//
// Random bytes almost never decrypt, so a custom mutator works on the
// decrypted document half of the time (decrypt, mutate the plain text,
// encrypt again) and on the ciphertext itself the other half, which keeps
// lengths, padding and block corruption covered.
//
// Checked on every input besides the sanitizers' own reports:
//  - decryption failure gives an empty, never a null, text;
//  - no input whose length is not a whole number of cipher blocks decrypts;
//  - a decrypted text encrypts and decrypts back to itself;
//  - a refused document leaves the project without patchbays.

#include "JLApplicationContext.h"
#include "JLFuzzSetup.h"
#include "JLJackloomProject.h"
#include "JLProjectFile.h"
#include "JLProjectJson.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

namespace {

constexpr size_t kBlockBytes = 16;

const JLApplicationContext *g_context = nullptr;
QByteArray g_key;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_container: %s\n", what);
    std::abort();
}

QString decrypt(const QByteArray &cipher)
{
    return JLProjectFile::decryptProjectData(cipher, g_key, g_key);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_context = JLFuzzSetup::start("fuzz_container");
    g_key = g_context->projectKey();
    if (g_key.size() != int(kBlockBytes))
        fail("the fuzz key did not give 16 key bytes");
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    if (seed % 2 == 0 || maxSize <= kBlockBytes)
        return LLVMFuzzerMutate(data, size, maxSize);
    const QString plain = decrypt(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (plain.isEmpty())
        return LLVMFuzzerMutate(data, size, maxSize);

    // PKCS#7 padding adds one to sixteen bytes.
    const size_t plainMax = maxSize - kBlockBytes;
    QByteArray bytes = plain.toUtf8();
    const size_t used = qMin(size_t(bytes.size()), plainMax);
    bytes.resize(qsizetype(plainMax));
    bytes.resize(qsizetype(LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(bytes.data()), used, plainMax)));
    const QByteArray cipher = JLProjectFile::encryptProjectData(bytes, g_key, g_key);
    if (cipher.isEmpty() || size_t(cipher.size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, cipher.constData(), size_t(cipher.size()));
    return size_t(cipher.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = decrypt(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (text.isNull())
        fail("decryption gave a null text");
    if (text.isEmpty())
        return 0;
    if (size % kBlockBytes != 0)
        fail("an input that is not a whole number of cipher blocks decrypted");
    const QByteArray again = JLProjectFile::encryptProjectData(text.toUtf8(), g_key, g_key);
    if (decrypt(again) != text)
        fail("a decrypted text does not encrypt and decrypt back to itself");

    QString error;
    int line = 0;
    int column = 0;
    const JLJackloomProject project(g_context, text, &error, &line, &column);
    if (!error.isNull()) {
        if (!project.patchbays().isEmpty())
            fail("a refused document still left patchbays in the project");
        return 0;
    }
    JLProjectJson::toJson(project);
    return 0;
}
