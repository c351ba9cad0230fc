/*
 * Asks the local print system, over its default connection, for the user's unfinished jobs at one
 * queue, optionally only those of one title, and purges a list of job identifiers there;
 * pendingJobs gives the list that cancel takes.
 */
#include "JLSpooledJobs.h"

#include <cups/cups.h>

QList<int> JLSpooledJobs::pendingJobs(const QString &queue, const QString &title)
{
    QList<int> found;
    if (queue.isEmpty())
        return found;
    const QByteArray name = queue.toUtf8();
    cups_job_t *jobs = nullptr;
    // The 1 limits the list to the current user's jobs.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 1, CUPS_WHICHJOBS_ACTIVE);
    for (int i = 0; i < count; ++i) {
        if (title.isEmpty() || QString::fromUtf8(jobs[i].title) == title)
            found.append(jobs[i].id);
    }
    cupsFreeJobs(count, jobs);
    return found;
}

bool JLSpooledJobs::cancel(const QString &queue, const QList<int> &jobs)
{
    const QByteArray name = queue.toUtf8();
    // One failure makes the result false, but the remaining jobs are still cancelled.
    bool all = true;
    for (const int job : jobs) {
        // Purged: nothing of the job stays in the queue's history either.
        if (cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 1) != IPP_STATUS_OK)
            all = false;
    }
    return all;
}
