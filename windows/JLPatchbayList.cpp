#include "JLPatchbayList.h"

#include "JLJackloomProject.h"
#include "JLPatchbay.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace JLPatchbayList {

void fill(QListWidget *list, const JLJackloomProject *project)
{
    const QSignalBlocker blocker(list);
    list->clear();
    if (!project)
        return;
    const QList<JLPatchbay *> patchbays = project->patchbays();
    for (int i = 0; i < patchbays.size(); ++i) {
        auto *entry = new QListWidgetItem(
            QStringLiteral("%1 - %2").arg(patchbays.at(i)->orderNumber()).arg(patchbays.at(i)->name()), list);
        entry->setData(Qt::UserRole, i);
        // A long name is cut at the list's edge; the tooltip shows it whole.
        entry->setToolTip(entry->text());
        entry->setFlags((entry->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        entry->setCheckState(Qt::Checked);
    }
}

int projectIndex(const QListWidgetItem *entry)
{
    return entry->data(Qt::UserRole).toInt();
}

} // namespace JLPatchbayList
