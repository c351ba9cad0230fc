/*
 * Gives tests project data, either as an encrypted file on disk or as a project built directly
 * from XML.
 */
#include "JLProjectTestSupport.h"

#include "JLProjectFile.h"

#include <QFile>

namespace JLTest {

// Encrypts with the test configuration's project key in both key arguments, and returns an empty
// path when the file cannot be opened.
QString writeProjectFile(const QTemporaryDir &dir, const QString &name, const QByteArray &xml)
{
    const QByteArray key = testConfiguration().projectKey();
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(JLProjectFile::encryptProjectData(xml, key, key));
    return path;
}

std::unique_ptr<JLJackloomProject> projectFromXml(const JLApplicationContext &context, const QString &xml,
                                                  QString *errorMessage, int *errorLine, int *errorColumn)
{
    return std::make_unique<JLJackloomProject>(&context, xml, errorMessage, errorLine, errorColumn);
}

} // namespace JLTest
