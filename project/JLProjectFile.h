#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>

class JLApplicationContext;

// The project file container: the whole file is one AES-128-CBC ciphertext
// with PKCS#7 padding, keyed with the project key, which also serves as the
// initialisation vector. There is no header; every project file is encrypted.
namespace JLProjectFile {

// Reads and decrypts a project file. Returns null bytes when the file cannot
// be read (problem then says why), empty bytes when decryption fails, and
// the document otherwise, as valid UTF-8: a byte sequence that is not UTF-8
// reads as U+FFFD, the replacement character. The file is decrypted as it
// is read, so that it is never held twice. The first block is decrypted and
// checked to start a document before the rest is read. When cancelled is
// given and becomes true, the read stops soon and gives null bytes.
// Allocation failures are not caught here: see JLJackloomProject::load.
QByteArray readProjectData(const QString &path, const JLApplicationContext *context, QString *problem = nullptr,
                           const std::atomic_bool *cancelled = nullptr);

// Decrypts with AES-128-CBC and decodes the plain bytes as UTF-8; returns an
// empty (not null) text on any failure.
QString decryptProjectData(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv);

// The opposite, for our own fixture and sample tools: the viewer never writes
// project files. Returns an empty array on failure.
QByteArray encryptProjectData(const QByteArray &plain, const QByteArray &key, const QByteArray &iv);

} // namespace JLProjectFile
