#pragma once

#include "JLPrintCorrection.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>

#include <optional>

// The corrections of the user's printers, one per printer name, kept in
// calibration.ini in the per-user application configuration folder: the
// viewer's one settings file of its own (the editor's settings file is
// only ever read). The file is INI through QSettings; each entry names its
// printer percent-encoded, so that any name a system gives a printer is a
// plain ASCII value in the file.
//
// The file is outside input like any other: it is read only up to
// kMaxFileBytes and kMaxPrinters entries, and an entry whose name or
// numbers are not what this class writes, or whose correction is out of
// bounds, is ignored. It is written whole into a temporary file and put in
// place only when complete, so a failed write keeps the old file.
//
// Every call reads the file afresh: another window of the program may have
// calibrated a printer meanwhile.
class JLCalibrationStore
{
    Q_DECLARE_TR_FUNCTIONS(JLCalibrationStore)

public:
    // Twice a file of kMaxPrinters entries with ordinary names (some 150
    // bytes each).
    static constexpr qint64 kMaxFileBytes = 64 * 1024;
    // More printers than anyone calibrates; entries past it are ignored.
    static constexpr int kMaxPrinters = 200;
    // A printer name, percent-encoded. CUPS allows 127 bytes; Windows
    // network names run longer, but not this long.
    static constexpr int kMaxEncodedNameBytes = 1024;

    // The store at defaultPath().
    JLCalibrationStore();
    explicit JLCalibrationStore(const QString &path);

    // calibration.ini in the per-user application configuration folder.
    static QString defaultPath();
    const QString &path() const { return m_path; }

    // The stored correction for a printer, if any.
    std::optional<JLPrintCorrection> correction(const QString &printerName) const;
    // Every valid entry, by printer name. problem, when given, says why
    // the file or an entry was left out (the last such reason), or stays
    // null.
    QMap<QString, JLPrintCorrection> corrections(QString *problem = nullptr) const;

    // Stores a printer's correction, replacing the one it had. The file is
    // written anew from its entries, so single entries that were ignored
    // are dropped; a file that could not be read whole is never rewritten.
    // What would not be read back (a name past kMaxEncodedNameBytes, a file
    // past kMaxFileBytes or kMaxPrinters) is refused. False with the reason
    // when the correction is not stored; the file is then unchanged.
    bool setCorrection(const QString &printerName, const JLPrintCorrection &correction, QString *error) const;
    // Forgets a printer's correction.
    bool reset(const QString &printerName, QString *error) const;

private:
    // The entries read; whole is false when the file exists but was not
    // read entirely (too large, not a regular file, unreadable, not an INI
    // file, or more than kMaxPrinters entries).
    QMap<QString, JLPrintCorrection> read(QString *problem, bool *whole) const;
    bool write(const QMap<QString, JLPrintCorrection> &entries, QString *error) const;

    QString m_path;
};
