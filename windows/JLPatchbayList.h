#pragma once

#include <QList>
#include <QString>

class JLJackloomProject;
class JLPatchbay;
class QListWidget;
class QListWidgetItem;

// The patchbay list of the main window and of the print dialog: one
// checkable entry per patchbay, "order number - name", in project order.
namespace JLPatchbayList {

// Fills list for project (empty without one), every entry checked and
// carrying its whole text as a tooltip, without the list's signals: filling must not rebuild a drawing once per entry.
void fill(QListWidget *list, const JLJackloomProject *project);

// The index in the project's patchbays that an entry stands for.
int projectIndex(const QListWidgetItem *entry);

// What names a patchbay across a reload of its project: its name, rack,
// make and model, and where several patchbays share all four, which of them
// it is counted in project order. Its order number does not: a patchbay
// inserted before it by the editor renumbers it.
QList<QString> identities(const QList<JLPatchbay *> &patchbays);

// The project indexes in the patchbays read again that stand for the given
// identities.
QList<int> indexesOf(const QList<QString> &wanted, const QList<JLPatchbay *> &patchbays);

} // namespace JLPatchbayList
