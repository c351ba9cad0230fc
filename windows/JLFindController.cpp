#include "JLFindController.h"

#include "JLGraphicsItemPatchbay.h"
#include "JLGraphicsView.h"
#include "JLJackloomProject.h"
#include "JLPatchbay.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

JLFindController::JLFindController(QWidget *bar, QLineEdit *field, QLabel *count, JLGraphicsView *view,
                                   PatchbayShower show, QObject *parent)
    : QObject(parent)
    , m_bar(bar)
    , m_field(field)
    , m_count(count)
    , m_view(view)
    , m_show(std::move(show))
{
    connect(m_field, &QLineEdit::textChanged, this, [this] {
        search();
        reach(m_matches.isEmpty() ? -1 : 0);
    });
    m_field->installEventFilter(this);
    showCount();
}

JLFindController::~JLFindController() = default;

bool JLFindController::isActive() const
{
    return !m_field->text().trimmed().isEmpty();
}

void JLFindController::setSource(const JLApplicationContext *context, const JLJackloomProject *project,
                                 const JLDrawOptions &options)
{
    m_context = context;
    m_project = project;
    m_options = options;
    m_search.reset();
    if (m_reaching)
        return;
    const JLFindMatch previous = m_matches.value(m_current);
    search();
    m_current = -1;
    for (int i = 0; i < m_matches.size(); ++i) {
        if (m_matches.at(i).samePlace(previous))
            m_current = i;
    }
    showCount();
}

void JLFindController::setItems(const QList<JLGraphicsItemPatchbay *> &items)
{
    m_items = items;
    updateMarks();
}

void JLFindController::search()
{
    m_matches.clear();
    m_current = -1;
    if (isActive() && m_project) {
        if (!m_search)
            m_search = std::make_unique<JLTextSearch>(m_context, *m_project, m_options);
        m_matches = m_search->find(m_field->text());
    }
    updateMarks();
    showCount();
}

void JLFindController::updateMarks()
{
    m_rects.clear();
    for (const JLFindMatch &match : std::as_const(m_matches)) {
        QRectF rect;
        const JLPatchbay *patchbay = m_project ? m_project->patchbays().value(match.patchbayIndex) : nullptr;
        for (const JLGraphicsItemPatchbay *item : std::as_const(m_items)) {
            if (item->patchbay() == patchbay) {
                const QRectF drawn = item->matchRect(match);
                if (!drawn.isNull())
                    rect = item->mapRectToScene(drawn);
                break;
            }
        }
        m_rects.append(rect);
    }
    QList<QRectF> marks;
    int current = -1;
    for (int i = 0; i < m_rects.size(); ++i) {
        if (m_rects.at(i).isNull())
            continue;
        if (i == m_current)
            current = int(marks.size());
        marks.append(m_rects.at(i));
    }
    m_view->setHighlights(marks, current);
}

void JLFindController::showCount()
{
    const bool none = isActive() && m_matches.isEmpty();
    if (!isActive())
        m_count->clear();
    else if (none)
        m_count->setText(tr("No match"));
    else
        m_count->setText(tr("%1 of %2").arg(m_current + 1).arg(m_matches.size()));
    // The style sheet mutes the count while nothing is found.
    m_count->setProperty("found", !none);
    m_count->style()->unpolish(m_count);
    m_count->style()->polish(m_count);
}

void JLFindController::reach(int index)
{
    m_current = index;
    if (index >= 0 && m_rects.value(index).isNull() && m_show) {
        // The window rebuilds its drawing with the patchbay checked and hands
        // over its items; the matches stay as they are.
        m_reaching = true;
        m_show(m_matches.at(index).patchbayIndex);
        m_reaching = false;
    }
    updateMarks();
    showCount();
    const QRectF rect = m_rects.value(index);
    if (!rect.isNull())
        m_view->centerOn(rect.center());
}

void JLFindController::step(int by)
{
    if (m_matches.isEmpty())
        return;
    const int count = int(m_matches.size());
    const int from = m_current < 0 ? (by > 0 ? -1 : 0) : m_current;
    reach(((from + by) % count + count) % count);
}

void JLFindController::findNext()
{
    step(1);
}

void JLFindController::findPrevious()
{
    step(-1);
}

void JLFindController::open()
{
    m_bar->show();
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

void JLFindController::close()
{
    m_field->clear();
    m_bar->hide();
    m_view->setFocus(Qt::OtherFocusReason);
}

bool JLFindController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier)
                findPrevious();
            else
                findNext();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
