// Fuzz target for the project readers: the input bytes are taken as the
// decrypted project document (UTF-8) and read into the complete model, nested
// documents included, which is then written out as JSON so that every field
// is visited. Besides the sanitizers' own checks, a few promises of the model
// are checked on every input:
//  - a refused document leaves the project without patchbays;
//  - patchbays are numbered 1 to N in file order;
//  - every grid holds a cell at each position inside rows x cols and none
//    outside;
//  - the JSON dump is well-formed.

#include "JLApplicationContext.h"
#include "JLCellGrid.h"
#include "JLFuzzSetup.h"
#include "JLJackloomProject.h"
#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLProjectJson.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const JLApplicationContext *g_context = nullptr;
bool g_verbose = false;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_reader: %s\n", what);
    std::abort();
}

void checkGrid(const JLCellGrid *grid)
{
    if (!grid)
        fail("a patchbay lacks one of its five grids");
    for (const auto &[r, row] : grid->cells) {
        if (r < 0 || r >= grid->rows)
            fail("a grid holds a cell in a row outside the grid");
        for (const auto &[c, cell] : row) {
            if (c < 0 || c >= grid->cols)
                fail("a grid holds a cell in a column outside the grid");
            if (!cell)
                fail("a grid holds a null cell");
        }
    }
    if (grid->rows <= 0 || grid->cols <= 0)
        return;
    for (int r = 0; r < grid->rows; ++r) {
        for (int c = 0; c < grid->cols; ++c) {
            if (!grid->cell(r, c))
                fail("a position inside a grid has no cell");
        }
    }
}

void readAndCheck(const QString &text)
{
    QString error;
    int line = 0;
    int column = 0;
    const JLJackloomProject project(g_context, text, &error, &line, &column);
    if (g_verbose) {
        if (error.isNull())
            std::fprintf(stderr, "fuzz_reader: read %lld patchbays\n", qlonglong(project.patchbays().size()));
        else
            std::fprintf(stderr, "fuzz_reader: refused at %d,%d: %s\n", line, column, qPrintable(error));
    }
    if (!error.isNull()) {
        if (!project.patchbays().isEmpty())
            fail("a refused document still left patchbays in the project");
        return;
    }
    int number = 0;
    for (const JLPatchbay *patchbay : project.patchbays()) {
        if (!patchbay || !patchbay->properties())
            fail("a patchbay without properties");
        if (patchbay->orderNumber() != ++number)
            fail("patchbays are not numbered 1 to N in file order");
        const JLPatchbayProperties &properties = *patchbay->properties();
        for (const JLCellGrid *grid :
             {properties.labelGrid.get(), properties.topNotes.get(), properties.bottomNotes.get(),
              properties.leftNotes.get(), properties.rightNotes.get()})
            checkGrid(grid);
    }
    const QByteArray json = JLProjectJson::toJson(project);
    QJsonParseError parseError;
    QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        fail("the JSON dump of the model is not well-formed");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_context = JLFuzzSetup::start("fuzz_reader");
    g_verbose = JLFuzzSetup::verbose();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    readAndCheck(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
