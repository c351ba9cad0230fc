/*
 * Fills a list widget with a project's patchbays and maps between list entries, project indexes
 * and identities that outlast a reload. fill stores each entry's project index under Qt::UserRole,
 * and projectIndex reads it back. identities builds one key per patchbay from four of its
 * properties plus a count of earlier equal keys. indexesOf rebuilds those keys for a project read
 * again and returns the positions whose keys were asked for.
 */
#include "JLPatchbayList.h"

#include "JLJackloomProject.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"

#include <QHash>
#include <QListWidget>
#include <QSet>
#include <QSignalBlocker>

namespace JLPatchbayList {

void fill(QListWidget *list, const JLJackloomProject *project)
{
    // The blocker lasts until the function returns, so neither clear nor the new entries' check
    // states reach connected slots.
    const QSignalBlocker blocker(list);
    list->clear();
    if (!project)
        return;
    const QList<JLPatchbay *> patchbays = project->patchbays();
    for (int i = 0; i < patchbays.size(); ++i) {
        auto *entry = new QListWidgetItem(
            QStringLiteral("%1 - %2").arg(patchbays.at(i)->orderNumber()).arg(patchbays.at(i)->name()), list);
        // The position in patchbays is stored, so projectIndex only names the right patchbay while
        // the list matches the project it was filled from.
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

QList<QString> JLPatchbayList::identities(const QList<JLPatchbay *> &patchbays)
{
    QList<QString> result;
    QHash<QString, int> seen;
    for (const JLPatchbay *patchbay : patchbays) {
        const JLPatchbayProperties *properties = patchbay->properties();
        // A separator no text of a file holds keeps "a" + "bc" from
        // meeting "ab" + "c".
        const QChar separator(0x1F);
        QString key = properties->name + separator + properties->rackName + separator + properties->make + separator
            + properties->model;
        // Example: two patchbays with equal name, rack, make and model get keys ending in 0 and 1,
        // so each is matched apart after a reload.
        const int occurrence = seen.value(key, 0);
        seen.insert(key, occurrence + 1);
        result.append(key + separator + QString::number(occurrence));
    }
    return result;
}

QList<int> JLPatchbayList::indexesOf(const QList<QString> &wanted, const QList<JLPatchbay *> &patchbays)
{
    QList<int> indexes;
    // A set gives each lookup constant time; an identity repeated in wanted counts once.
    const QSet<QString> lookedFor(wanted.cbegin(), wanted.cend());
    const QList<QString> found = identities(patchbays);
    for (int i = 0; i < found.size(); ++i) {
        if (lookedFor.contains(found.at(i)))
            indexes.append(i);
    }
    return indexes;
}
