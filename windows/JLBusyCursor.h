#pragma once

#include <QCursor>
#include <QGuiApplication>

// The busy cursor over every window of the program while it lives: for work
// that takes more than a moment but has no steps to show (reading a
// project, building a large drawing). Work with steps shows a progress
// dialog as well (JLWorkProgress).
class JLBusyCursor
{
public:
    JLBusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~JLBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    JLBusyCursor(const JLBusyCursor &) = delete;
    JLBusyCursor &operator=(const JLBusyCursor &) = delete;
};
