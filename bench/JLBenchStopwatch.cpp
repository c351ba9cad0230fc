#include "JLBenchStopwatch.h"

#include <QFile>

namespace {

qint64 statusField(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Writing 5 to clear_refs sets the peak mark back to the present resident
// size, so that one process can measure several steps one after the other.
void resetPeakMark()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

} // namespace

JLBenchStopwatch::JLBenchStopwatch()
{
    resetPeakMark();
    m_startKiB = residentKiB();
    m_cpu = std::clock();
    m_wall.start();
}

JLBenchFigure JLBenchStopwatch::stop() const
{
    JLBenchFigure figure;
    figure.seconds = double(m_wall.nsecsElapsed()) / 1e9;
    figure.cpuSeconds = double(std::clock() - m_cpu) / CLOCKS_PER_SEC;
    const qint64 peak = peakKiB();
    if (peak >= 0 && m_startKiB >= 0)
        figure.addedPeakKiB = qMax<qint64>(0, peak - m_startKiB);
    return figure;
}

qint64 JLBenchStopwatch::residentKiB()
{
    return statusField("VmRSS");
}

qint64 JLBenchStopwatch::peakKiB()
{
    return statusField("VmHWM");
}
