#pragma once

#include <QtGlobal>

#include <functional>

// How far a long job has come, and whether it is to go on. The job (an
// export, a print job) says how many steps it has and reports each one; the
// one waiting for it (the window's progress dialog) hears of every report
// and answers false to stop the job. Once stopped, a job stays stopped: it
// abandons its output and ends. The command line runs the same jobs with no
// one listening, and a job without a listener never stops.
class JLProgress
{
public:
    // Told the steps done and the steps known so far; false to stop.
    using Listener = std::function<bool(qint64 done, qint64 total)>;

    JLProgress() = default;
    explicit JLProgress(Listener listener)
        : m_listener(std::move(listener))
    {
    }

    // More work is known to come.
    void addSteps(qint64 steps) { m_total += steps; }
    // steps more are done: false when the job is to stop.
    bool advance(qint64 steps = 1)
    {
        m_done += steps;
        return goOn();
    }
    // Asks whether to go on without a step done, for work whose steps are
    // long: false when the job is to stop.
    bool goOn()
    {
        if (!m_stopped && m_listener && !m_listener(m_done, m_total))
            m_stopped = true;
        return !m_stopped;
    }
    bool stopped() const { return m_stopped; }
    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }

    // For jobs that take an optional progress.
    static bool advance(JLProgress *progress, qint64 steps = 1) { return !progress || progress->advance(steps); }
    static bool goOn(JLProgress *progress) { return !progress || progress->goOn(); }
    static void addSteps(JLProgress *progress, qint64 steps)
    {
        if (progress)
            progress->addSteps(steps);
    }

private:
    Listener m_listener;
    qint64 m_done = 0;
    qint64 m_total = 0;
    bool m_stopped = false;
};
