/*
 * Keeps one print correction per printer and orientation in an INI file. read loads the file
 * through a size-bounded JLSafeRead, checks each entry and reports through whole whether every
 * entry was taken. correction and corrections only read. setCorrection and reset read the whole
 * map, refuse to rewrite a file that was not read whole, change the map and hand it to write.
 * write renders the map with QSettings in a temporary folder and then writes those bytes to the
 * store's path through JLOutputFile.
 */
#include "JLCalibrationStore.h"

#include "JLOutputFile.h"
#include "JLOwnFiles.h"
#include "JLSafeRead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Used only to name the draft inside the temporary folder; the store itself lives at m_path.
const char kFileName[] = "calibration.ini";
const char kArray[] = "Printers";
const char kName[] = "Name";
const char kScaleX[] = "ScaleX";
const char kScaleY[] = "ScaleY";
// The offsets are stored in millimetres; the scales have no unit.
const char kOffsetX[] = "OffsetXMm";
const char kOffsetY[] = "OffsetYMm";
// Written only for landscape: an entry without it, as every entry was
// before it existed, was measured in portrait.
const char kOrientation[] = "Orientation";
const char kLandscape[] = "Landscape";
const char kPortrait[] = "Portrait";

// Like fail elsewhere: it records text only when a place for it was passed.
void note(QString *problem, const QString &text)
{
    if (problem)
        *problem = text;
}

// A number as this class writes it: plain decimal notation, C locale.
std::optional<double> readNumber(const QSettings &settings, const char *key)
{
    const QVariant value = settings.value(QLatin1String(key));
    // Only text is accepted, which is what INI values read back as.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    bool ok = false;
    // The C locale refuses a comma decimal such as "1,5"; spaces around the number are allowed.
    const double number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return number;
}

// The printer name of an entry: percent-encoded ASCII, decoding to UTF-8.
std::optional<QString> readName(const QSettings &settings)
{
    const QVariant value = settings.value(QLatin1String(kName));
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString encoded = value.toString();
    // The bound is checked on the encoded text, the same limit setCorrection applies before
    // saving.
    if (encoded.isEmpty() || encoded.size() > JLCalibrationStore::kMaxEncodedNameBytes)
        return std::nullopt;
    for (const QChar c : encoded) {
        // Only printable ASCII without space, 0x21 to 0x7e, is accepted; percent-encoding produces
        // nothing else.
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return std::nullopt;
    }
    // For example, "Office%20Laser" decodes to "Office Laser".
    const QByteArray bytes = QByteArray::fromPercentEncoding(encoded.toLatin1());
    const QString name = QString::fromUtf8(bytes);
    // Bytes that are not UTF-8 would come back as another name.
    if (name.isEmpty() || name.toUtf8() != bytes)
        return std::nullopt;
    return name;
}

QString numberText(double value)
{
    // Enough digits that the value read back is the one written.
    return QLocale::c().toString(value, 'g', 17);
}

} // namespace

JLCalibrationStore::JLCalibrationStore()
    : JLCalibrationStore(defaultPath())
{
}

JLCalibrationStore::JLCalibrationStore(const QString &path)
    : m_path(path)
{
}

QString JLCalibrationStore::defaultPath()
{
    return JLOwnFiles::calibrationFile();
}

// Reads the file afresh on each call and drops any problem. Only an exact match of name and
// orientation is returned.
std::optional<JLPrintCorrection> JLCalibrationStore::correction(const QString &printerName,
                                                                QPageLayout::Orientation orientation) const
{
    const QMap<Key, JLPrintCorrection> all = corrections();
    const auto found = all.constFind(Key {printerName, orientation});
    if (found == all.cend())
        return std::nullopt;
    return *found;
}

QMap<JLCalibrationStore::Key, JLPrintCorrection> JLCalibrationStore::corrections(QString *problem) const
{
    // Whether the read was whole does not matter to a caller that only reads.
    bool whole = true;
    return read(problem, &whole);
}

QMap<JLCalibrationStore::Key, JLPrintCorrection> JLCalibrationStore::read(QString *problem, bool *whole) const
{
    QMap<Key, JLPrintCorrection> entries;
    *whole = true;
    if (m_path.isEmpty())
        return entries;
    // Only a regular file, checked on the open descriptor: a FIFO would
    // block the read, a device would never end. No more than the bound is
    // read, whatever size the file claims: it may grow while it is read.
    const JLSafeRead::IniFile ini(m_path, kMaxFileBytes);
    *whole = ini.status() == JLSafeRead::Status::Ok || ini.status() == JLSafeRead::Status::Missing;
    switch (ini.status()) {
    case JLSafeRead::Status::Ok: break;
    case JLSafeRead::Status::Missing: return entries;
    case JLSafeRead::Status::TooLarge:
        note(problem, tr("%1 is larger than %2 bytes; it is not read.").arg(m_path).arg(kMaxFileBytes));
        return entries;
    case JLSafeRead::Status::NotRegular: note(problem, tr("%1 is not a regular file.").arg(m_path)); return entries;
    default: note(problem, tr("%1 cannot be read: %2").arg(m_path, ini.problem())); return entries;
    }
    QSettings &settings = *ini.settings();
    // A parse error still leaves the readable entries in place, but the file is no longer whole,
    // so nothing is written over it.
    if (settings.status() != QSettings::NoError) {
        *whole = false;
        note(problem, tr("%1 is not entirely an INI file; what could be read is used.").arg(m_path));
    }
    const int count = settings.beginReadArray(QLatin1String(kArray));
    // Entries past the limit are left unread, and whole turns false so a later write cannot drop
    // them.
    if (count > kMaxEntries) {
        *whole = false;
        note(problem, tr("%1 lists more than %2 calibrations; the rest are ignored.").arg(m_path).arg(kMaxEntries));
    }
    for (int i = 0; i < std::min(count, kMaxEntries); ++i) {
        settings.setArrayIndex(i);
        const std::optional<QString> name = readName(settings);
        const std::optional<double> values[] = {readNumber(settings, kScaleX), readNumber(settings, kScaleY),
                                                readNumber(settings, kOffsetX), readNumber(settings, kOffsetY)};
        // An entry counts only with a valid name and all four numbers.
        bool complete = name.has_value();
        for (const std::optional<double> &value : values)
            complete = complete && value.has_value();
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        // A missing orientation means portrait; any text other than exactly Landscape or Portrait
        // rejects the entry.
        if (settings.contains(QLatin1String(kOrientation))) {
            const QVariant value = settings.value(QLatin1String(kOrientation));
            const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
            if (text == QLatin1String(kLandscape))
                orientation = QPageLayout::Landscape;
            else if (text != QLatin1String(kPortrait))
                complete = false;
        }
        // A rejected entry does not clear whole, so a later write leaves it out of the file.
        if (!complete) {
            note(problem, tr("Entry %1 of %2 is incomplete or malformed; it is ignored.").arg(i + 1).arg(m_path));
            continue;
        }
        QString why;
        const std::optional<JLPrintCorrection> correction =
            JLPrintCorrection::make(*values[0], *values[1], *values[2], *values[3], &why);
        if (!correction) {
            note(problem, tr("Entry %1 of %2 is ignored: %3").arg(i + 1).arg(m_path, why));
            continue;
        }
        // A name listed twice by hand: the first entry counts.
        const Key key {*name, orientation};
        if (!entries.contains(key))
            entries.insert(key, *correction);
    }
    settings.endArray();
    return entries;
}

bool JLCalibrationStore::setCorrection(const QString &printerName, const JLPrintCorrection &correction, QString *error,
                                       QPageLayout::Orientation orientation) const
{
    // What is saved must be what is read back: a name the reader would
    // ignore is refused now, not saved and then never applied.
    const qsizetype encodedSize = printerName.toUtf8().toPercentEncoding().size();
    if (printerName.isEmpty() || encodedSize > kMaxEncodedNameBytes) {
        note(error, tr("The printer's name is too long to keep a calibration for it."));
        return false;
    }
    QString problem;
    bool whole = true;
    // The whole file is reread, so that entries written by another store since the last read are
    // kept.
    QMap<Key, JLPrintCorrection> entries = read(&problem, &whole);
    if (!whole) {
        note(error, tr("The calibration is not saved, so that %1 is not lost: %2").arg(m_path, problem));
        return false;
    }
    // An existing entry for this printer and orientation is replaced.
    entries.insert(Key {printerName, orientation}, correction);
    // Checked after the insert, so replacing an entry never hits the limit; only a new key beyond
    // the limit does.
    if (entries.size() > kMaxEntries) {
        note(error,
             tr("No more than %1 calibrations can be kept; reset the calibration of a printer you no longer "
                "use.")
                 .arg(kMaxEntries));
        return false;
    }
    return write(entries, error);
}

bool JLCalibrationStore::reset(const QString &printerName, QString *error) const
{
    QString problem;
    bool whole = true;
    QMap<Key, JLPrintCorrection> entries = read(&problem, &whole);
    const Key portrait {printerName, QPageLayout::Portrait};
    const Key landscape {printerName, QPageLayout::Landscape};
    // With nothing to remove, nothing is written, even over a file that was not read whole.
    if (!entries.contains(portrait) && !entries.contains(landscape))
        return true;
    if (!whole) {
        note(error, tr("The calibration is not changed, so that %1 is not lost: %2").arg(m_path, problem));
        return false;
    }
    // Both orientations are forgotten together.
    entries.remove(portrait);
    entries.remove(landscape);
    return write(entries, error);
}

bool JLCalibrationStore::write(const QMap<Key, JLPrintCorrection> &entries, QString *error) const
{
    if (m_path.isEmpty()) {
        note(error, tr("There is no configuration folder to keep the calibration in."));
        return false;
    }
    // QSettings writes its file in place: the text is made in a private
    // file first, then written through the program's safe output.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        note(error, tr("No temporary folder to write the calibration in."));
        return false;
    }
    const QString draftPath = folder.filePath(QLatin1String(kFileName));
    {
        // The draft's scope closes before its file is read below.
        QSettings draft(draftPath, QSettings::IniFormat);
        draft.beginWriteArray(QLatin1String(kArray), int(entries.size()));
        int i = 0;
        // Entries are written in the map's key order and numbered from zero.
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry, ++i) {
            draft.setArrayIndex(i);
            draft.setValue(QLatin1String(kName),
                           QString::fromLatin1(entry.key().printerName.toUtf8().toPercentEncoding()));
            // Portrait is written with no orientation key, which the reader takes as portrait.
            if (entry.key().orientation == QPageLayout::Landscape)
                draft.setValue(QLatin1String(kOrientation), QLatin1String(kLandscape));
            draft.setValue(QLatin1String(kScaleX), numberText(entry->scaleX()));
            draft.setValue(QLatin1String(kScaleY), numberText(entry->scaleY()));
            draft.setValue(QLatin1String(kOffsetX), numberText(entry->offsetXMm()));
            draft.setValue(QLatin1String(kOffsetY), numberText(entry->offsetYMm()));
        }
        draft.endArray();
        // Flushed before the status check, so a failed write is seen here.
        draft.sync();
        if (draft.status() != QSettings::NoError) {
            note(error, tr("The calibration could not be written."));
            return false;
        }
    }
    QFile draftFile(draftPath);
    // An empty store leaves QSettings nothing to write.
    QByteArray bytes;
    if (draftFile.exists()) {
        if (!draftFile.open(QIODevice::ReadOnly)) {
            note(error, tr("The calibration could not be written: %1").arg(draftFile.errorString()));
            return false;
        }
        bytes = draftFile.readAll();
    }

    // A file the reader would not read is not written.
    if (bytes.size() > kMaxFileBytes) {
        note(error,
             tr("The calibrations do not fit in %1 bytes; reset the calibration of a printer you no longer "
                "use.")
                 .arg(kMaxFileBytes));
        return false;
    }
    // Makes the store's parent folder first, since the output is opened at m_path.
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        note(error, tr("The folder of %1 cannot be made.").arg(m_path));
        return false;
    }
    JLOutputFile output(m_path);
    QString reason;
    // A write that fails is remembered by the output and reported by its
    // commit; until then the old file stays as it was.
    bool written = output.open(&reason);
    if (written) {
        output.write(bytes);
        written = output.commit(&reason);
    }
    if (!written)
        note(error, tr("Could not write %1: %2").arg(m_path, reason));
    return written;
}
