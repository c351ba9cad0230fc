#pragma once

#include "JLJackloomProject.h"
#include "JLTestSupport.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Helpers of the tests of the project model and the layers above it.
namespace JLTest {

// Encrypts plain XML with the test key into dir/name and returns the path.
QString writeProjectFile(const QTemporaryDir &dir, const QString &name, const QByteArray &xml);

// Builds a project straight from plain XML, as the open routine does after
// decryption. errorMessage is null on success.
std::unique_ptr<JLJackloomProject> projectFromXml(const JLApplicationContext &context, const QString &xml,
                                                  QString *errorMessage = nullptr, int *errorLine = nullptr,
                                                  int *errorColumn = nullptr);

} // namespace JLTest
