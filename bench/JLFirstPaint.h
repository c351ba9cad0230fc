#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QObject>

#include <cstdio>

#include <unistd.h>

// Ends the process at the end of the first paint of a widget that shows
// something: the figure is the time to a picture on the screen.
class JLFirstPaint : public QObject
{
public:
    explicit JLFirstPaint(bool needsItems)
        : m_needsItems(needsItems)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *viewport = qobject_cast<QWidget *>(watched);
        auto *view = viewport ? qobject_cast<QGraphicsView *>(viewport->parentWidget()) : nullptr;
        if (!view || !view->scene() || (m_needsItems && view->scene()->items().isEmpty()))
            return false;
        // Let the paint happen, then leave.
        viewport->removeEventFilter(this);
        QCoreApplication::sendEvent(viewport, event);
        std::fflush(stdout);
        _exit(0);
    }

private:
    bool m_needsItems;
};
