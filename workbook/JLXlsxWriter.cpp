#include "JLXlsxWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

#include "JLOutputFile.h"
#include <QtEndian>

#include <xlsxwriter.h>

#include <cmath>

namespace {

// Spreadsheet programs read "_xHHHH_" in a cell's text as the character
// with that code, a spelling the file format keeps for characters XML
// cannot hold: a label reading "_x0041_" would show as "A". Its underscore
// is written as "_x005F_", the spelling of "_" itself, so that the text
// reads back as it was written.
QByteArray escapedCodeSpellings(const QByteArray &text)
{
    auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    QByteArray result;
    qsizetype copied = 0;
    for (qsizetype at = 0; at + 7 <= text.size(); ++at) {
        if (text[at] != '_' || (text[at + 1] != 'x' && text[at + 1] != 'X') || text[at + 6] != '_'
            || !isHex(text[at + 2]) || !isHex(text[at + 3]) || !isHex(text[at + 4]) || !isHex(text[at + 5]))
            continue;
        result.append(text.constData() + copied, at - copied);
        result.append("_x005F_");
        copied = at + 1;
    }
    if (copied == 0)
        return text;
    result.append(text.constData() + copied, text.size() - copied);
    return result;
}

// The library prints its own complaints on standard error before returning
// the error code this writer reports; the command line promises one line
// there. While it builds the file, standard error goes nowhere.
class QuietStandardError
{
public:
    QuietStandardError()
    {
#ifdef Q_OS_UNIX
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
#endif
    }
    ~QuietStandardError()
    {
#ifdef Q_OS_UNIX
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
#endif
    }
    QuietStandardError(const QuietStandardError &) = delete;
    QuietStandardError &operator=(const QuietStandardError &) = delete;

private:
    int m_saved = -1;
};

QString libraryError(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

bool sameColor(const QColor &a, const QColor &b)
{
    // Spreadsheets know neither alpha nor colour models: two colours that
    // give the same RGB value are the same fill.
    return a.isValid() == b.isValid() && (!a.isValid() || a.rgb() == b.rgb());
}

uint colorKey(const QColor &color)
{
    return color.isValid() ? (color.rgb() & 0xFFFFFFu) : 0x1000000u;
}

lxw_color_t toLibraryColor(const QColor &color)
{
    // The library reads 0 as "no colour set", so black has a code of its own.
    const lxw_color_t rgb = color.rgb() & 0xFFFFFFu;
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb;
}

uint8_t toLibraryBorder(JLXlsxFormat::BorderStyle style)
{
    switch (style) {
    case JLXlsxFormat::BorderStyle::Thin: return LXW_BORDER_THIN;
    case JLXlsxFormat::BorderStyle::Medium: return LXW_BORDER_MEDIUM;
    case JLXlsxFormat::BorderStyle::Dashed: return LXW_BORDER_DASHED;
    case JLXlsxFormat::BorderStyle::Dotted: return LXW_BORDER_DOTTED;
    case JLXlsxFormat::BorderStyle::None: break;
    }
    return LXW_BORDER_NONE;
}

uint8_t horizontalAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignLeft)
        return LXW_ALIGN_LEFT;
    if (alignment & Qt::AlignRight)
        return LXW_ALIGN_RIGHT;
    if (alignment & Qt::AlignHCenter)
        return LXW_ALIGN_CENTER;
    if (alignment & Qt::AlignJustify)
        return LXW_ALIGN_JUSTIFY;
    return LXW_ALIGN_NONE;
}

uint8_t verticalAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignTop)
        return LXW_ALIGN_VERTICAL_TOP;
    if (alignment & Qt::AlignBottom)
        return LXW_ALIGN_VERTICAL_BOTTOM;
    if (alignment & Qt::AlignVCenter)
        return LXW_ALIGN_VERTICAL_CENTER;
    return LXW_ALIGN_NONE;
}

quint64 cellKey(int row, int column)
{
    return (quint64(quint32(row)) << 32) | quint32(column);
}

// PNG bytes of the picture without its resolution chunk. The library shrinks
// or enlarges a picture by 96 over the resolution its file records; without
// one it takes 96, so the picture keeps its pixel size on the sheet.
QByteArray pngAtPixelSize(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    constexpr int kSignatureSize = 8;
    constexpr int kChunkOverhead = 12; // length, type and checksum
    QByteArray result = png.left(kSignatureSize);
    qsizetype offset = kSignatureSize;
    while (offset + kChunkOverhead <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + offset);
        const qsizetype chunkSize = qsizetype(length) + kChunkOverhead;
        if (chunkSize > png.size() - offset)
            return png; // not a layout we understand: keep the file whole
        if (png.mid(offset + 4, 4) != "pHYs")
            result.append(png.constData() + offset, chunkSize);
        offset += chunkSize;
    }
    return result;
}

} // namespace

bool JLXlsxFormat::operator==(const JLXlsxFormat &other) const
{
    if (alignment != other.alignment || fontFamily != other.fontFamily || fontSize != other.fontSize
        || bold != other.bold || italic != other.italic || underline != other.underline || strikeOut != other.strikeOut
        || textWrap != other.textWrap || !sameColor(fontColor, other.fontColor) || !sameColor(fill, other.fill))
        return false;
    for (int side = 0; side < SideCount; ++side) {
        if (borders[side].style != other.borders[side].style
            || !sameColor(borders[side].color, other.borders[side].color))
            return false;
    }
    return true;
}

size_t qHash(const JLXlsxFormat &format, size_t seed)
{
    seed = qHashMulti(seed, int(format.alignment), format.fontFamily, format.fontSize, format.bold, format.italic,
                      format.underline, format.strikeOut, format.textWrap, colorKey(format.fontColor),
                      colorKey(format.fill));
    for (const JLXlsxFormat::Border &border : format.borders)
        seed = qHashMulti(seed, int(border.style), colorKey(border.color));
    return seed;
}

namespace {

// The workbook is built in a folder of its own in the system's temporary
// folder, named with the process that builds it, so that one left behind by
// a run that was killed can be told from one still in use.
const QString kFolderPrefix = QStringLiteral("jackloom-workbook-");

#ifdef Q_OS_UNIX
// What an interrupted run removes on its way out: the workbook being built
// and its folder. Kept as plain bytes, since a signal handler may call
// nothing that allocates; the library's other files are unlinked as soon as
// it makes them.
char s_interruptedFile[4096];
char s_interruptedFolder[4096];
struct sigaction s_previous[3];
const int kCleanedSignals[3] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void removeWorkbookAndExit(int signal)
{
    if (s_interruptedFile[0])
        ::unlink(s_interruptedFile);
    if (s_interruptedFolder[0])
        ::rmdir(s_interruptedFolder);
    // Ends the way the signal would have ended the process.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void watchSignals(const QByteArray &folder, const QByteArray &file)
{
    if (folder.size() >= qsizetype(sizeof s_interruptedFolder) || file.size() >= qsizetype(sizeof s_interruptedFile))
        return;
    std::memcpy(s_interruptedFolder, folder.constData(), size_t(folder.size()) + 1);
    std::memcpy(s_interruptedFile, file.constData(), size_t(file.size()) + 1);
    struct sigaction action = {};
    action.sa_handler = removeWorkbookAndExit;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i) {
        sigaction(kCleanedSignals[i], nullptr, &s_previous[i]);
        // A signal the user's shell made the program ignore stays ignored.
        if (s_previous[i].sa_handler != SIG_IGN)
            sigaction(kCleanedSignals[i], &action, nullptr);
    }
}

void unwatchSignals()
{
    if (!s_interruptedFolder[0])
        return;
    for (int i = 0; i < 3; ++i) {
        if (s_previous[i].sa_handler != SIG_IGN)
            sigaction(kCleanedSignals[i], &s_previous[i], nullptr);
    }
    s_interruptedFile[0] = 0;
    s_interruptedFolder[0] = 0;
}

// Removes the folders of runs that ended without removing theirs.
void removeAbandonedFolders()
{
    const QDir temp = QDir::temp();
    const QStringList folders = temp.entryList({kFolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : folders) {
        bool ok = false;
        const qint64 pid = name.mid(kFolderPrefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == QCoreApplication::applicationPid())
            continue;
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue; // still running, or not ours to judge
        QDir(temp.filePath(name)).removeRecursively();
    }
}
#endif

std::unique_ptr<QTemporaryDir> makeWorkFolder()
{
#ifdef Q_OS_UNIX
    removeAbandonedFolders();
#endif
    return std::make_unique<QTemporaryDir>(QDir::temp().filePath(
        kFolderPrefix + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX")));
}

} // namespace

JLXlsxWriter::JLXlsxWriter(const QString &fileName)
    : m_fileName(fileName)
    , m_tempDir(makeWorkFolder())
{
    if (!m_tempDir->isValid()) {
        fail(tr("Could not create a temporary folder: %1").arg(m_tempDir->errorString()));
        return;
    }
    // The library builds the file and its parts in our own temporary folder,
    // so its failures are ours to report and the target is written in one go.
    m_tempDirName = QFile::encodeName(m_tempDir->path());
    lxw_workbook_options options = {};
    options.tmpdir = m_tempDirName.data();
    const QByteArray built = QFile::encodeName(m_tempDir->filePath(QStringLiteral("workbook.xlsx")));
#ifdef Q_OS_UNIX
    watchSignals(m_tempDirName, built);
#endif
    m_workbook = workbook_new_opt(built.constData(), &options);
    if (!m_workbook)
        fail(tr("Could not start a workbook."));
}

JLXlsxWriter::~JLXlsxWriter()
{
    if (m_workbook)
        lxw_workbook_free(m_workbook); // abandoned: nothing is written
#ifdef Q_OS_UNIX
    unwatchSignals();
#endif
}

bool JLXlsxWriter::fail(const QString &message)
{
    m_error = message;
    return false;
}

bool JLXlsxWriter::addSheet(const QString &name)
{
    if (!m_workbook)
        return fail(tr("The workbook is closed."));
    const QByteArray utf8 = name.toUtf8();
    // Asked first so that a refusal comes back with its reason, and without
    // the library's own warning on standard error.
    const lxw_error refusal = workbook_validate_sheet_name(m_workbook, utf8.constData());
    if (refusal != LXW_NO_ERROR)
        return fail(tr("The sheet name \"%1\" cannot be used: %2").arg(name, libraryError(refusal)));
    lxw_worksheet *worksheet = workbook_add_worksheet(m_workbook, utf8.constData());
    if (!worksheet)
        return fail(tr("Could not add the sheet \"%1\".").arg(name));
    Sheet sheet;
    sheet.worksheet = worksheet;
    sheet.name = name;
    m_sheets.append(sheet);
    return true;
}

bool JLXlsxWriter::selectSheet(const QString &name)
{
    for (int i = 0; i < m_sheets.size(); ++i) {
        // Spreadsheet programs compare sheet names without regard to case.
        if (m_sheets.at(i).name.compare(name, Qt::CaseInsensitive) == 0) {
            m_current = i;
            return true;
        }
    }
    return fail(tr("There is no sheet named \"%1\".").arg(name));
}

bool JLXlsxWriter::checkCell(int row, int column)
{
    if (!m_workbook)
        return fail(tr("The workbook is closed."));
    if (m_current < 0)
        return fail(tr("No sheet is selected."));
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        return fail(tr("Row %1, column %2 lies outside the sheet.").arg(row).arg(column));
    return true;
}

bool JLXlsxWriter::writeValue(const Sheet &sheet, int row, int column, const QVariant &value, lxw_format *format)
{
    const lxw_row_t r = lxw_row_t(row - 1);
    const lxw_col_t c = lxw_col_t(column - 1);
    lxw_error error = LXW_NO_ERROR;
    switch (value.userType()) {
    case QMetaType::UnknownType: error = worksheet_write_blank(sheet.worksheet, r, c, format); break;
    case QMetaType::Bool: error = worksheet_write_boolean(sheet.worksheet, r, c, value.toBool(), format); break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // The file format has no spelling for these; the library would
        // write text that spreadsheet programs refuse.
        if (!std::isfinite(number))
            return fail(tr("%1 cannot be written as a number.").arg(number));
        error = worksheet_write_number(sheet.worksheet, r, c, number, format);
        break;
    }
    default:
        if (!value.canConvert<QString>())
            return fail(tr("A value of type %1 cannot be written into a cell.")
                            .arg(QString::fromLatin1(value.metaType().name())));
        // An empty text gives a blank cell that keeps the format. A text
        // longer than a cell holds is cut, at the start of a character, as
        // a spreadsheet program cuts what is pasted into a cell.
        QByteArray text = value.toString().toUtf8();
        if (text.size() > kMaxCellTextBytes) {
            qsizetype end = kMaxCellTextBytes;
            while (end > 0 && (quint8(text.at(end)) & 0xC0) == 0x80)
                --end;
            text.truncate(end);
        }
        text = escapedCodeSpellings(text);
        error = worksheet_write_string(sheet.worksheet, r, c, text.constData(), format);
        break;
    }
    if (error != LXW_NO_ERROR)
        return fail(libraryError(error));
    return true;
}

bool JLXlsxWriter::write(int row, int column, const QVariant &value, const JLXlsxFormat &format)
{
    if (!checkCell(row, column))
        return false;
    lxw_format *libraryFormat = formatFor(format);
    if (!libraryFormat)
        return false;
    Sheet &sheet = m_sheets[m_current];
    if (!writeValue(sheet, row, column, value, libraryFormat))
        return false;
    const bool empty = !value.isValid() || (value.userType() == QMetaType::QString && value.toString().isEmpty());
    if (empty)
        sheet.values.remove(cellKey(row, column));
    else
        sheet.values.insert(cellKey(row, column), value);
    return true;
}

bool JLXlsxWriter::insertImage(int row, int column, const QImage &image, const QSize &sizeOnSheet)
{
    if (!checkCell(row, column))
        return false;
    if (image.isNull())
        return fail(tr("The picture is empty."));
    const QByteArray png = pngAtPixelSize(image);
    if (png.isEmpty())
        return fail(tr("The picture could not be encoded."));
    lxw_image_options options = {};
    // A picture decoded smaller than it is keeps its own size on the sheet.
    const bool resized = sizeOnSheet.isValid() && !sizeOnSheet.isEmpty();
    options.x_scale = resized ? double(sizeOnSheet.width()) / image.width() : 1.0;
    options.y_scale = resized ? double(sizeOnSheet.height()) / image.height() : 1.0;
    const lxw_error error = worksheet_insert_image_buffer_opt(
        m_sheets[m_current].worksheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
        reinterpret_cast<const unsigned char *>(png.constData()), size_t(png.size()), &options);
    if (error != LXW_NO_ERROR)
        return fail(libraryError(error));
    return true;
}

bool JLXlsxWriter::mergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn, const JLXlsxFormat &format)
{
    if (!checkCell(firstRow, firstColumn) || !checkCell(lastRow, lastColumn))
        return false;
    if (lastRow < firstRow || lastColumn < firstColumn || (lastRow == firstRow && lastColumn == firstColumn))
        return fail(tr("A merged range needs at least two cells."));
    Sheet &sheet = m_sheets[m_current];
    // The library accepts overlapping ranges, but spreadsheet programs then
    // call the file damaged. In each row only the range starting nearest
    // before the new one's end can reach into it.
    for (int row = firstRow; row <= lastRow; ++row) {
        const auto found = sheet.mergedColumns.constFind(row);
        if (found == sheet.mergedColumns.cend())
            continue;
        auto before = found->upper_bound(lastColumn);
        if (before != found->begin() && std::prev(before)->second >= firstColumn)
            return fail(tr("The range overlaps a merged range."));
    }
    lxw_format *libraryFormat = formatFor(format);
    if (!libraryFormat)
        return false;
    const lxw_error error = worksheet_merge_range(sheet.worksheet, lxw_row_t(firstRow - 1), lxw_col_t(firstColumn - 1),
                                                  lxw_row_t(lastRow - 1), lxw_col_t(lastColumn - 1), "", libraryFormat);
    if (error != LXW_NO_ERROR)
        return fail(libraryError(error));
    for (int row = firstRow; row <= lastRow; ++row)
        sheet.mergedColumns[row].emplace(firstColumn, lastColumn);
    // Merging blanks every cell of the range; the top-left one gets its
    // value back.
    const QVariant kept = sheet.values.value(cellKey(firstRow, firstColumn));
    return !kept.isValid() || writeValue(sheet, firstRow, firstColumn, kept, libraryFormat);
}

lxw_format *JLXlsxWriter::formatFor(const JLXlsxFormat &format)
{
    // One library format per distinct look: grids of thousands of cells use
    // a handful of them.
    const auto known = m_formats.constFind(format);
    if (known != m_formats.constEnd())
        return known.value();
    lxw_format *result = workbook_add_format(m_workbook);
    if (!result) {
        fail(tr("Could not create a cell format."));
        return nullptr;
    }
    if (const uint8_t horizontal = horizontalAlignment(format.alignment))
        format_set_align(result, horizontal);
    if (const uint8_t vertical = verticalAlignment(format.alignment))
        format_set_align(result, vertical);
    if (!format.fontFamily.isEmpty())
        format_set_font_name(result, format.fontFamily.toUtf8().constData());
    if (format.fontSize > 0)
        format_set_font_size(result, format.fontSize);
    if (format.bold)
        format_set_bold(result);
    if (format.italic)
        format_set_italic(result);
    if (format.underline)
        format_set_underline(result, LXW_UNDERLINE_SINGLE);
    if (format.strikeOut)
        format_set_font_strikeout(result);
    if (format.textWrap)
        format_set_text_wrap(result);
    if (format.fontColor.isValid())
        format_set_font_color(result, toLibraryColor(format.fontColor));
    if (format.fill.isValid()) {
        format_set_pattern(result, LXW_PATTERN_SOLID);
        format_set_bg_color(result, toLibraryColor(format.fill));
    }
    using Setter = void (*)(lxw_format *, uint8_t);
    using ColorSetter = void (*)(lxw_format *, lxw_color_t);
    static constexpr Setter styleSetters[JLXlsxFormat::SideCount] = {format_set_top, format_set_bottom, format_set_left,
                                                                     format_set_right};
    static constexpr ColorSetter colorSetters[JLXlsxFormat::SideCount] = {
        format_set_top_color, format_set_bottom_color, format_set_left_color, format_set_right_color};
    for (int side = 0; side < JLXlsxFormat::SideCount; ++side) {
        const JLXlsxFormat::Border &border = format.borders[side];
        if (border.style == JLXlsxFormat::BorderStyle::None)
            continue;
        styleSetters[side](result, toLibraryBorder(border.style));
        if (border.color.isValid())
            colorSetters[side](result, toLibraryColor(border.color));
    }
    m_formats.insert(format, result);
    return result;
}

bool JLXlsxWriter::save()
{
    if (!m_workbook)
        return fail(m_error.isEmpty() ? tr("The workbook is closed.") : m_error);
    // Closing writes the file into the temporary folder and frees the
    // workbook whatever the outcome.
    lxw_error error;
    {
        const QuietStandardError quiet;
        error = workbook_close(m_workbook);
    }
    m_workbook = nullptr;
    m_sheets.clear();
    m_current = -1;
    m_formats.clear();
    if (error != LXW_NO_ERROR)
        return fail(tr("Could not build the workbook: %1").arg(libraryError(error)));

    QFile built(m_tempDir->filePath(QStringLiteral("workbook.xlsx")));
    if (!built.open(QIODevice::ReadOnly))
        return fail(tr("Could not read the built workbook: %1").arg(built.errorString()));
    // Written beside the target and renamed over it only when complete, so
    // a failed save never leaves half a workbook or destroys an older one;
    // standard output and devices get it as it is read.
    JLOutputFile target(m_fileName);
    QString reason;
    if (!target.open(&reason))
        return fail(tr("Could not write %1: %2").arg(m_fileName, reason));
    constexpr qint64 kChunkBytes = 1 << 20;
    while (!built.atEnd()) {
        const QByteArray chunk = built.read(kChunkBytes);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size())
            return fail(tr("Could not write %1: %2")
                            .arg(m_fileName, chunk.isEmpty() ? built.errorString() : target.errorString()));
    }
    if (!target.commit(&reason))
        return fail(tr("Could not write %1: %2").arg(m_fileName, reason));
    return true;
}
