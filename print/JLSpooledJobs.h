#pragma once

#include <QList>
#include <QString>

// This user's jobs waiting at a print queue of the print system (CUPS), so
// that a print job the user cancelled can be taken back. The toolkit hands
// a job to the spooler when its painter ends, whether or not every page was
// painted, and cannot abort it before: the pages painted until Cancel would
// otherwise come out of the printer.
namespace JLSpooledJobs {

// The identifiers of this user's jobs at queue that are not yet completed,
// titled title (any title when it is empty); none when the print system
// cannot be asked.
QList<int> pendingJobs(const QString &queue, const QString &title);

// Cancels these jobs at queue; false when one of them could not be
// cancelled (it may have completed meanwhile).
bool cancel(const QString &queue, const QList<int> &jobs);

} // namespace JLSpooledJobs
