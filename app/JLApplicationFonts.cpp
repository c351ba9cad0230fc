#include "JLApplicationFonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>

namespace {

struct MetricAlias
{
    const char *family;     // as project files name it
    const char *compatible; // a free font with the same metrics
};

// Each pair has identical advance widths, so text set in the stand-in takes
// exactly the room the named family would.
constexpr MetricAlias kMetricAliases[] = {
    {"Calibri", "Carlito"},
    {"Cambria", "Caladea"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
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
    for (const MetricAlias &alias : kMetricAliases) {
        const QString family = QString::fromLatin1(alias.family);
        const QString compatible = QString::fromLatin1(alias.compatible);
        if (families.contains(family) || !families.contains(compatible))
            continue;
        // Make the toolkit use the stand-in for the name even where the
        // system's font configuration does not map it.
        QFont::insertSubstitution(family, compatible);
        families.append(family);
    }
    return families;
}
