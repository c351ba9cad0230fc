#pragma once

#include "JLPrintCorrection.h"

#include <QCoreApplication>
#include <QMap>
#include <QPageLayout>
#include <QString>

#include <optional>

// The corrections of the user's printers, one per printer name and
// orientation of the paper as fed when it was measured, kept in
// calibration.ini in the per-user application configuration folder: the
// viewer's one settings file of its own (the editor's settings file is
// only ever read). The file is INI through QSettings; each entry names its
// printer percent-encoded, so that any name a system gives a printer is a
// plain ASCII value in the file. A correction holds in the page's axes as
// the paper was fed: one measured on a portrait page does not hold for a
// landscape job, where the printer's axes are the page's turned, so each
// orientation has its own. Entries written before the orientation was
// recorded carry none and count as portrait, the calibration page's
// default.
//
// The file is outside input like any other: it is read only up to
// kMaxFileBytes and kMaxEntries entries, and an entry whose name or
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
    // Twice a file of kMaxEntries entries with ordinary names (some 170
    // bytes each).
    static constexpr qint64 kMaxFileBytes = 64 * 1024;
    // More calibrations than anyone makes, each orientation of a printer
    // counting as one; entries past it are ignored.
    static constexpr int kMaxEntries = 200;
    // A printer name, percent-encoded. CUPS allows 127 bytes; Windows
    // network names run longer, but not this long.
    static constexpr int kMaxEncodedNameBytes = 1024;

    // The store at defaultPath().
    JLCalibrationStore();
    explicit JLCalibrationStore(const QString &path);

    // calibration.ini in the per-user application configuration folder.
    static QString defaultPath();
    const QString &path() const { return m_path; }

    // What an entry is stored under.
    struct Key
    {
        QString printerName;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        bool operator<(const Key &other) const
        {
            return printerName != other.printerName ? printerName < other.printerName : orientation < other.orientation;
        }
        bool operator==(const Key &other) const
        {
            return printerName == other.printerName && orientation == other.orientation;
        }
    };

    // The stored correction for a printer's paper fed in that orientation,
    // if any. None for the other orientation: a correction measured one way
    // would make a job fed the other way worse than none.
    std::optional<JLPrintCorrection> correction(const QString &printerName,
                                                QPageLayout::Orientation orientation = QPageLayout::Portrait) const;
    // Every valid entry. problem, when given, says why the file or an entry
    // was left out (the last such reason), or stays null.
    QMap<Key, JLPrintCorrection> corrections(QString *problem = nullptr) const;

    // Stores a printer's correction for paper fed in that orientation,
    // replacing the one it had. The file is written anew from its entries,
    // so single entries that were ignored are dropped; a file that could
    // not be read whole is never rewritten. What would not be read back (a
    // name past kMaxEncodedNameBytes, a file past kMaxFileBytes or
    // kMaxEntries) is refused. False with the reason when the correction is
    // not stored; the file is then unchanged.
    bool setCorrection(const QString &printerName, const JLPrintCorrection &correction, QString *error,
                       QPageLayout::Orientation orientation = QPageLayout::Portrait) const;
    // Forgets a printer's corrections, in both orientations.
    bool reset(const QString &printerName, QString *error) const;

private:
    // The entries read; whole is false when the file exists but was not
    // read entirely (too large, not a regular file, unreadable, not an INI
    // file, or more than kMaxEntries entries).
    QMap<Key, JLPrintCorrection> read(QString *problem, bool *whole) const;
    bool write(const QMap<Key, JLPrintCorrection> &entries, QString *error) const;

    QString m_path;
};
