#include "JLMessageBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>

namespace {

// A break opportunity that draws nothing.
constexpr QChar kZeroWidthSpace(0x200B);

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('.') || c == QLatin1Char('_')
        || c == QLatin1Char('-') || c == QLatin1Char('?') || c == QLatin1Char('&') || c == QLatin1Char('=');
}

QLabel *textLabel(const QMessageBox &box)
{
    return box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
}

} // namespace

JLMessageBox::JLMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                           QWidget *parent)
    : QMessageBox(icon, title, QString(), buttons, parent)
    , m_fullText(text)
{
    // Paths and server answers are shown as they are, never read as markup.
    setTextFormat(Qt::PlainText);
    setText(breakable(text));
}

void JLMessageBox::critical(QWidget *parent, const QString &title, const QString &text)
{
    JLMessageBox box(Critical, title, text, Ok, parent);
    box.exec();
}

void JLMessageBox::information(QWidget *parent, const QString &title, const QString &text)
{
    JLMessageBox box(Information, title, text, Ok, parent);
    box.exec();
}

bool JLMessageBox::question(QWidget *parent, const QString &title, const QString &text)
{
    JLMessageBox box(Question, title, text, Yes | No, parent);
    return box.exec() == Yes;
}

QString JLMessageBox::breakable(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / kLongestUnbrokenRun);
    // Where the current run of characters without a break started, and the
    // last separator in it that may take a break after it.
    int runStart = 0;
    int lastSeparator = -1;
    for (const QChar c : text) {
        result.append(c);
        if (c.isSpace() || c == kZeroWidthSpace) {
            runStart = int(result.size());
            lastSeparator = -1;
            continue;
        }
        if (isSeparator(c))
            lastSeparator = int(result.size());
        if (int(result.size()) - runStart > kLongestUnbrokenRun) {
            // After the last separator, unless that would still leave a
            // run too long; then just before the character that overflowed.
            const bool separatorFits = lastSeparator > runStart && lastSeparator - runStart <= kLongestUnbrokenRun;
            const int at = separatorFits ? lastSeparator : int(result.size()) - 1;
            result.insert(at, kZeroWidthSpace);
            runStart = at + 1;
            lastSeparator = -1;
        }
    }
    return result;
}

void JLMessageBox::showEvent(QShowEvent *event)
{
    // The base class sizes the box for its text first; the limits of the
    // screen are applied to that.
    QMessageBox::showEvent(event);
    fitToScreen();
}

void JLMessageBox::changeEvent(QEvent *event)
{
    // The base class sizes the box anew for another font or style, turning
    // wrapping off for a short text and widening the box for a long one:
    // the limits are applied again. Fitting changes neither, so this runs
    // once per change.
    QMessageBox::changeEvent(event);
    const bool metricsChanged = event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange;
    if (metricsChanged && !m_fitting && isVisible())
        fitToScreen();
}

void JLMessageBox::setMessage(const QString &text)
{
    m_fullText = text;
    setDetailedText(QString());
    setText(breakable(text));
    if (isVisible())
        fitToScreen();
}

QSize JLMessageBox::screenLimit() const
{
    const QRect available = screen() ? screen()->availableGeometry() : QRect(0, 0, 800, 600);
    return QSize(available.width() * kScreenShareNumerator / kScreenShareDenominator,
                 available.height() * kScreenShareNumerator / kScreenShareDenominator);
}

// Sizes the box for its text at a width within the limit and tells whether
// its height stays within it too.
bool JLMessageBox::fits(const QSize &limit)
{
    QLabel *label = textLabel(*this);
    if (label)
        label->setWordWrap(true);
    const int width = qMin(QMessageBox::width(), limit.width());
    layout()->activate();
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->totalMinimumSize().height();
    setFixedSize(width, qMin(height, limit.height()));
    // The base class sizes the box again, its own way, for every layout
    // request; the requests this sizing has just posted are answered by it
    // already. Left queued, they would undo it, and refitting after them
    // would post new ones without end.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    return height <= limit.height();
}

void JLMessageBox::fitToScreen()
{
    const QScopedValueRollback<bool> fitting(m_fitting, true);
    const QSize limit = screenLimit();
    if (fits(limit) || !detailedText().isEmpty())
        return;
    // Too long for the screen: the whole text moves to the details, where it
    // scrolls, and the box keeps its first line. A first line that is itself
    // too long keeps the longest beginning that fits.
    const QString firstLine = m_fullText.section(QLatin1Char('\n'), 0, 0);
    setDetailedText(m_fullText);
    setText(breakable(firstLine));
    if (fits(limit))
        return;
    const QChar ellipsis(0x2026);
    qsizetype shown = 0;
    qsizetype tooLong = firstLine.size();
    while (tooLong - shown > 1) {
        const qsizetype middle = shown + (tooLong - shown) / 2;
        setText(breakable(firstLine.left(middle) + ellipsis));
        if (fits(limit))
            shown = middle;
        else
            tooLong = middle;
    }
    setText(breakable(firstLine.left(shown) + ellipsis));
    fits(limit);
}
