#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <ctime>

// What one measurement took: wall-clock time, processor time of the whole
// process (all its threads; less disturbed than wall-clock time when other
// work shares the cores) and how far the process's resident memory rose
// above what it held at the start, -1 where the system does not tell.
struct JLBenchFigure
{
    double seconds = 0;
    double cpuSeconds = 0;
    qint64 addedPeakKiB = -1;
};

// Times one measurement of a benchmark from its construction. The process's
// peak memory mark is reset first (Linux), so the peak reported belongs to
// this measurement, on top of what the process already held.
class JLBenchStopwatch
{
public:
    JLBenchStopwatch();
    JLBenchFigure stop() const;

    // The process's resident memory now and its peak mark, in KiB; -1 when
    // unknown.
    static qint64 residentKiB();
    static qint64 peakKiB();

private:
    QElapsedTimer m_wall;
    std::clock_t m_cpu;
    qint64 m_startKiB;
};
