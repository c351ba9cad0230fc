#pragma once

#include "JLApplicationContext.h"
#include "JLConfiguration.h"

#include <QByteArray>
#include <QMarginsF>
#include <QString>
#include <QTemporaryDir>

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

} // namespace JLTest
