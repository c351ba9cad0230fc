#pragma once

#include <QStringList>

// The fonts labels can use: the ones embedded in the program, the system's,
// the Windows families that this system serves with a metric-compatible
// font, and the label families served by an embedded look-alike. Needs a running Gui application.
class JLApplicationFonts
{
public:
    // Registers every font file below the resource folder, walking its
    // subfolders; files that cannot be registered are skipped.
    static void registerEmbeddedFonts(const QString &resourceFolder = QStringLiteral(":/fonts"));

    // Every family the font database knows, plus each Windows family whose
    // metric-compatible stand-in is installed and each label family the
    // program carries a look-alike of ("Dot Matrix", "Poxel Font", "SF Pro
    // Display"). Label files name "Calibri" and "Arial"; where Carlito and
    // Liberation Sans serve them, a 7.5 pt Calibri label must keep its size
    // rather than be treated as missing and rounded to a whole point.
    static QStringList installedFamilies();
};
