#pragma once

#include "JLTestSupport.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QProcessEnvironment>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Helpers of the tests that run the program's executables as separate
// processes.
namespace JLTest {

// How a run ended: the exit code, -1 when the program crashed or did not
// finish, and what it wrote.
struct ProgramRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The environment executables run in: this process's own, whose user folders
// isolateUserFolders has pointed into the test's directory, drawing
// offscreen, without any JACKLOOM_ variable of the caller's shell, and with
// keyText as the project key unless it is null.
QProcessEnvironment programEnvironment(const QString &keyText = QString::fromLatin1(kTestKeyText));

// Runs program in environment and waits for it; a run that takes more than
// two minutes is killed. Standard output goes to standardOutputFile when one
// is given.
ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment = programEnvironment(),
                      const QString &standardOutputFile = QString());

// Runs program as runProgram does, under a limit of cpuSeconds of processor
// time and addressSpaceBytes of address space, set in the child before it
// starts: a run beyond either is killed by the system (exit code -1) or
// fails to allocate.
ProgramRun runLimitedProgram(const QString &program, const QStringList &arguments, int cpuSeconds,
                             qint64 addressSpaceBytes, const QProcessEnvironment &environment = programEnvironment());

// In a build with AddressSanitizer, which reserves terabytes of address
// space and runs several times slower, both runners set no address-space
// limit and ten times the processor time.
//
// Runs program as runProgram does on a disk that is full after
// fileSizeBytes: the child may write no file larger, and a write beyond it
// fails (the signal that would end the process is ignored) instead of
// ending it. Also under the limits of runLimitedProgram.
ProgramRun runOnFullDisk(const QString &program, const QStringList &arguments, qint64 fileSizeBytes, int cpuSeconds,
                         qint64 addressSpaceBytes, const QProcessEnvironment &environment = programEnvironment());

// The size of every page of a PDF file in points, as poppler's pdfinfo
// reports them; empty when pdfinfo is missing or cannot read the file.
QList<QSizeF> pdfPageSizes(const QString &file);

// Every page of a PDF file rasterised in grey at dpi by poppler's pdftoppm,
// in page order; empty when pdftoppm is missing or cannot read the file.
QList<QImage> pdfPages(const QString &file, int dpi);

} // namespace JLTest
