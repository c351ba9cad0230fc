#pragma once

#include "JLTestSupport.h"

#include <QByteArray>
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

// The size of every page of a PDF file in points, as poppler's pdfinfo
// reports them; empty when pdfinfo is missing or cannot read the file.
QList<QSizeF> pdfPageSizes(const QString &file);

} // namespace JLTest
