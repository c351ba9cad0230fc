#pragma once

#include <QByteArray>
#include <QString>

class JLApplicationContext;

// The project file container: the whole file is one AES-128-CBC ciphertext
// with PKCS#7 padding, keyed with the project key, which also serves as the
// initialisation vector. There is no header; every project file is encrypted.
namespace JLProjectFile {

// Reads and decrypts a project file. Returns a null text when the file cannot
// be read (problem then says why), an empty text when decryption fails, and
// the document otherwise.
QString readProjectText(const QString &path, const JLApplicationContext *context, QString *problem = nullptr);

// Decrypts with AES-128-CBC and decodes the plain bytes as UTF-8; returns an
// empty (not null) text on any failure.
QString decryptProjectData(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv);

// The opposite, for our own fixture and sample tools: the viewer never writes
// project files. Returns an empty array on failure.
QByteArray encryptProjectData(const QByteArray &plain, const QByteArray &key, const QByteArray &iv);

} // namespace JLProjectFile
