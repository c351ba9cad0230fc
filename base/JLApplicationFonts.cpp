#include "JLApplicationFonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>

namespace {

struct FontAlias
{
    const char *family; // as project files name it
    const char *compatible; // the free font that stands in for it
};

// Each pair has identical advance widths, so text set in the stand-in takes
// exactly the room the named family would.
constexpr FontAlias kFontAliases[] = {
    {"Calibri", "Carlito"},
    {"Cambria", "Caladea"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

// Families that label cells name and that no free font reproduces: the
// program embeds a free face of the same character for each (see
// resources/CMakeLists.txt). Their widths differ from the originals, but a
// cell keeps its look and its exact size instead of falling back to a
// plain face rounded to a whole point.
constexpr FontAlias kLookAlikes[] = {
    {"Dot Matrix", "DotGothic16"},
    {"Poxel Font", "MisakiGothic"},
    {"SF Pro Display", "Inter Display"},
};

} // namespace

void JLApplicationFonts::registerEmbeddedFonts(const QString &resourceFolder)
{
    QDirIterator files(resourceFolder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        QFontDatabase::addApplicationFont(files.next());
}

QStringList JLApplicationFonts::installedFamilies()
{
    QStringList families = QFontDatabase::families();
    const auto serve = [&families](const FontAlias &alias) {
        const QString family = QString::fromLatin1(alias.family);
        const QString compatible = QString::fromLatin1(alias.compatible);
        if (families.contains(family) || !families.contains(compatible))
            return;
        // Make the toolkit use the stand-in for the name even where the
        // system's font configuration does not map it.
        QFont::insertSubstitution(family, compatible);
        families.append(family);
    };
    for (const FontAlias &alias : kFontAliases)
        serve(alias);
    for (const FontAlias &alias : kLookAlikes)
        serve(alias);
    return families;
}
