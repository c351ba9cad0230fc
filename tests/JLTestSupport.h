#pragma once

#include "JLApplicationContext.h"
#include "JLConfiguration.h"

#include <QByteArray>
#include <QMarginsF>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Shared helpers of the test programs. Tests use a key of their own, never the
// shipped one, and keep every user folder inside a temporary directory.
namespace JLTest {

// The key text every fixture is encrypted with.
inline constexpr char kTestKeyText[] = "TestKey9";

// Points HOME and the XDG folders into dir, so no test reads or writes the
// real user's settings. Call before creating a context.
void isolateUserFolders(const QTemporaryDir &dir);

// A configuration holding only the test key.
JLConfiguration testConfiguration();

// A context with the test key whose font list holds every installed family
// (with metric-compatible aliases), as the program's start-up leaves it.
std::unique_ptr<JLApplicationContext> makeContext();

// XML of a project of the given version ("" for none) holding the given
// "Patchbay" elements.
QString projectXml(const QString &version, const QString &patchbays);

// Escapes text for use as the content of an XML element: nested documents are
// stored this way inside project files.
QString escaped(const QString &text);

// Margins as text to two decimals, the margin boxes' precision, so that a
// difference names the side.
QString marginsText(const QMarginsF &margins);

// Runs read `rounds` times on another thread while this one keeps renaming
// a FIFO and a regular file holding regularBytes into place at path, the
// way a hostile program would exploit a reader that checks a path and then
// opens it. Returns how many reads blocked: a read that makes no progress
// for a second is taken to wait in the FIFO's open and is released by
// opening the FIFO for writing, so that the test ends either way. Nothing
// is left at path afterwards.
int readsBlockedByFifoRenames(const QString &path, const QByteArray &regularBytes, const std::function<void()> &read,
                              int rounds);

} // namespace JLTest
