#pragma once

#include "JLProjectMetadata.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class JLApplicationContext;
class JLPatchbay;
class JLProjectReader;

// An open project: its metadata and its patchbays, numbered 1 to N in file
// order. Complete when the constructor returns and never changed afterwards;
// the patchbays are its children.
class JLJackloomProject : public QObject
{
    Q_OBJECT

public:
    // Parses the decrypted document and reads everything in it. On failure
    // the error message is set (it stays a null text on success), the
    // position points at the fault, and the project holds nothing.
    JLJackloomProject(const JLApplicationContext *context, QByteArray documentUtf8, QString *errorMessage,
                      int *errorLine, int *errorColumn, QObject *parent = nullptr);
    JLJackloomProject(const JLApplicationContext *context, const QString &documentText, QString *errorMessage,
                      int *errorLine, int *errorColumn, QObject *parent = nullptr)
        : JLJackloomProject(context, documentText.toUtf8(), errorMessage, errorLine, errorColumn, parent)
    {
    }
    ~JLJackloomProject() override;

    // Reads, decrypts and builds the project at path. On failure returns null
    // and sets errorText to the sentence the user is shown, and fileUnreadable
    // to whether the file itself could not be read (as opposed to read but
    // not understood). Memory running out anywhere on the way is such a
    // failure too, never an abort. When cancelled is given and becomes
    // true, the read stops soon and fails.
    static std::unique_ptr<JLJackloomProject> load(const JLApplicationContext *context, const QString &path,
                                                   QString *errorText, bool *fileUnreadable = nullptr,
                                                   const std::atomic_bool *cancelled = nullptr);

    const JLProjectMetadata &metadata() const { return m_metadata; }
    QList<JLPatchbay *> patchbays() const { return m_patchbays; }
    // Socket rows of the patchbays before this one, for row lettering that
    // runs on across the project.
    int rowsBefore(const JLPatchbay *patchbay) const;

    // "Version" attribute text as a version: its leading dotted numbers.
    static QVersionNumber versionFromText(const QString &text);

private:
    void readMetadata();
    void addPatchbay(JLPatchbay *patchbay);

    const JLApplicationContext *m_context;
    std::unique_ptr<JLProjectReader> m_reader;
    JLProjectMetadata m_metadata;
    QList<JLPatchbay *> m_patchbays;
};
