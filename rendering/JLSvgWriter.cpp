#include "JLSvgWriter.h"

#include "JLCellDetails.h"
#include "JLCellGrid.h"
#include "JLGraphicsItemPatchbay.h"
#include "JLGridCell.h"
#include "JLOutputLimits.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLProgress.h"
#include "JLSceneRender.h"
#include "JLUnits.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// What the generator writes, in characters, as measured on its output with
// room to spare: a graphics state (a group with pen, brush, transform and
// font) before every element drawn after a change, an element's own
// attributes, a point of a path, a character of a text (escaped, "&quot;"
// at worst) and a byte of a picture (written as PNG in base64).
constexpr qint64 kStateCharacters = 400;
constexpr qint64 kElementCharacters = 200;
constexpr qint64 kPointCharacters = 40;
constexpr qint64 kTextCharacterCharacters = 6;
constexpr qint64 kPictureByteCharacters = 2;

// The paint device of the generator that will write the drawing, with the
// same size and resolution, so that texts are laid out exactly as they will
// be; it only counts what the generator would write for each call.
class SizeEstimate : public QPaintDevice
{
public:
    SizeEstimate(const QSize &size, int dotsPerInch)
        : m_size(size)
        , m_dotsPerInch(dotsPerInch)
    {
    }
    ~SizeEstimate() override = default;

    qint64 characters() const { return m_engine.characters; }
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return qRound(m_size.width() * JLUnits::kMmPerInch / m_dotsPerInch);
        case PdmHeightMM: return qRound(m_size.height() * JLUnits::kMmPerInch / m_dotsPerInch);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return m_dotsPerInch;
        case PdmDepth: return 32;
        case PdmNumColors: return std::numeric_limits<int>::max();
        case PdmDevicePixelRatio: return 1;
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine()
            : QPaintEngine(AllFeatures)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }

        void updateState(const QPaintEngineState &state) override
        {
            m_familyCharacters = state.font().family().size();
            characters += kStateCharacters + m_familyCharacters;
        }
        void drawPath(const QPainterPath &path) override
        {
            characters += kElementCharacters + path.elementCount() * kPointCharacters;
        }
        void drawPolygon(const QPointF *, int pointCount, PolygonDrawMode) override
        {
            characters += kElementCharacters + pointCount * kPointCharacters;
        }
        void drawRects(const QRectF *, int rectCount) override { characters += rectCount * kElementCharacters; }
        void drawEllipse(const QRectF &) override { characters += kElementCharacters; }
        void drawTextItem(const QPointF &, const QTextItem &item) override
        {
            characters += kElementCharacters + m_familyCharacters + item.text().size() * kTextCharacterCharacters;
        }
        void drawPixmap(const QRectF &, const QPixmap &pixmap, const QRectF &) override
        {
            addPicture(pixmap.width(), pixmap.height());
        }
        void drawImage(const QRectF &, const QImage &image, const QRectF &, Qt::ImageConversionFlags) override
        {
            addPicture(image.width(), image.height());
        }

        qint64 characters = 0;

    private:
        // The generator writes the whole picture, whatever part is shown.
        void addPicture(qint64 width, qint64 height)
        {
            characters += kElementCharacters + width * height * 4 * kPictureByteCharacters;
        }

        qint64 m_familyCharacters = 0;
    };

    QSize m_size;
    int m_dotsPerInch;
    mutable Engine m_engine;
};

// Passes the generator's document on to the output a line at a time, putting
// in what the generator cannot write: the root's size in millimetres to the
// precision of the drawing (it works it out from whole pixels and a whole
// resolution) and font-family lists (it writes the family's name alone, as
// given). Every line the generator writes with a font-family attribute holds
// the whole of it: drawn family names are one line without double quotes
// (JLLabelPainter::drawnFont), and texts are escaped.
class SvgRewriter : public QIODevice
{
public:
    SvgRewriter(QIODevice *target, const QByteArray &rootLine)
        : m_target(target)
        , m_rootLine(rootLine)
    {
    }

    // Writes out what is left; false when a line could not be read as
    // expected or the target refused a write.
    bool finish()
    {
        if (!m_line.isEmpty())
            passLine();
        return !m_failed && m_rootWritten;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const char *end = data + size;
        for (const char *p = data; p < end;) {
            const auto *newline = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
            const char *next = newline ? newline + 1 : end;
            m_line.append(p, next - p);
            if (newline)
                passLine();
            p = next;
        }
        return m_failed ? -1 : size;
    }

private:
    void passLine()
    {
        static const QByteArray rootStart = QByteArrayLiteral("<svg width=\"");
        static const QByteArray familyStart = QByteArrayLiteral("font-family=\"");
        if (!m_rootWritten && m_line.startsWith(rootStart)) {
            m_rootWritten = true;
            m_line = m_rootLine;
        }
        QByteArray out;
        qsizetype from = 0;
        for (qsizetype at = m_line.indexOf(familyStart); at >= 0; at = m_line.indexOf(familyStart, from)) {
            const qsizetype valueStart = at + familyStart.size();
            const qsizetype valueEnd = m_line.indexOf('"', valueStart);
            if (valueEnd < 0) {
                m_failed = true;
                break;
            }
            out += QByteArrayView(m_line).sliced(from, valueStart - from);
            out += familyList(m_line.sliced(valueStart, valueEnd - valueStart));
            from = valueEnd;
        }
        if (from > 0) {
            out += QByteArrayView(m_line).sliced(from);
            m_line = out;
        }
        if (!m_failed && m_target->write(m_line) != m_line.size())
            m_failed = true;
        m_line.clear();
    }

    const QByteArray &familyList(const QByteArray &family)
    {
        auto found = m_families.constFind(family);
        if (found == m_families.constEnd())
            found = m_families.insert(family,
                                      JLSvgWriter::fontFamilyList(QString::fromUtf8(family)).toHtmlEscaped().toUtf8());
        return *found;
    }

    QIODevice *m_target;
    QByteArray m_rootLine;
    QByteArray m_line;
    QHash<QByteArray, QByteArray> m_families;
    bool m_rootWritten = false;
    bool m_failed = false;
};

// A family name as CSS writes it in a list: plain words as they are, any
// other name (digits first, punctuation, a generic family's keyword) quoted.
QString cssFamilyName(const QString &name)
{
    static const QRegularExpression plainWords(QStringLiteral("^[A-Za-z][A-Za-z0-9_-]*( [A-Za-z][A-Za-z0-9_-]*)*$"));
    static const QStringList keywords {
        QStringLiteral("serif"),   QStringLiteral("sans-serif"), QStringLiteral("monospace"), QStringLiteral("cursive"),
        QStringLiteral("fantasy"), QStringLiteral("system-ui"),  QStringLiteral("inherit"),   QStringLiteral("initial"),
        QStringLiteral("unset"),   QStringLiteral("default")};
    if (plainWords.match(name).hasMatch() && !keywords.contains(name, Qt::CaseInsensitive))
        return name;
    QString quoted = name;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

QString JLSvgWriter::fontFamilyList(const QString &family)
{
    // What the toolkit draws the family with here: the metric-compatible
    // or look-alike font the program serves it with, or the fallback.
    const QString standIn = QFontInfo(QFont(family)).family();
    QString list = cssFamilyName(family);
    if (!standIn.isEmpty() && standIn.compare(family, Qt::CaseInsensitive) != 0)
        list += QStringLiteral(", ") + cssFamilyName(standIn);
    return list;
}

qint64 JLSvgWriter::estimatedCharacters(QGraphicsScene &scene, const QRectF &sceneRect, double dotsPerInch,
                                        JLProgress *progress, qint64 stopAbove)
{
    // The same size and resolution as the generator's in write().
    const QSize size(int(std::ceil(sceneRect.width())), int(std::ceil(sceneRect.height())));
    SizeEstimate estimate(size, qRound(dotsPerInch));
    // Each item counted is a step of the caller's progress; past the bound
    // the rest need not be counted.
    JLProgress counting([&](qint64, qint64) {
        if (stopAbove >= 0 && estimate.characters() > stopAbove)
            return false;
        return JLProgress::advance(progress);
    });
    QPainter painter(&estimate);
    JLSceneRender::render(painter, scene, QRectF(QPointF(0, 0), sceneRect.size()), sceneRect, &counting);
    painter.end();
    return estimate.characters();
}

qint64 JLSvgWriter::charactersKnownBeforeDrawing(QGraphicsScene &scene, const QRectF &sceneRect)
{
    // What every drawn text costs at least: the state written before it and
    // its element, then its characters.
    const auto textCharacters = [](const JLGridCell *cell) -> qint64 {
        if (!cell || !cell->visible)
            return 0;
        if (cell->bodyType.isPicture()) {
            // The generator writes the picture as decoded, not at the size
            // its file declares; one that was not decoded is not drawn.
            const QSize picture = cell->body.value<QImage>().size();
            return picture.isEmpty()
                ? 0
                : kElementCharacters + qint64(picture.width()) * picture.height() * 4 * kPictureByteCharacters;
        }
        const qsizetype length =
            std::min(cell->body.toString().size(), qsizetype(JLOutputLimits::kMaxDrawnCellCharacters));
        return length > 0 ? kStateCharacters + kElementCharacters + length * kTextCharacterCharacters : 0;
    };
    const auto gridCharacters = [&](const JLCellGrid *grid, int fromRow, int toRow) -> qint64 {
        qint64 characters = 0;
        if (!grid)
            return 0;
        for (auto row = grid->cells.lower_bound(fromRow); row != grid->cells.end() && row->first < toRow; ++row) {
            for (const auto &[column, cell] : row->second)
                characters += textCharacters(cell.get());
        }
        return characters;
    };

    qint64 characters = 0;
    const QList<QGraphicsItem *> items = scene.items(sceneRect, Qt::IntersectsItemBoundingRect);
    for (const QGraphicsItem *sceneItem : items) {
        const auto *item = dynamic_cast<const JLGraphicsItemPatchbay *>(sceneItem);
        if (!item || !item->isVisible() || !item->patchbay() || !item->patchbay()->properties())
            continue;
        const JLPatchbayProperties &p = *item->patchbay()->properties();
        const JLDrawOptions &options = item->options();
        // The label grid has a line more than the strip's text lines a row:
        // the normalling line after each. One strip, or all of them.
        const int gridRowsPerStrip = p.rowSplitInto + 1;
        const int firstRow = options.row >= 0 ? options.row * gridRowsPerStrip : 0;
        const int endRow = options.row >= 0 ? firstRow + gridRowsPerStrip : std::numeric_limits<int>::max();
        characters += gridCharacters(p.labelGrid.get(), firstRow, endRow);
        characters += gridCharacters(p.leftNotes.get(), firstRow, endRow);
        characters += gridCharacters(p.rightNotes.get(), firstRow, endRow);
        if (options.showNotes) {
            characters += gridCharacters(p.topNotes.get(), 0, std::numeric_limits<int>::max());
            characters += gridCharacters(p.bottomNotes.get(), 0, std::numeric_limits<int>::max());
        }
        if (options.showSockets) {
            const qint64 sockets =
                std::count_if(p.cellDetails.cbegin(), p.cellDetails.cend(),
                              [](const JLCellDetails &c) { return c.kind == JLCellDetails::Socket; });
            const qint64 rows = options.row >= 0 ? 1 : std::max(0, p.rowsCount);
            characters += sockets * rows * kElementCharacters;
        }
    }
    return characters;
}

bool JLSvgWriter::write(QGraphicsScene &scene, const QRectF &sceneRect, double dotsPerInch, const QString &title,
                        QIODevice *device, QString *error, JLProgress *progress)
{
    const double width = sceneRect.width();
    const double height = sceneRect.height();
    if (!(width >= 1 && height >= 1))
        return fail(error, tr("There is nothing to export."));
    // The generator's size is in whole pixels.
    constexpr double kMaxSide = std::numeric_limits<int>::max() / 2;
    if (!(width <= kMaxSide && height <= kMaxSide) || !(dotsPerInch >= 1))
        return fail(error, tr("The drawing is too large to export."));
    const QSize size(int(std::ceil(width)), int(std::ceil(height)));
    // Texts are laid out at the device's resolution, which the generator
    // takes in whole dots per inch.
    const int resolution = qRound(dotsPerInch);
    const QRectF target(QPointF(0, 0), sceneRect.size());

    // The generator keeps the document in memory until it is done. What the
    // project says the drawing will hold at least is known at once: a
    // drawing beyond the bound by that count is refused before anything is
    // drawn. Otherwise what it would hold is counted by drawing the scene
    // once without keeping anything, item by item, stopping as soon as the
    // count passes the bound.
    const auto refuse = [error](qint64 estimate) {
        return fail(error,
                    tr("The SVG drawing would hold up to %1 million characters, more than the %2 million an SVG "
                       "export may have. Choose fewer patchbays.")
                        .arg(estimate / 1'000'000)
                        .arg(kMaxEstimatedCharacters / 1'000'000));
    };
    const qint64 known = charactersKnownBeforeDrawing(scene, sceneRect);
    if (known > kMaxEstimatedCharacters)
        return refuse(known);
    const qint64 items = JLSceneRender::itemCount(scene, sceneRect);
    JLProgress::addSteps(progress, 2 * items);
    const qint64 estimate = estimatedCharacters(scene, sceneRect, dotsPerInch, progress, kMaxEstimatedCharacters);
    if (progress && progress->stopped())
        return fail(error, QString());
    if (estimate > kMaxEstimatedCharacters)
        return refuse(estimate);

    // The root says how large the drawing is; its user units are the
    // scene's pixels (the view box), so 1 mm of the file is 1 mm on paper.
    const double pixelsPerMm = JLUnits::drawingPixelsPerMm(dotsPerInch);
    const QByteArray rootLine = QByteArrayLiteral("<svg width=\"") + QByteArray::number(width / pixelsPerMm, 'g', 10)
        + QByteArrayLiteral("mm\" height=\"") + QByteArray::number(height / pixelsPerMm, 'g', 10)
        + QByteArrayLiteral("mm\"\n");
    SvgRewriter rewriter(device, rootLine);
    rewriter.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&rewriter);
        generator.setResolution(resolution);
        generator.setSize(size);
        generator.setViewBox(target);
        // The generator writes both as they are; XML has no place for
        // control characters, which a file name may hold.
        QString plainTitle = title;
        plainTitle.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
        generator.setTitle(plainTitle.toHtmlEscaped());
        // Like every text of an export, the description is not translated: the
        // file reads the same whoever made it.
        generator.setDescription(QStringLiteral("Patchbay labels drawn true to scale"));
        QPainter painter;
        if (!painter.begin(&generator))
            return fail(error, tr("The SVG drawing could not be started."));
        const bool painted = JLSceneRender::render(painter, scene, target, sceneRect, progress);
        painter.end();
        if (!painted)
            return fail(error, QString());
    }
    if (!rewriter.finish())
        return fail(error, tr("The SVG drawing could not be written: the generator's output was not as expected."));
    return true;
}
