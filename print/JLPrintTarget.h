#pragma once

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class JLApplicationContext;
class JLJackloomProject;
class JLPrintSettings;

// Where a print job goes, without a widget: the built-in PDF target or one of
// the system's printers, the paper sizes and duplex modes it offers, and the
// printer object set to the chosen paper, orientation and margins. The print
// dialog shows it; the rules that tie target, paper and margins together are
// kept here.
//
// Printer objects pile up as the target or paper changes and are released
// together (release()): a preview that is still being torn down may draw on
// the previous one.
class JLPrintTarget
{
public:
    JLPrintTarget();
    ~JLPrintTarget();
    JLPrintTarget(const JLPrintTarget &) = delete;
    JLPrintTarget &operator=(const JLPrintTarget &) = delete;

    // The name of the built-in PDF target, always the first entry.
    static QString pdfTargetName();
    // What is on offer: the PDF target first, then the system's printers.
    static QStringList targetNames();
    // Which entry of names to start on: the system's default printer when it
    // is listed, else the PDF target.
    static int defaultTargetIndex(const QStringList &names);

    // Chooses the PDF target, or the system printer of that name: the paper
    // sizes and duplex modes it offers. False for a printer that is not (or
    // no longer) installed; it then offers no paper.
    bool choose(const QString &name, bool pdf);
    bool isPdf() const { return m_pdf; }
    // Whether the last choice was there to be chosen.
    bool isAvailable() const { return m_available; }
    const QString &name() const { return m_name; }
    // The sizes offered, in offer order, and their names as a selector lists
    // them.
    const QList<QPageSize> &pageSizes() const { return m_pageSizes; }
    QStringList pageSizeNames() const;
    // The size the target prefers (the printer's default); empty for none.
    const QString &preferredPageSizeName() const { return m_preferredPageSize; }
    // Whether the target prints in colour: the PDF target does; a printer
    // whose driver offers no colour mode (its PPD's ColorDevice false, a
    // one-bit head) does not, and its jobs are best printed in black and
    // white.
    bool isColorDevice() const { return m_color; }
    // Black and white as the chosen target would have it by default: on
    // for a printer that is no colour device, off otherwise.
    void applyColorDefault(JLPrintSettings &settings) const;
    QList<QPrinter::DuplexMode> duplexModes() const;
    QPrinter::DuplexMode defaultDuplexMode() const;

    // A new printer for the chosen target, in the settings' orientation.
    // Null when the chosen printer went away since it was chosen: the
    // previous printer stays current.
    QPrinter *createPrinter(const JLPrintSettings &settings);
    // Whether a paper of the chosen printer is a continuous tape or roll
    // that can be cut to any length: the printer takes custom sizes, and
    // the paper's name gives its width only. Label drivers name die-cut
    // labels by both sides ("62x29mm", "w167h288") or as circles; anything
    // else that is not clearly a width alone counts as die-cut, whose
    // size is kept.
    bool isContinuous(const QPageSize &size) const;
    QPrinter *printer() const { return m_printer; }
    // Puts the printer on the offered paper of that name, in the settings'
    // orientation, and records the paper in the settings, with whether it
    // is continuous (isContinuous). False when the name is not offered.
    bool setPageSize(const QString &name, JLPrintSettings &settings);
    void setOrientation(QPageLayout::Orientation orientation);
    void setDuplex(QPrinter::DuplexMode mode);

    // --- margins, in millimetres ---
    // The range a margin may take: from the driver's minimum (zero when the
    // program keeps the margins itself, overriding the driver's) to its
    // maximum.
    QMarginsF minimumMargins(bool overriding) const;
    QMarginsF maximumMargins() const;
    // The printer's margins go to their floor.
    void resetMargins(bool overriding);
    // The override is switched on or off: the printer prints on the whole
    // sheet while the program keeps the margins. resetMargins() follows.
    void setOverriding(bool overriding);
    // The printer's own margins.
    QMarginsF printerMargins() const;
    // Uses margins: the program keeps them itself on the whole sheet when
    // overriding, otherwise the printer gets them.
    void applyMargins(JLPrintSettings &settings, bool overriding, const QMarginsF &margins);
    // The margins a job uses now: the overridden ones, a label printer's
    // driver's turned with the page, or the printer's.
    QMarginsF marginsInForce(const JLPrintSettings &settings) const;
    // Why margins would leave too little page for the job, or a null text.
    QString marginsProblem(const JLApplicationContext *context, const JLJackloomProject &project,
                           const JLPrintSettings &settings, bool overriding, const QMarginsF &margins) const;
    // Margins are shown to two decimals: values within half a hundredth are
    // the same margins.
    static bool sameMargins(const QMarginsF &a, const QMarginsF &b);

    // Releases every printer made so far. Nothing may draw on them any more.
    void release();

private:
    QString m_name;
    bool m_pdf = true;
    bool m_available = false;
    QList<QPageSize> m_pageSizes;
    QString m_preferredPageSize;
    bool m_color = true;
    bool m_customSizes = false;
    QList<QPrinter::DuplexMode> m_duplexModes;
    QPrinter::DuplexMode m_defaultDuplex = QPrinter::DuplexNone;
    std::vector<std::unique_ptr<QPrinter>> m_printers;
    QPrinter *m_printer = nullptr;
};
