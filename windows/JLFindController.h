#pragma once

#include "JLDrawOptions.h"
#include "JLFindMatch.h"
#include "JLTextSearch.h"

#include <QList>
#include <QObject>
#include <QRectF>

#include <functional>
#include <memory>

class JLApplicationContext;
class JLGraphicsItemPatchbay;
class JLGraphicsView;
class JLJackloomProject;
class QLabel;
class QLineEdit;
class QWidget;

// The main window's search: the field in the toolbar, its count, the marks
// over every match in the view and the step from match to match. The
// matching itself is JLTextSearch's, over every patchbay of the project with
// the window's display options; a match in a patchbay that is not drawn is
// counted.
//
// Typing only marks the matches and counts them ("12 matches"): the view
// stays where the user left it and nothing is checked. A step (Enter, F3,
// Shift+F3) makes a match current ("1 of 12"), scrolls to it and, when its
// patchbay is unchecked, asks the window to check it; Escape unchecks again
// every patchbay the search checked, so that what is printed and exported
// is what the user chose. F3 after Escape repeats the last search. Owned by
// the window; the widgets and the view are the window's.
class JLFindController : public QObject
{
    Q_OBJECT

public:
    // Draws the patchbay of the given project index, so that a match in it
    // can be shown; the window checks it in its list.
    using PatchbayShower = std::function<void(int projectIndex)>;
    // Unchecks the patchbay of the given project index again.
    using PatchbayHider = std::function<void(int projectIndex)>;

    JLFindController(QWidget *bar, QLineEdit *field, QLabel *count, JLGraphicsView *view, PatchbayShower show,
                     QObject *parent = nullptr);
    void setPatchbayHider(PatchbayHider hide) { m_hide = std::move(hide); }
    ~JLFindController() override;

    // What is searched changed: another project (or a reload of it), or
    // other display options. The current match stays current when its place
    // still matches.
    void setSource(const JLApplicationContext *context, const JLJackloomProject *project, const JLDrawOptions &options);
    // The drawn items changed: the marks follow them.
    void setItems(const QList<JLGraphicsItemPatchbay *> &items);

    const QList<JLFindMatch> &matches() const { return m_matches; }
    int currentIndex() const { return m_current; }
    // Where each match is drawn in the scene; a null rectangle for a match in
    // a patchbay that is not drawn.
    const QList<QRectF> &matchRects() const { return m_rects; }
    bool isActive() const;
    // The project indexes of the patchbays the search checked since it was
    // opened; Escape unchecks them.
    const QList<int> &checkedBySearch() const { return m_checked; }

public slots:
    // Shows the field and puts the cursor into it.
    void open();
    void findNext();
    void findPrevious();
    // Empties the field, which removes the marks, unchecks what the search
    // checked and hides the field.
    void close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    void step(int by);
    // Makes match index current: draws its patchbay, marks and centres it.
    void reach(int index);
    void showCount();
    void updateMarks();

    QWidget *m_bar;
    QLineEdit *m_field;
    QLabel *m_count;
    JLGraphicsView *m_view;
    PatchbayShower m_show;
    PatchbayHider m_hide;

    const JLApplicationContext *m_context = nullptr;
    const JLJackloomProject *m_project = nullptr;
    JLDrawOptions m_options;
    // Built when a text is first looked for, dropped when the source changes.
    std::unique_ptr<JLTextSearch> m_search;
    QList<JLGraphicsItemPatchbay *> m_items;
    QList<JLFindMatch> m_matches;
    QList<QRectF> m_rects;
    int m_current = -1;
    bool m_reaching = false;
    QList<int> m_checked;
    // The text of the search Escape ended, for F3 to take up again.
    QString m_lastText;
};
