#include "JLPrintTarget.h"

#include "JLPageLayoutEngine.h"
#include "JLPaperSizes.h"
#include "JLPrintJob.h"
#include "JLPrintSettings.h"

#include <QCoreApplication>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

// Margins are shown to two decimals.
constexpr double kMarginTolerance = 0.005;

// A page layout in millimetres, whatever units the driver keeps.
QPageLayout inMillimetres(const QPageLayout &layout)
{
    QPageLayout converted = layout;
    converted.setUnits(QPageLayout::Millimeter);
    return converted;
}

} // namespace

JLPrintTarget::JLPrintTarget() = default;
JLPrintTarget::~JLPrintTarget() = default;

QString JLPrintTarget::pdfTargetName()
{
    // The print dialog has always named it; its translation stays there.
    return QCoreApplication::translate("DialogProjectPrint", "Jackloom PDF Printer");
}

QStringList JLPrintTarget::targetNames()
{
    return QStringList(pdfTargetName()) + QPrinterInfo::availablePrinterNames();
}

int JLPrintTarget::defaultTargetIndex(const QStringList &names)
{
    if (names.size() <= 1)
        return 0;
    const int index = int(names.indexOf(QPrinterInfo::defaultPrinterName(), 1));
    return index > 0 ? index : 0;
}

bool JLPrintTarget::choose(const QString &name, bool pdf)
{
    m_name = name;
    m_pdf = pdf;
    m_available = false;
    m_pageSizes.clear();
    m_preferredPageSize.clear();
    m_duplexModes = {QPrinter::DuplexNone};
    m_defaultDuplex = QPrinter::DuplexNone;
    m_color = true;
    m_customSizes = false;
    if (pdf) {
        m_pageSizes = JLPaperSizes::standardPageSizes();
        m_available = true;
        return true;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return false;
    m_pageSizes = info.supportedPageSizes();
    m_preferredPageSize = info.defaultPageSize().name();
    m_customSizes = info.supportsCustomPageSizes();
    m_duplexModes = info.supportedDuplexModes();
    m_defaultDuplex = info.defaultDuplexMode();
    m_color = info.supportedColorModes().contains(QPrinter::Color);
    m_available = true;
    return true;
}

void JLPrintTarget::applyColorDefault(JLPrintSettings &settings) const
{
    settings.setBlackAndWhite(!m_color);
}

QStringList JLPrintTarget::pageSizeNames() const
{
    return JLPaperSizes::offeredNames(m_pageSizes);
}

QList<QPrinter::DuplexMode> JLPrintTarget::duplexModes() const
{
    return m_duplexModes;
}

QPrinter::DuplexMode JLPrintTarget::defaultDuplexMode() const
{
    return m_defaultDuplex;
}

QPrinter *JLPrintTarget::createPrinter(const JLPrintSettings &settings)
{
    std::unique_ptr<QPrinter> printer;
    if (m_pdf) {
        // Never the system's default printer: this target only writes files.
        // Drawings for every target are built at the output's resolution,
        // so the preview shows, scaled, exactly the pages that are written.
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(JLPrintJob::kPdfDotsPerInch);
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(m_name);
        if (info.isNull())
            return nullptr;
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    m_printer = printer.get();
    m_printers.push_back(std::move(printer));
    m_printer->setPageOrientation(settings.orientation());
    return m_printer;
}

bool JLPrintTarget::isContinuous(const QPageSize &size) const
{
    if (m_pdf || !m_customSizes)
        return false;
    // "tz-12", "62mm", "hs-9" name a width; "62x29mm", "17x54mm",
    // "w167h288", "24mm-circular" and sheets ("A4") name a label or a page.
    static const QRegularExpression widthOnly(QStringLiteral("^([a-z]{1,3}-\\d+(\\.\\d+)?|\\d+(\\.\\d+)?mm)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return widthOnly.match(size.key()).hasMatch();
}

bool JLPrintTarget::setPageSize(const QString &name, JLPrintSettings &settings)
{
    if (!m_printer)
        return false;
    const int index = JLPaperSizes::indexOfName(m_pageSizes, name);
    if (index < 0)
        return false;
    const QPageSize &size = m_pageSizes.at(index);
    m_printer->setPageSize(size);
    m_printer->setPageOrientation(settings.orientation());
    settings.setPageSize(size);
    settings.setContinuousMedia(isContinuous(size));
    // The engine keeps a label printer's margins itself, turned with the
    // page: its printer is in full-page mode.
    if (settings.mode() == JLPrintSettings::LabelPrinter)
        JLPageLayoutEngine::prepareDevice(*m_printer, settings);
    return true;
}

void JLPrintTarget::setOrientation(QPageLayout::Orientation orientation)
{
    if (m_printer)
        m_printer->setPageOrientation(orientation);
}

void JLPrintTarget::setDuplex(QPrinter::DuplexMode mode)
{
    if (m_printer)
        m_printer->setDuplex(mode);
}

QMarginsF JLPrintTarget::minimumMargins(bool overriding) const
{
    // The driver's minimum is what the override distrusts.
    if (!m_printer || overriding)
        return QMarginsF();
    // A label printer's page is laid out by the engine, on the driver's
    // margins turned with the page.
    if (m_printer->pageLayout().mode() == QPageLayout::FullPageMode)
        return JLPageLayoutEngine::printerMarginsMm(*m_printer);
    return inMillimetres(m_printer->pageLayout()).minimumMargins();
}

QMarginsF JLPrintTarget::maximumMargins() const
{
    return m_printer ? inMillimetres(m_printer->pageLayout()).maximumMargins() : QMarginsF();
}

void JLPrintTarget::resetMargins(bool overriding)
{
    if (m_printer)
        m_printer->setPageMargins(minimumMargins(overriding), QPageLayout::Millimeter);
}

void JLPrintTarget::setOverriding(bool overriding)
{
    // Only in full-page mode may the margins go below the driver's minimum.
    if (m_printer && m_printer->fullPage() != overriding)
        m_printer->setFullPage(overriding);
}

QMarginsF JLPrintTarget::printerMargins() const
{
    if (!m_printer)
        return QMarginsF();
    return m_printer->pageLayout().margins(QPageLayout::Millimeter);
}

void JLPrintTarget::applyMargins(JLPrintSettings &settings, bool overriding, const QMarginsF &margins)
{
    settings.setOverrideMargins(overriding, margins);
    if (!m_printer)
        return;
    if (!overriding) {
        if (m_printer->fullPage())
            m_printer->setFullPage(false);
        m_printer->setPageMargins(margins, QPageLayout::Millimeter);
    } else if (!m_printer->fullPage()) {
        // The page layout engine keeps overridden margins itself, on the
        // whole sheet.
        m_printer->setFullPage(true);
    }
}

QMarginsF JLPrintTarget::marginsInForce(const JLPrintSettings &settings) const
{
    // Overridden margins live in the settings (the printer then has none);
    // a label printer's are its driver's, turned with the page, which the
    // engine keeps itself; otherwise the printer holds them.
    if (settings.overridesMargins())
        return settings.overrideMarginsMm();
    if (m_printer && settings.mode() == JLPrintSettings::LabelPrinter)
        return JLPageLayoutEngine::printerMarginsMm(*m_printer);
    return printerMargins();
}

QString JLPrintTarget::marginsProblem(const JLApplicationContext *context, const JLJackloomProject &project,
                                      const JLPrintSettings &settings, bool overriding, const QMarginsF &margins) const
{
    if (!m_printer)
        return QString();
    QRectF area = m_printer->pageLayout().fullRect(QPageLayout::Millimeter);
    if (settings.mode() != JLPrintSettings::LabelPrinter || overriding) {
        area = area.marginsRemoved(margins);
    } else {
        // A label strip needs the tape's height; along it, the driver's
        // margins at its ends are lost (JLPageLayoutEngine::checkedAreaMm).
        const QMarginsF driver = JLPageLayoutEngine::printerMarginsMm(*m_printer);
        area.adjust(driver.left(), 0, -driver.right(), 0);
    }
    return JLPageLayoutEngine::pageAreaProblem(context, project, settings, area.size());
}

bool JLPrintTarget::sameMargins(const QMarginsF &a, const QMarginsF &b)
{
    return std::abs(a.left() - b.left()) < kMarginTolerance && std::abs(a.top() - b.top()) < kMarginTolerance
        && std::abs(a.right() - b.right()) < kMarginTolerance && std::abs(a.bottom() - b.bottom()) < kMarginTolerance;
}

void JLPrintTarget::release()
{
    m_printer = nullptr;
    m_printers.clear();
}
