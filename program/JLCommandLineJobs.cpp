#include "JLCommandLineJobs.h"

#include "JLApplicationContext.h"
#include "JLApplicationFonts.h"
#include "JLCalibrationPage.h"
#include "JLCalibrationStore.h"
#include "JLExcelExporter.h"
#include "JLJackloomProject.h"
#include "JLJsonWriter.h"
#include "JLOutputFile.h"
#include "JLOwnFiles.h"
#include "JLPageLayoutEngine.h"
#include "JLPatchbay.h"
#include "JLPrintJob.h"
#include "JLPrintOptions.h"
#include "JLPrintTarget.h"
#include "JLProjectJson.h"
#include "JLSceneComposer.h"
#include "JLSceneExporter.h"
#include "JLTextSearch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kHeadlessDotsPerInch = 96.0;

QString tr(const char *text)
{
    return QCoreApplication::translate("JLCommandLineJobs", text);
}

void printError(const QString &text)
{
    // One line on standard error: the sentence, then the detail.
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "jackloom-viewer: %s\n", qPrintable(line));
}

} // namespace

JLCommandLineJobs::JLCommandLineJobs(const JLCommandLine::Request &request, JLApplicationContext &context)
    : m_request(request)
    , m_context(context)
{
}

QString JLCommandLineJobs::outputRefusal(const QString &output, const QString &project, const QString &settingsFile)
{
    // A name the file system cannot be given as typed would be written
    // under another one.
    if (QFile::decodeName(QFile::encodeName(output)) != output)
        return tr("The output name %1 cannot be represented in this system's file names.").arg(output);
    if (output == QLatin1String("-"))
        return QString();
    // The project under any name, the editor's settings file and the
    // viewer's own files.
    const QString own = JLOwnFiles::outputRefusal(output, project, settingsFile);
    if (!own.isEmpty())
        return own;
    // The viewer never writes project files, whatever their name.
    const QFileInfo info(output);
    if (info.exists() && info.suffix().compare(QLatin1String("jlx"), Qt::CaseInsensitive) == 0)
        return tr("The output %1 is a project file; the viewer never overwrites one.").arg(output);
    return QString();
}

int JLCommandLineJobs::run()
{
    // A printer is no file of ours to protect.
    const QString refusal = m_request.mode == JLCommandLine::PrintQueue
        ? QString()
        : outputRefusal(m_request.outputPath, m_request.projectPath, m_context.settingsFilePath());
    if (!refusal.isEmpty()) {
        printError(refusal);
        return JLCommandLine::BadUsage;
    }
    JLApplicationFonts::registerEmbeddedFonts();
    m_context.setFontFamilies(JLApplicationFonts::installedFamilies());
    switch (m_request.mode) {
    case JLCommandLine::DumpJson: return dumpJson();
    case JLCommandLine::ExportImage:
    case JLCommandLine::ExportPdf:
    case JLCommandLine::ExportSvg: return exportDrawing();
    case JLCommandLine::ExportXlsx: return exportWorkbook();
    case JLCommandLine::PrintPdf: return printPdf();
    case JLCommandLine::PrintCalibration: return printCalibration();
    case JLCommandLine::PrintQueue: return printQueue();
    case JLCommandLine::Find: return find();
    default: return JLCommandLine::BadUsage;
    }
}

std::unique_ptr<JLJackloomProject> JLCommandLineJobs::loadProject(int *status) const
{
    QString error;
    std::unique_ptr<JLJackloomProject> project = JLJackloomProject::load(&m_context, m_request.projectPath, &error);
    if (!project) {
        printError(error);
        *status = JLCommandLine::Failure;
    }
    return project;
}

int JLCommandLineJobs::dumpJson() const
{
    int status = JLCommandLine::Success;
    const std::unique_ptr<JLJackloomProject> project = loadProject(&status);
    if (!project)
        return status;
    // Written as the model is walked: a dump of any size needs little memory.
    JLOutputFile out(m_request.outputPath);
    QString error;
    const bool written = out.open(&error) && JLProjectJson::write(*project, &out) && out.commit(&error);
    if (!written) {
        if (error.isEmpty())
            out.commit(&error);
        printError(
            out.writesToStandardOutput()
                ? tr("Could not write the JSON to standard output.")
                : tr("Could not write %1: %2").arg(m_request.outputPath, error.isEmpty() ? out.errorString() : error));
        return JLCommandLine::Failure;
    }
    return JLCommandLine::Success;
}

QList<JLPatchbay *> JLCommandLineJobs::chosenPatchbays(const JLJackloomProject &project, QString *error) const
{
    const QList<JLPatchbay *> all = project.patchbays();
    if (m_request.patchbayNumbers.isEmpty())
        return all;
    // Drawings and workbooks keep the project's order, whatever order the
    // numbers were given in.
    QList<int> indices = chosenPatchbayIndices(project, error);
    std::sort(indices.begin(), indices.end());
    QList<JLPatchbay *> chosen;
    for (int index : std::as_const(indices))
        chosen.append(all.at(index));
    return chosen;
}

int JLCommandLineJobs::exportWorkbook() const
{
    int status = JLCommandLine::Success;
    const std::unique_ptr<JLJackloomProject> project = loadProject(&status);
    if (!project)
        return status;
    QString error;
    const QList<JLPatchbay *> chosen = chosenPatchbays(*project, &error);
    if (!error.isEmpty()) {
        printError(error);
        return JLCommandLine::BadUsage;
    }
    const QList<const JLPatchbay *> patchbays(chosen.cbegin(), chosen.cend());
    // A grid that cannot be written makes the run fail, so the workbook is
    // not written either: a failed run leaves an older file whole.
    const JLExcelExportResult result =
        JLExcelExporter::exportPatchbays(patchbays, m_request.drawOptions.showNotes, m_request.outputPath, true);
    for (const QString &warning : result.warnings + result.notes)
        printError(warning);
    if (!result.written) {
        printError(result.error);
        return JLCommandLine::Failure;
    }
    return result.warnings.isEmpty() ? JLCommandLine::Success : JLCommandLine::Failure;
}

int JLCommandLineJobs::exportDrawing() const
{
    int status = JLCommandLine::Success;
    const std::unique_ptr<JLJackloomProject> project = loadProject(&status);
    if (!project)
        return status;
    QString error;
    const QList<JLPatchbay *> patchbays = chosenPatchbays(*project, &error);
    if (!error.isEmpty()) {
        printError(error);
        return JLCommandLine::BadUsage;
    }

    double dotsPerInch = m_request.dotsPerInch;
    if (dotsPerInch <= 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        dotsPerInch = screen ? screen->logicalDotsPerInch() : kHeadlessDotsPerInch;
    }
    // Refused before anything is built: the drawing of every strip is held
    // while it is exported.
    const qint64 strips = JLSceneComposer::stripCount(patchbays);
    if (strips > JLSceneComposer::kMaxExportStrips) {
        printError(tr("The drawing would hold %1 label strips, more than the %2 an export may have. Choose fewer "
                      "patchbays with --patchbays.")
                       .arg(strips)
                       .arg(JLSceneComposer::kMaxExportStrips));
        return JLCommandLine::Failure;
    }
    JLDrawOptions options = m_request.drawOptions;
    options.titleFont = JLDrawOptions::mainWindowDefaults().titleFont;

    QGraphicsScene scene;
    JLSceneComposer::compose(&scene, &m_context, *project, patchbays, options, dotsPerInch);
    bool written = false;
    switch (m_request.mode) {
    case JLCommandLine::ExportImage:
        written = JLSceneExporter::exportImage(scene, m_request.outputPath, dotsPerInch, 1.0, &error);
        break;
    case JLCommandLine::ExportPdf:
        written = JLSceneExporter::exportPdf(scene, scene.sceneRect(), m_request.outputPath, dotsPerInch, &error);
        break;
    default:
        written = JLSceneExporter::exportSvg(scene, scene.sceneRect(), m_request.outputPath, dotsPerInch, &error);
        break;
    }
    if (!written) {
        printError(error);
        return JLCommandLine::Failure;
    }
    return JLCommandLine::Success;
}

QList<int> JLCommandLineJobs::chosenPatchbayIndices(const JLJackloomProject &project, QString *error) const
{
    const QList<JLPatchbay *> all = project.patchbays();
    QList<int> indices;
    for (int number : m_request.patchbayNumbers) {
        bool found = false;
        for (int i = 0; i < all.size(); ++i) {
            if (all.at(i)->orderNumber() == number) {
                found = true;
                if (!indices.contains(i))
                    indices.append(i);
            }
        }
        if (!found) {
            *error = QCoreApplication::translate("JLCommandLineJobs",
                                                 "The project has %n patchbay(s); there is no patchbay %1.", nullptr,
                                                 int(all.size()))
                         .arg(number);
            return {};
        }
    }
    return indices;
}

bool JLCommandLineJobs::printSettings(const JLJackloomProject &project, JLPrintSettings *settings, int *status) const
{
    // The print dialog starts from the main window's options, which bring the
    // title font; the rest was settled when the options were read.
    *settings = m_request.printSettings;
    settings->setTitleFont(JLDrawOptions::mainWindowDefaults().titleFont);
    settings->setPatchbayCount(int(project.patchbays().size()));
    if (!m_request.patchbayNumbers.isEmpty()) {
        QString error;
        const QList<int> indices = chosenPatchbayIndices(project, &error);
        if (!error.isEmpty()) {
            printError(error);
            *status = JLCommandLine::BadUsage;
            return false;
        }
        settings->checkPatchbays(indices);
    }
    return true;
}

int JLCommandLineJobs::printStatus(const JLPrintJob &job, int outcome, const JLPrintSettings &settings,
                                   const QString &failure) const
{
    switch (JLPrintJob::Outcome(outcome)) {
    case JLPrintJob::Outcome::Done:
        // The output holds what fits; what Diagonally left out, and what of
        // a label strip lies beyond the band its printer prints, is said,
        // and the job still counts as done.
        for (const QString &warning : job.engine().warnings())
            printError(warning);
        return JLCommandLine::Success;
    case JLPrintJob::Outcome::RangeOutside:
        printError(QCoreApplication::translate("JLCommandLineJobs", "--pages %1-%2: the layout has %n page(s).",
                                               nullptr, job.pageCount())
                       .arg(settings.pageFrom())
                       .arg(settings.pageTo()));
        return JLCommandLine::BadUsage;
    case JLPrintJob::Outcome::Refused: printError(job.errorString()); return JLCommandLine::Failure;
    // The command line gives its jobs no progress to stop them.
    case JLPrintJob::Outcome::Cancelled:
    case JLPrintJob::Outcome::Failed: break;
    }
    printError(failure);
    return JLCommandLine::Failure;
}

int JLCommandLineJobs::printPdf() const
{
    int status = JLCommandLine::Success;
    const std::unique_ptr<JLJackloomProject> project = loadProject(&status);
    if (!project)
        return status;
    JLPrintSettings settings;
    if (!printSettings(*project, &settings, &status))
        return status;

    // A job that fails half-way leaves no truncated PDF behind, keeps an
    // older file whole and never passes for a success.
    JLPrintJob job(&m_context, *project, settings);
    job.setCorrection(m_request.correction);
    const JLPrintJob::Outcome outcome =
        job.writePdf(m_request.outputPath, QFileInfo(m_request.projectPath).completeBaseName(), nullptr,
                     settings.pageFrom(), settings.pageTo());
    return printStatus(job, int(outcome), settings,
                       tr("Could not write %1: %2").arg(m_request.outputPath, job.errorString()));
}

int JLCommandLineJobs::printQueue() const
{
    // The printer first: a name that is wrong is the mistake to report,
    // whatever the project holds.
    JLPrintTarget target;
    if (!target.choose(m_request.printerName, false)) {
        printError(tr("There is no printer named %1.").arg(m_request.printerName));
        return JLCommandLine::Failure;
    }
    int status = JLCommandLine::Success;
    const std::unique_ptr<JLJackloomProject> project = loadProject(&status);
    if (!project)
        return status;
    JLPrintSettings settings;
    if (!printSettings(*project, &settings, &status))
        return status;
    QPrinter *printer = target.createPrinter(settings);
    if (!printer) {
        printError(tr("There is no printer named %1.").arg(m_request.printerName));
        return JLCommandLine::Failure;
    }
    // The paper as the print dialog would choose it: one of the printer's
    // own by its name (the dialog's names or the driver's), else a paper
    // the dialog knows or a size, sent to the driver as a custom one;
    // without --paper the printer's own default.
    QString paper = m_request.queuePaper.isEmpty() ? target.preferredPageSizeName() : m_request.queuePaper;
    // The driver's own key ("tz-12") names its paper as well as the text the
    // dialog lists.
    const QList<QPageSize> &sizes = target.pageSizes();
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        if (sizes.at(i).key().compare(paper, Qt::CaseInsensitive) == 0)
            paper = sizes.at(i).name();
    }
    if (!target.setPageSize(paper, settings)) {
        const QPageSize size = JLPrintOptions::paperNamed(paper);
        if (!size.isValid()) {
            printError(tr("Unknown paper \"%1\" for %2; it offers: %3; or give a size in millimetres as WxH, e.g. "
                          "12x100mm.")
                           .arg(paper, m_request.printerName, target.pageSizeNames().join(QStringLiteral(", "))));
            return JLCommandLine::BadUsage;
        }
        printer->setPageSize(size);
        printer->setPageOrientation(settings.orientation());
        settings.setPageSize(size);
    }
    if (settings.overridesMargins())
        target.applyMargins(settings, true, settings.overrideMarginsMm());
    // A printer that has no colour would halftone grey frames into dots;
    // --black-and-white asks for it on any printer.
    // --color keeps the colours on any printer.
    if (!settings.blackAndWhite() && !m_request.color)
        target.applyColorDefault(settings);
    printer->setCopyCount(m_request.copies);
    printer->setDocName(JLPrintJob::jobName(m_request.projectPath));

    JLPrintJob job(&m_context, *project, settings);
    // A correction given on the line replaces the stored one, as it would
    // for a PDF; --no-calibration leaves both out.
    if (m_request.correctionGiven)
        job.setCorrection(m_request.correction);
    else if (m_request.storedCalibration)
        job.setCorrection(JLCalibrationStore()
                              .correction(m_request.printerName, settings.orientation())
                              .value_or(JLPrintCorrection()));
    const JLPrintJob::Outcome outcome = job.print(*printer, settings.pageFrom(), settings.pageTo());
    return printStatus(job, int(outcome), settings,
                       tr("Could not print on %1: %2").arg(m_request.printerName, job.errorString()));
}

int JLCommandLineJobs::printCalibration() const
{
    // The paper was checked with the options: what can fail now is the
    // file, which then keeps its old content.
    QString error;
    if (JLCalibrationPage::writePdf(m_request.outputPath, m_request.calibrationPaper, m_request.calibrationOrientation,
                                    JLPrintJob::creatorText(&m_context), &error))
        return JLCommandLine::Success;
    printError(tr("Could not write %1: %2").arg(m_request.outputPath, error));
    return JLCommandLine::Failure;
}

int JLCommandLineJobs::find() const
{
    int status = JLCommandLine::Success;
    const std::unique_ptr<JLJackloomProject> project = loadProject(&status);
    if (!project)
        return status;
    // What the window draws with its default options, and the notes, which
    // it hides by default but which hold text worth finding.
    JLDrawOptions options;
    options.showNotes = true;
    const JLTextSearch search(&m_context, *project, options);
    const QList<JLFindMatch> matches = search.find(m_request.findText);
    const QList<JLPatchbay *> patchbays = project->patchbays();

    JLOutputFile out(QStringLiteral("-"));
    QString error;
    bool written = out.open(&error);
    for (const JLFindMatch &match : matches) {
        if (!written)
            break;
        const JLPatchbay *patchbay = patchbays.at(match.patchbayIndex);
        // One compact object a line, its keys always in this order.
        JLJsonWriter line(JLJsonWriter::Layout::Compact);
        line.beginObject();
        line.key(QStringLiteral("patchbay"));
        line.value(patchbay->orderNumber());
        line.key(QStringLiteral("name"));
        line.value(patchbay->name());
        line.key(QStringLiteral("place"));
        line.value(JLTextSearch::placeName(match.place));
        line.key(QStringLiteral("row"));
        line.value(match.row);
        line.key(QStringLiteral("column"));
        line.value(match.column);
        line.key(QStringLiteral("text"));
        line.value(match.text);
        line.endObject();
        const QByteArray data = line.data();
        written = out.write(data) == data.size();
    }
    if (!written || !out.commit(&error)) {
        printError(tr("Could not write the matches to standard output."));
        return JLCommandLine::Failure;
    }
    return JLCommandLine::Success;
}
