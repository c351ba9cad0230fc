/*
 * Keeps the main window's remembered state in the viewer's settings file through JLViewerSettings:
 * the display options, the zoom, the recent projects and the update switch. The display options go
 * through a table of keys and member pointers. The zoom mode is stored by name, and a level is
 * kept only for free zoom. Recent paths are made absolute and cleaned, so two spellings of one
 * file count once. Adding or removing a recent project reads the list back first, so a hand-edited
 * list is tidied on the next change.
 */
#include "JLViewerMemory.h"

#include "JLViewerSettings.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kRecent = QStringLiteral("recent/projects");
const QString kZoomMode = QStringLiteral("zoom/mode");
const QString kZoomLevel = QStringLiteral("zoom/level");
const QString kCheckUpdates = QStringLiteral("updates/checkAtStart");

// The display options by the names the file keeps them under.
struct OptionKey
{
    const char *key;
    // The bool member this key loads and stores, so one loop serves every option in both
    // directions.
    bool JLDrawOptions::*member;
};
const OptionKey kOptions[] = {
    {"options/showTitles", &JLDrawOptions::showTitles},
    {"options/showSockets", &JLDrawOptions::showSockets},
    {"options/showSocketLabels", &JLDrawOptions::showSocketLabels},
    {"options/showNormalling", &JLDrawOptions::showNormalling},
    {"options/showNotes", &JLDrawOptions::showNotes},
    {"options/showBorders", &JLDrawOptions::showBorders},
    {"options/showEmptyFrame", &JLDrawOptions::showEmptyFrame},
};

struct ModeName
{
    JLGraphicsView::ZoomMode mode;
    const char *name;
};
const ModeName kModes[] = {
    {JLGraphicsView::ZoomMode::ActualSize, "actualSize"},
    {JLGraphicsView::ZoomMode::FitWidth, "fitWidth"},
    {JLGraphicsView::ZoomMode::FitAll, "fitAll"},
    {JLGraphicsView::ZoomMode::Free, "free"},
};

// Paths compare as the files they name: "/a/./b.jlx" is "/a/b.jlx".
QString cleaned(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

namespace JLViewerMemory {

void readOptions(const JLViewerSettings &settings, JLDrawOptions *options)
{
    // Each option's current value is the default, so a missing key leaves it as it is.
    for (const OptionKey &option : kOptions)
        options->*option.member = settings.boolean(QLatin1String(option.key), options->*option.member);
}

void writeOptions(JLViewerSettings *settings, const JLDrawOptions &options)
{
    for (const OptionKey &option : kOptions)
        settings->setBoolean(QLatin1String(option.key), options.*option.member);
}

Zoom readZoom(const JLViewerSettings &settings)
{
    Zoom zoom;
    const QString name = settings.text(kZoomMode);
    // A missing or unknown name matches no entry and leaves the default mode, ActualSize.
    for (const ModeName &mode : kModes) {
        if (name == QLatin1String(mode.name))
            zoom.mode = mode.mode;
    }
    // The value number() hands back when no level passes its check.
    const double none = -1;
    const double level = settings.number(kZoomLevel, none, JLGraphicsView::kMinZoom, JLGraphicsView::kMaxZoom);
    // A zoom of the user's own without a level that passes is no zoom to
    // restore: true size, as on a first run.
    if (zoom.mode == JLGraphicsView::ZoomMode::Free && level == none)
        zoom.mode = JLGraphicsView::ZoomMode::ActualSize;
    else if (level != none)
        zoom.level = level;
    return zoom;
}

void writeZoom(JLViewerSettings *settings, const Zoom &zoom)
{
    for (const ModeName &mode : kModes) {
        if (zoom.mode == mode.mode)
            settings->setText(kZoomMode, QLatin1String(mode.name));
    }
    // Only free zoom has a level of its own; for the other modes the key is removed so that no old
    // level is left behind.
    if (zoom.mode == JLGraphicsView::ZoomMode::Free)
        settings->setNumber(kZoomLevel, zoom.level);
    else
        settings->remove(kZoomLevel);
}

QStringList recentProjects(const JLViewerSettings &settings)
{
    QStringList projects;
    for (const QString &path : settings.list(kRecent, kRecentProjects)) {
        // Only absolute paths, once each: the file is ours, but may have
        // been edited by hand.
        if (QDir::isAbsolutePath(path) && !projects.contains(cleaned(path)))
            projects.append(cleaned(path));
    }
    return projects;
}

void addRecentProject(JLViewerSettings *settings, const QString &path)
{
    if (path.isEmpty())
        return;
    QStringList projects = recentProjects(*settings);
    const QString file = cleaned(path);
    // For example, adding "/c.jlx" to ["/a.jlx", "/c.jlx"] gives ["/c.jlx", "/a.jlx"]; mid() then
    // drops anything past the tenth entry.
    projects.removeAll(file);
    projects.prepend(file);
    settings->setList(kRecent, projects.mid(0, kRecentProjects));
}

void removeRecentProject(JLViewerSettings *settings, const QString &path)
{
    QStringList projects = recentProjects(*settings);
    // The path is cleaned the same way, so removing "/a/./b.jlx" takes out "/a/b.jlx".
    projects.removeAll(cleaned(path));
    settings->setList(kRecent, projects);
}

bool checkUpdatesAtStart(const JLViewerSettings &settings)
{
    // With no key stored the answer is true, so the check runs until the user turns it off.
    return settings.boolean(kCheckUpdates, true);
}

void setCheckUpdatesAtStart(JLViewerSettings *settings, bool check)
{
    settings->setBoolean(kCheckUpdates, check);
}

} // namespace JLViewerMemory
