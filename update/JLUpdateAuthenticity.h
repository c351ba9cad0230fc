#pragma once

#include <QString>

// Decides whether a downloaded installer really comes from the maker before
// it is started. On Windows the system checks the installer's own code
// signature. Elsewhere a detached signature, downloaded from the installer's
// address with ".sig" appended and stored beside it, must verify against the
// public key named by the configuration (an RSA or EC key in PEM form; the
// signature is over the SHA-256 digest of the file, as written by
// "openssl dgst -sha256 -sign"). Without a key nothing verifies.
namespace JLUpdateAuthenticity {

struct Verdict
{
    bool genuine = false;
    QString problem; // for the user; empty when genuine
};

// Signatures and keys are a few hundred bytes; anything much larger is not one.
inline constexpr qint64 kMaxSignatureBytes = 16 * 1024;
inline constexpr qint64 kMaxPublicKeyBytes = 64 * 1024;

// Whether this platform checks a detached signature (and the download
// therefore fetches one).
bool usesDetachedSignature();

// Where the detached signature of an installer is stored.
QString signaturePath(const QString &installerPath);

Verdict check(const QString &installerPath, const QString &publicKeyFile);

// Deletes an installer and the signature that was downloaded with it (none
// when signaturePath is empty), for a download that failed the check or was
// abandoned. A signature file the download did not write itself is never
// named here: it is not the program's to delete.
void discard(const QString &installerPath, const QString &signaturePath);

} // namespace JLUpdateAuthenticity
