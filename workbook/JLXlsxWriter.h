#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>

class QImage;
class QTemporaryDir;
struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// How one sheet cell looks: alignment, font, wrapping, fill and the four
// borders. A plain value, compared and hashed as a whole, so that cells that
// look alike share one format in the workbook.
struct JLXlsxFormat
{
    enum class BorderStyle { None, Thin, Medium, Dashed, Dotted };
    enum Side { Top, Bottom, Left, Right, SideCount };

    struct Border
    {
        BorderStyle style = BorderStyle::None;
        QColor color; // invalid: the spreadsheet's automatic colour
        bool operator==(const Border &other) const { return style == other.style && color == other.color; }
    };

    Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    QString fontFamily; // empty: the spreadsheet's default font
    double fontSize = 0; // points; 0 or less: the default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool textWrap = false;
    QColor fontColor; // invalid: the spreadsheet's automatic colour
    QColor fill; // solid fill; invalid: no fill
    Border borders[SideCount];

    bool operator==(const JLXlsxFormat &other) const;
    bool operator!=(const JLXlsxFormat &other) const { return !(*this == other); }
};

size_t qHash(const JLXlsxFormat &format, size_t seed = 0);

// A workbook being written with libxlsxwriter, offering only what the label
// export needs: add and select sheets, write values, insert pictures, merge
// ranges and save. Rows and columns are 1-based (1, 1 is A1). Every operation
// reports failure instead of leaving a file that a spreadsheet program would
// refuse: overlapping merges and names the spreadsheet rules forbid are
// rejected here. Nothing reaches the target file before save() succeeds, and
// a failed save leaves whatever was there untouched.
class JLXlsxWriter
{
    Q_DECLARE_TR_FUNCTIONS(JLXlsxWriter)

public:
    // Limits of the file format (Excel 2007 and later).
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;
    static constexpr int kMaxSheetNameLength = 31;
    // The most text a cell holds. Spreadsheet programs count characters; the
    // workbook library counts bytes of UTF-8, the stricter of the two.
    static constexpr int kMaxCellTextBytes = 32767;

    explicit JLXlsxWriter(const QString &fileName);
    ~JLXlsxWriter();
    JLXlsxWriter(const JLXlsxWriter &) = delete;
    JLXlsxWriter &operator=(const JLXlsxWriter &) = delete;

    // False when no workbook could be started (no temporary folder); every
    // other operation then fails too.
    bool isOpen() const { return m_workbook != nullptr; }
    QString fileName() const { return m_fileName; }

    // Adds a sheet at the end. Fails for a name the library refuses: empty,
    // too long, with a forbidden character, starting or ending with an
    // apostrophe, or already used (compared without regard to case).
    bool addSheet(const QString &name);
    // Makes the named sheet the one the following calls work on. Does not
    // change which sheet the spreadsheet program shows first.
    bool selectSheet(const QString &name);

    // Writes a text as text and a number or truth value as such; an empty or
    // invalid value gives a blank cell that still carries the format.
    bool write(int row, int column, const QVariant &value, const JLXlsxFormat &format);
    // Places the picture with its top-left corner on the cell's, at
    // sizeOnSheet pixels, or at its own pixel size when that is not valid.
    // False for a null picture.
    bool insertImage(int row, int column, const QImage &image, const QSize &sizeOnSheet = QSize());
    // Merges a range of at least two cells, keeping the value of its top-left
    // cell and giving every cell the format. Fails when the range overlaps an
    // earlier merge of the sheet.
    bool mergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn, const JLXlsxFormat &format);

    // Writes the workbook to the file name given at construction, replacing
    // it only once the new file is complete. A workbook with no sheet gets
    // the library's empty default sheet. Can be called once.
    bool save();

    // Why the last failed operation failed.
    QString errorString() const { return m_error; }

private:
    struct Sheet
    {
        lxw_worksheet *worksheet = nullptr;
        QString name;
        // The merged ranges by row: for each row, the first column of every
        // range crossing it mapped to its last. Ranges never overlap, so a
        // new range is checked against one entry a row, and a sheet of many
        // merges costs what its merged cells do, not every pair of them.
        QHash<int, std::map<int, int>> mergedColumns;
        // Values that merging would otherwise blank: the library writes the
        // range's top-left cell anew.
        QHash<quint64, QVariant> values;
    };

    bool fail(const QString &message);
    bool checkCell(int row, int column);
    bool writeValue(const Sheet &sheet, int row, int column, const QVariant &value, lxw_format *format);
    lxw_format *formatFor(const JLXlsxFormat &format);

    QString m_fileName;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    QByteArray m_tempDirName; // must outlive the workbook, which keeps the pointer
    lxw_workbook *m_workbook = nullptr;
    QList<Sheet> m_sheets;
    int m_current = -1;
    QHash<JLXlsxFormat, lxw_format *> m_formats;
    QString m_error;
};
