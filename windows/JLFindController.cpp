/*
 * Runs the window's search. Each change of the field's text reruns JLTextSearch and rebuilds
 * m_matches. updateMarks turns each match into a scene rectangle through the drawn patchbay items
 * and passes the drawn ones to the view, and showCount writes the count label. A step goes through
 * reach, which may call m_show to draw an undrawn patchbay. setSource returns early while
 * m_reaching is set, so a rebuild triggered from there keeps the match list. m_checked records the
 * patchbays checked that way so that close can pass them to m_hide.
 */
#include "JLFindController.h"

#include "JLGraphicsItemPatchbay.h"
#include "JLGraphicsView.h"
#include "JLJackloomProject.h"
#include "JLPatchbay.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <utility>

JLFindController::JLFindController(QWidget *bar, QLineEdit *field, QLabel *count, JLGraphicsView *view,
                                   PatchbayShower show, QObject *parent)
    : QObject(parent)
    , m_bar(bar)
    , m_field(field)
    , m_count(count)
    , m_view(view)
    , m_show(std::move(show))
{
    // Typing marks and counts; only a step moves the view or checks a
    // patchbay.
    connect(m_field, &QLineEdit::textChanged, this, &JLFindController::search);
    // The filter sees Enter and Escape before the line edit does; see eventFilter.
    m_field->installEventFilter(this);
    // With the field still empty this leaves the label blank and sets the "found" property once.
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
    // Another project's indexes mean other patchbays.
    if (project != m_project)
        m_checked.clear();
    m_project = project;
    m_options = options;
    // The cached search was built for the old context, project and options, so search() rebuilds
    // it on its next run.
    m_search.reset();
    // While reach is drawing a patchbay, recomputing would reset m_current and lose the match
    // being reached.
    if (m_reaching)
        return;
    // value() gives a default match when nothing is current (-1). The loop below then finds
    // whether the same place still matches, and the last such match becomes current.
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
        // Built lazily, so typing into an empty project costs nothing until a project is set.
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
        // value() gives null for an index the project lacks, and null matches no drawn item.
        const JLPatchbay *patchbay = m_project ? m_project->patchbays().value(match.patchbayIndex) : nullptr;
        for (const JLGraphicsItemPatchbay *item : std::as_const(m_items)) {
            if (item->patchbay() == patchbay) {
                const QRectF drawn = item->matchRect(match);
                // A null rect from the item means it does not show this match, so the match keeps
                // a null scene rectangle and gets no mark.
                if (!drawn.isNull())
                    rect = item->mapRectToScene(drawn);
                // Only the first item drawing this patchbay is used.
                break;
            }
        }
        // One entry per match, null or not, so m_rects stays index-aligned with m_matches.
        m_rects.append(rect);
    }
    QList<QRectF> marks;
    int current = -1;
    // The view gets only the drawn rectangles, so the current index is remapped. With rects [null,
    // A, B] and m_current 2, the marks are [A, B] and current is 1.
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
    // "none" means active with zero matches; an inactive field counts as found, so the label is
    // not muted while empty.
    const bool none = isActive() && m_matches.isEmpty();
    const int total = int(m_matches.size());
    if (!isActive())
        m_count->clear();
    else if (none)
        m_count->setText(tr("No match"));
    else if (m_current < 0)
        m_count->setText(tr("%Ln match(es)", nullptr, total));
    else
        m_count->setText(tr("%L1 of %L2").arg(m_current + 1).arg(total));
    // The style sheet mutes the count while nothing is found.
    m_count->setProperty("found", !none);
    // Unpolish then polish makes the [found="false"] style sheet selector see the new property
    // value.
    m_count->style()->unpolish(m_count);
    m_count->style()->polish(m_count);
}

void JLFindController::reach(int index)
{
    m_current = index;
    // Only a match without a drawn rectangle, one in a patchbay not on screen, needs the window to
    // draw it first.
    if (index >= 0 && m_rects.value(index).isNull() && m_show) {
        // The window rebuilds its drawing with the patchbay checked and hands
        // over its items; the matches stay as they are.
        const int patchbay = m_matches.at(index).patchbayIndex;
        m_reaching = true;
        m_show(patchbay);
        m_reaching = false;
        // Kept free of duplicates, so close hides each patchbay once.
        if (!m_checked.contains(patchbay))
            m_checked.append(patchbay);
    }
    // The window has passed its new items through setItems, so the rectangles are recomputed here
    // before centring.
    updateMarks();
    showCount();
    // value() gives a null rectangle for index -1, and then the view is not moved.
    const QRectF rect = m_rects.value(index);
    if (!rect.isNull())
        m_view->centerOn(rect.center());
}

void JLFindController::step(int by)
{
    // F3 after Escape takes the last search up again where it started.
    if (!isActive() && !m_lastText.isEmpty()) {
        // setText emits textChanged, which runs search(), so m_matches is filled before the check
        // below.
        m_bar->show();
        m_field->setText(m_lastText);
    }
    if (m_matches.isEmpty())
        return;
    const int count = int(m_matches.size());
    // With nothing current, a forward step lands on 0 and a backward step on the last match. With
    // 5 matches and by -1, from 0 gives ((-1 % 5) + 5) % 5 = 4. The double modulo keeps C++'s
    // negative remainder in range.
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
    // Only a non-blank search is remembered, so Escape on an empty field keeps the earlier text
    // for F3.
    if (isActive())
        m_lastText = m_field->text();
    // Clearing emits textChanged, so search() empties the matches, the marks and the count.
    m_field->clear();
    m_bar->hide();
    // What the search checked to show its matches was not the user's choice.
    const QList<int> checked = std::exchange(m_checked, {});
    if (m_hide) {
        for (int patchbay : checked)
            m_hide(patchbay);
    }
    // Focus goes back to the view so that its keys work again once the field is hidden.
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
            // The key is consumed, so the line edit does not also handle Enter.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
