#pragma once

#include "JLProgress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

// Shows the user that long work is under way, for as long as it lives: a
// busy cursor at once, and once the work has taken more than a moment a
// progress dialog with Cancel over the window that started it. Cancel
// stops the job through its progress (progress()), which then abandons its
// output.
//
// The jobs draw with QPainter on the window's own scene, which is not safe
// away from the thread that owns the widgets; they run on that thread, and
// the window stays responsive because each report of progress lets the
// event loop run. Until the dialog shows, input is held back (a click must
// not change the scene under the job); once it shows, it is modal to the
// window, so only its Cancel button takes input. The window defers a
// reload while a job runs (see isRunning()).
class JLWorkProgress
{
    Q_DECLARE_TR_FUNCTIONS(JLWorkProgress)

public:
    // The dialog shows once the work has run this long: shorter work only
    // shows the busy cursor.
    static constexpr int kDefaultDialogDelayMs = 500;
    // The event loop runs at most this often while the job reports: often
    // enough to repaint and take a click at once, rarely enough to cost the
    // job nothing worth measuring.
    static constexpr int kEventIntervalMs = 30;

    JLWorkProgress(QWidget *parent, const QString &label);
    ~JLWorkProgress();
    JLWorkProgress(const JLWorkProgress &) = delete;
    JLWorkProgress &operator=(const JLWorkProgress &) = delete;

    JLProgress *progress() { return &m_progress; }
    // Whether the user cancelled the job.
    bool cancelled() const { return m_progress.stopped(); }

    // Whether a job is showing its progress anywhere in the program.
    static bool isRunning() { return s_running > 0; }
    // How long work runs before the dialog shows, and how often the event
    // loop runs; tests set both to 0 to see and cancel every job at once.
    static void setTiming(int dialogDelayMs, int eventIntervalMs)
    {
        s_dialogDelayMs = dialogDelayMs;
        s_eventIntervalMs = eventIntervalMs;
    }

private:
    bool report(qint64 done, qint64 total);

    QPointer<QWidget> m_parent;
    QString m_label;
    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_started;
    QElapsedTimer m_sinceEvents;
    JLProgress m_progress;

    static int s_running;
    static int s_dialogDelayMs;
    static int s_eventIntervalMs;
};
