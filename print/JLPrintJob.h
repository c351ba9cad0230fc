#pragma once

#include "JLPrintCorrection.h"

#include <QString>

#include <memory>

class JLApplicationContext;
class JLJackloomProject;
class JLPageLayoutEngine;
class JLProgress;
class JLPrintSettings;
class QPageLayout;
class QPagedPaintDevice;

// One print job, as the print dialog's Print and Save to PDF and the command
// line's --print-pdf all run it: the device prepared from the settings, every
// drawing built at the device's own resolution (a PDF at
// kPdfDotsPerInch, whatever the screen), the one rule for page ranges, the
// one creator text, the printer's correction on every page of every mode
// and, for a PDF, the one safe write. The preview shows the same
// composition, scaled.
class JLPrintJob
{
public:
    // Drawings for a PDF are built at this resolution, the one a PDF writer
    // has by default: text is measured and pictures are scaled as for a
    // good printer.
    static constexpr int kPdfDotsPerInch = 1200;

    enum class Outcome {
        Done,
        // The job cannot be laid out: margins that leave no room, more
        // pages than any job may have. Nothing was written.
        Refused,
        // The device or the file failed.
        Failed,
        // The page range starts past the layout's last page.
        RangeOutside,
        // The progress stopped the job: a printer's job was aborted, a
        // file's output abandoned, an older file kept as it was.
        Cancelled,
    };

    JLPrintJob(const JLApplicationContext *context, const JLJackloomProject &project, const JLPrintSettings &settings);
    ~JLPrintJob();
    JLPrintJob(const JLPrintJob &) = delete;
    JLPrintJob &operator=(const JLPrintJob &) = delete;

    // The program's name and version, as every PDF it writes names its
    // creator.
    static QString creatorText(const JLApplicationContext *context);
    // The name a printer's queue lists the job under: the project file's
    // base name, as the window's title shows it, and what is printed; empty
    // without one, leaving the name to the system.
    static QString jobName(const QString &projectPath);

    // Pages pageFrom..pageTo (both 0: all) of the job on a device the caller
    // has set up, a printer or the preview's. A range past the end is
    // RangeOutside; one that runs past it ends at the last page; one that
    // ends before it starts means every page, as does any range for the
    // overview, which is one page.
    // Every drawing painted is a step of progress, when given.
    Outcome print(QPagedPaintDevice &device, int pageFrom, int pageTo, JLProgress *progress = nullptr);

    // The job as the PDF file path, titled title: on pageLayout (the
    // dialog's printer's), or with none on the settings' paper with a PDF's
    // own margins, none. Written beside path and renamed over it only when
    // complete, so a failed job keeps an older file whole.
    Outcome writePdf(const QString &path, const QString &title, const QPageLayout *pageLayout, int pageFrom, int pageTo,
                     JLProgress *progress = nullptr);

    // A printer's correction for every page of the job, on a printer and
    // its preview or in a PDF file alike; none by default. The caller
    // decides: the print dialog gives a system printer its stored
    // correction and a PDF file never one, the command line the one asked
    // for.
    void setCorrection(const JLPrintCorrection &correction) { m_correction = correction; }
    const JLPrintCorrection &correction() const { return m_correction; }

    // A preview's job: the paper the printer cannot print on is shaded
    // (JLPageLayoutEngine::setShadeUnprintable). Off by default.
    void setPreview(bool preview) { m_preview = preview; }

    // Why the last run failed, one line.
    QString errorString() const { return m_error; }
    // The pages of the last layout.
    int pageCount() const;
    const JLPageLayoutEngine &engine() const { return *m_engine; }

private:
    const JLApplicationContext *m_context;
    const JLJackloomProject &m_project;
    const JLPrintSettings &m_settings;
    std::unique_ptr<JLPageLayoutEngine> m_engine;
    JLPrintCorrection m_correction;
    QString m_error;
    bool m_preview = false;
};
