#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

// The viewer's own remembered choices (window geometry, display options,
// zoom, last folders, recent projects, the update switch, print settings per
// printer), kept in viewer.ini beside calibration.ini in the per-user
// configuration folder. The editor's settings.xml is never written; this is
// the viewer's file alone.
//
// The file is plain UTF-8 text, one "key=value" a line, values escaped so
// that any text fits on one line. It is outside input like any other file a
// user can place: it is opened without blocking, only as a regular file,
// read up to kMaxFileBytes, and every value is checked when asked for (type,
// range, length); anything that does not pass is answered with the caller's
// default. It is written whole through JLOutputFile, so a failed write keeps
// the old file. QSettings never opens it: QSettings reads a file of any size
// and writes it in place.
class JLViewerSettings
{
    Q_DECLARE_TR_FUNCTIONS(JLViewerSettings)

public:
    // Some fifty short values and ten recent paths need a few kilobytes;
    // a hundred printers' settings some twenty.
    static constexpr qint64 kMaxFileBytes = 256 * 1024;
    // Entries past this many are not read.
    static constexpr int kMaxEntries = 2000;
    // A key is a short name of ours; a value at most a long path or a
    // window's geometry.
    static constexpr int kMaxKeyChars = 200;
    static constexpr int kMaxValueChars = 8 * 1024;

    JLViewerSettings() = default;
    explicit JLViewerSettings(const QString &path);

    // viewer.ini in the per-user application configuration folder; empty
    // when there is none.
    static QString defaultPath();
    const QString &path() const { return m_path; }

    // Reads the file, replacing what was held. A missing file is no
    // problem; any other file that cannot be read leaves every value at its
    // default and says why in problem (when given).
    void load(QString *problem = nullptr);
    // Parses the text of a file: what load() does with the bytes it read.
    void parse(const QByteArray &bytes);
    // The file's text for what is held.
    QByteArray serialized() const;
    // Writes the file whole; false with the reason when it cannot be, the
    // old file then unchanged.
    bool save(QString *error) const;

    bool contains(const QString &key) const { return m_values.contains(key); }
    QString text(const QString &key, const QString &fallback = QString()) const;
    bool boolean(const QString &key, bool fallback) const;
    // A finite number within [minimum, maximum], else the fallback.
    double number(const QString &key, double fallback, double minimum, double maximum) const;
    int integer(const QString &key, int fallback, int minimum, int maximum) const;
    // Bytes kept as Base64 (a window's geometry).
    QByteArray bytes(const QString &key) const;
    // A list kept one item a line, at most maxItems, empty items dropped.
    QStringList list(const QString &key, int maxItems) const;

    void setText(const QString &key, const QString &value);
    void setBoolean(const QString &key, bool value);
    void setNumber(const QString &key, double value);
    void setBytes(const QString &key, const QByteArray &value);
    void setList(const QString &key, const QStringList &items);
    void remove(const QString &key);
    // Every key starting with prefix.
    QStringList keys(const QString &prefix) const;

    static bool isValidKey(const QString &key);

private:
    QString m_path;
    QMap<QString, QString> m_values;
};
