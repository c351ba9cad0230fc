#pragma once

#include "JLDrawOptions.h"
#include "JLGraphicsView.h"

#include <QString>
#include <QStringList>

class JLViewerSettings;

// What the main window remembers between runs, and under which keys of the
// viewer's own settings file: the display options, the zoom, the recent
// projects and the start-up update switch. Each value read back passes its
// check or is the default the window has without a settings file.
namespace JLViewerMemory {

// The viewer's own list of recent projects holds this many, newest first.
constexpr int kRecentProjects = 10;
// The zoom of the user's own is kept within the view's limits.
struct Zoom
{
    JLGraphicsView::ZoomMode mode = JLGraphicsView::ZoomMode::ActualSize;
    double level = 1.0;
};

void readOptions(const JLViewerSettings &settings, JLDrawOptions *options);
void writeOptions(JLViewerSettings *settings, const JLDrawOptions &options);

Zoom readZoom(const JLViewerSettings &settings);
void writeZoom(JLViewerSettings *settings, const Zoom &zoom);

// The recent projects, newest first, at most kRecentProjects.
QStringList recentProjects(const JLViewerSettings &settings);
// Puts path first in the recent projects, once.
void addRecentProject(JLViewerSettings *settings, const QString &path);
void removeRecentProject(JLViewerSettings *settings, const QString &path);

// Whether the window asks for a newer version when it starts: on unless
// the user switched it off.
bool checkUpdatesAtStart(const JLViewerSettings &settings);
void setCheckUpdatesAtStart(JLViewerSettings *settings, bool check);

} // namespace JLViewerMemory
