#pragma once

class JLJackloomProject;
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

} // namespace JLPatchbayList
