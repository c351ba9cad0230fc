/*
 * Builds a project model from a Jackloom document. load reads the file's bytes. The constructor
 * parses them through a JLProjectReader and passes the metadata's version to that reader before
 * any patchbay is read. It then wraps each patchbay record in a JLPatchbay that this object
 * parents and numbers from 1. Failures come back through out-pointers as a message, line and
 * column, and running out of memory during load becomes an unreadable-file message.
 */
#include "JLJackloomProject.h"

#include "JLPatchbay.h"
#include "JLPatchbayProperties.h"
#include "JLProjectFile.h"
#include "JLProjectReader.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <new>

JLJackloomProject::JLJackloomProject(const JLApplicationContext *context, QByteArray documentUtf8,
                                     QString *errorMessage, int *errorLine, int *errorColumn, QObject *parent)
    : QObject(parent)
    , m_context(context)
{
    QString parseError;
    int line = 0;
    int column = 0;
    m_reader = std::make_unique<JLProjectReader>(context, std::move(documentUtf8), &parseError, &line, &column);
    auto report = [&](const QString &message, int atLine, int atColumn) {
        if (errorMessage)
            *errorMessage = message;
        if (errorLine)
            *errorLine = atLine;
        if (errorColumn)
            *errorColumn = atColumn;
    };
    // Only a null message means success; on failure the object keeps no patchbays.
    if (!parseError.isNull()) {
        report(parseError, line, column);
        return;
    }

    // The format version decides how grids, borders and notes are read, so
    // it is known before the first patchbay.
    readMetadata();
    const QList<JLPatchbayProperties *> records = m_reader->readPatchbays(m_reader->patchbaysElement());
    // A refusal discards every record read so far, so no partial project is built, and its
    // position is reported like a parse error.
    if (m_reader->isRefused()) {
        qDeleteAll(records);
        report(m_reader->refusalMessage(), m_reader->refusalLine(), m_reader->refusalColumn());
        return;
    }
    for (JLPatchbayProperties *record : records)
        addPatchbay(new JLPatchbay(context, record, nullptr));
    // The document and its tree are as large as the file; nothing reads
    // them once the model is built.
    m_reader.reset();
}

JLJackloomProject::~JLJackloomProject()
{
    // Deleting each patchbay removes it from this object's children, so the QObject destructor
    // does not delete it again.
    qDeleteAll(m_patchbays);
    m_patchbays.clear();
}

std::unique_ptr<JLJackloomProject> JLJackloomProject::load(const JLApplicationContext *context, const QString &path,
                                                           QString *errorText, bool *fileUnreadable,
                                                           const std::atomic_bool *cancelled)
{
    const QString headline = QCoreApplication::translate("JLJackloomProject", "Could not open Jackloom file.");
    auto unreadable = [&](const QString &problem) {
        if (fileUnreadable)
            *fileUnreadable = true;
        if (errorText)
            *errorText = problem.isEmpty() ? headline : headline + QLatin1Char('\n') + problem;
        return nullptr;
    };
    // Every allocation on the way is in proportion to the file and bounded,
    // but a file near the size bound can still need more than the system
    // gives: that is a file that cannot be opened, in the window, in the
    // follower's worker and on the command line alike, never an abort. What
    // was allocated is released as the stack unwinds.
    try {
        QString problem;
        QByteArray document = JLProjectFile::readProjectData(path, context, &problem, cancelled);
        // Set false once the bytes are read, so a caller can tell an unreadable file from one
        // whose content failed to parse, which returns null with this still false.
        if (fileUnreadable)
            *fileUnreadable = document.isNull();
        if (document.isNull())
            return unreadable(problem);
        QString message;
        int line = 0;
        int column = 0;
        auto project = std::make_unique<JLJackloomProject>(context, std::move(document), &message, &line, &column);
        // The constructor does not see the flag, so a cancellation during parsing is noticed only
        // here, and the built project is discarded.
        if (cancelled && cancelled->load())
            return unreadable(QCoreApplication::translate("JLJackloomProject", "The reading was cancelled."));
        if (message.isNull())
            return project;
        if (errorText)
            *errorText = headline + QLatin1Char('\n') + QString::number(line) + QLatin1Char(',')
                + QString::number(column) + QStringLiteral(": ") + message;
        return nullptr;
    } catch (const std::bad_alloc &) {
        return unreadable(
            QCoreApplication::translate("JLJackloomProject", "There is not enough memory to read this file."));
    }
}

QVersionNumber JLJackloomProject::versionFromText(const QString &text)
{
    // Takes only the leading dotted number: "2.5.1 beta" gives 2.5.1, while "v2" matches nothing
    // and gives a null version.
    static const QRegularExpression leading(QStringLiteral("^\\d+(\\.\\d+)*"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch())
        return QVersionNumber();
    return QVersionNumber::fromString(match.captured());
}

void JLJackloomProject::readMetadata()
{
    const JLXmlElement system = m_reader->systemElement();
    if (system.isNull())
        return;
    for (JLXmlAttribute attribute = system.firstAttribute(); !attribute.isNull();
         attribute = attribute.nextAttribute()) {
        const QString name = attribute.name();
        const QString value = attribute.value();
        if (name == QLatin1String("Version"))
            m_metadata.version = versionFromText(value);
        else if (name == QLatin1String("SystemName"))
            m_metadata.systemName = value;
        else if (name == QLatin1String("SystemLocation"))
            m_metadata.systemLocation = value;
        else if (name == QLatin1String("ClientName"))
            m_metadata.clientName = value;
        else if (name == QLatin1String("ContactNumber"))
            m_metadata.contactNumber = value;
        else if (name == QLatin1String("ContactEmail"))
            m_metadata.contactEmail = value;
        else if (name == QLatin1String("ContactAddress"))
            m_metadata.contactAddress = value;
        else if (name == QLatin1String("Revision"))
            m_metadata.revision = value;
        else if (name == QLatin1String("Notes"))
            m_metadata.notes = value;
    }
    // A missing Version attribute passes on the default version.
    m_reader->setProjectVersion(m_metadata.version);
}

void JLJackloomProject::addPatchbay(JLPatchbay *patchbay)
{
    // Numbers start at 1 and follow append order, which rowsBefore relies on.
    patchbay->setOrderNumber(int(m_patchbays.size()) + 1);
    m_patchbays.append(patchbay);
    patchbay->setParent(this);
}

int JLJackloomProject::rowsBefore(const JLPatchbay *patchbay) const
{
    int rows = 0;
    for (const JLPatchbay *other : m_patchbays) {
        // With numbers in list order, this sums the rows of every earlier patchbay: the third of
        // three, after ones with 8 and 16 rows, gets 24.
        if (other->orderNumber() >= patchbay->orderNumber())
            break;
        rows += other->properties()->rowsCount;
    }
    return rows;
}
