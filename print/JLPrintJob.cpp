#include "JLPrintJob.h"

#include "JLApplicationContext.h"
#include "JLOutputFile.h"
#include "JLPageLayoutEngine.h"
#include "JLPrintSettings.h"
#include "JLProgress.h"
#include "JLSpooledJobs.h"
#include "JLUnits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

JLPrintJob::JLPrintJob(const JLApplicationContext *context, const JLJackloomProject &project,
                       const JLPrintSettings &settings)
    : m_context(context)
    , m_project(project)
    , m_settings(settings)
    , m_engine(std::make_unique<JLPageLayoutEngine>())
{
}

JLPrintJob::~JLPrintJob() = default;

QString JLPrintJob::creatorText(const JLApplicationContext *context)
{
    if (!context)
        return QString();
    return context->windowTitle() + QLatin1Char(' ') + context->programVersion().toString();
}

QString JLPrintJob::jobName(const QString &projectPath)
{
    const QString baseName = QFileInfo(projectPath).completeBaseName();
    if (baseName.isEmpty())
        return QString();
    return QCoreApplication::translate("JLPrintJob", "%1 \u2013 labels").arg(baseName);
}

int JLPrintJob::pageCount() const
{
    return m_engine->plan().pageCount();
}

JLPrintJob::Outcome JLPrintJob::print(QPagedPaintDevice &device, int pageFrom, int pageTo, JLProgress *progress)
{
    m_error.clear();
    JLPageLayoutEngine::fitPageToStrips(device, m_context, m_project, m_settings);
    JLPageLayoutEngine::prepareDevice(device, m_settings);
    const double dotsPerInch = device.logicalDpiX();
    const QRectF area = JLPageLayoutEngine::pageArea(device, m_settings);
    const QString problem = JLPageLayoutEngine::pageAreaProblem(m_context, m_project, m_settings,
                                                                JLPageLayoutEngine::checkedAreaMm(device, m_settings));
    if (!problem.isNull()) {
        m_error = problem;
        return Outcome::Refused;
    }
    const JLPagePlan &plan = m_engine->arrange(m_context, m_project, m_settings, area, dotsPerInch,
                                               JLPageLayoutEngine::roomAbove(device, area));
    if (plan.tooLarge()) {
        m_error = JLPageLayoutEngine::tooLargeMessage();
        return Outcome::Refused;
    }
    // The overview is one page whatever range was asked for; a range that
    // ends before it starts means every page.
    if (plan.request().overview || (pageTo > 0 && pageTo < pageFrom))
        pageFrom = pageTo = 0;
    if (pageFrom > 0 || pageTo > 0) {
        // A range past the end would print nothing but an empty page; one
        // that runs past it ends with the layout.
        if (pageFrom > plan.pageCount()) {
            m_error =
                QCoreApplication::translate("JLPrintJob", "The layout has %n page(s).", nullptr, plan.pageCount());
            return Outcome::RangeOutside;
        }
        pageFrom = std::max(pageFrom, 1);
        pageTo = pageTo > 0 ? std::min(pageTo, plan.pageCount()) : plan.pageCount();
    }
    m_engine->setShadeUnprintable(m_preview);
    // A job to a print queue that the user may cancel: which of this user's
    // jobs were already waiting there, so that only this one is taken back.
    auto *printer = dynamic_cast<QPrinter *>(&device);
    const bool spooled =
        progress && printer && printer->outputFormat() == QPrinter::NativeFormat && printer->outputFileName().isEmpty();
    const QList<int> waitingBefore =
        spooled ? JLSpooledJobs::pendingJobs(printer->printerName(), printer->docName()) : QList<int>();
    if (!m_engine->paint(device, pageFrom, pageTo, &m_error, m_correction.deviceTransform(device), progress)) {
        if (!progress || !progress->stopped())
            return Outcome::Failed;
        // The toolkit sent the pages painted so far when the painter ended;
        // the spooler gives them up before the printer prints them.
        if (spooled) {
            QList<int> sent = JLSpooledJobs::pendingJobs(printer->printerName(), printer->docName());
            sent.removeIf([&](int job) { return waitingBefore.contains(job); });
            JLSpooledJobs::cancel(printer->printerName(), sent);
        }
        return Outcome::Cancelled;
    }
    return Outcome::Done;
}

JLPrintJob::Outcome JLPrintJob::writePdf(const QString &path, const QString &title, const QPageLayout *pageLayout,
                                         int pageFrom, int pageTo, JLProgress *progress)
{
    m_error.clear();
    JLOutputFile file(path);
    if (!file.open(&m_error))
        return Outcome::Failed;
    QPdfWriter writer(&file);
    writer.setResolution(kPdfDotsPerInch);
    writer.setCreator(creatorText(m_context));
    writer.setTitle(title);
    if (pageLayout) {
        // In the PDF's own unit, as the command line's pages are: a paper
        // named in millimetres is a whole number of points in the file, and
        // the pages are laid out on the paper the file really has.
        QPageLayout layout = *pageLayout;
        layout.setUnits(QPageLayout::Point);
        writer.setPageLayout(layout);
    } else {
        JLPageLayoutEngine::setUpPage(writer, m_settings);
    }
    const Outcome outcome = print(writer, pageFrom, pageTo, progress);
    if (outcome != Outcome::Done) {
        file.cancel();
        return outcome;
    }
    if (!file.commit(&m_error))
        return Outcome::Failed;
    return Outcome::Done;
}
