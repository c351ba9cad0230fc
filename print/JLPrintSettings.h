#pragma once

#include "JLDrawOptions.h"

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

// Everything a print job is made from, without a widget: the page layout mode,
// what to draw, which patchbays, the paper, orientation, margins, page overlap
// and page range, together with the rules that tie the print dialog's check
// boxes to each other. The dialog shows this record and forwards every user
// change to it; the command line fills it from its options; the page layout
// engine reads it. Keeping the rules here means the dialog and the command
// line cannot drift apart.
class JLPrintSettings
{
public:
    // How patchbays are laid out on pages.
    enum Mode {
        // One patchbay, tiled across pages or sliced onto one (Same Page).
        SinglePatchbay = 0,
        // As many patchbays on a page as fit.
        AllPatchbays = 1,
        // One label strip per page, edge to edge, for label printers.
        LabelPrinter = 2,
        // The whole project scaled onto one page.
        Overview = 10,
    };

    // What the print dialog remembers from one run to the next besides the
    // drawing options: the main window keeps it and opens the next dialog on
    // it.
    struct Choices
    {
        Mode mode = AllPatchbays;
        QPageLayout::Orientation orientation = QPageLayout::Landscape;
        bool diagonal = false;
    };

    // The check boxes of the dialog's Layout, Mode and Options sections.
    enum Option {
        ShowTitles,
        ShowSockets,
        ShowSocketLabels,
        ShowNormalling,
        ShowNotes,
        ShowMainGuides,
        ShowSocketGuides,
        ShowBorders,
        ShowEmptyFrame,
        NoGaps,
        Diagonal,
        SamePage,
    };
    static constexpr int kOptionCount = SamePage + 1;

    static constexpr int kDefaultOverlapPercent = 20;
    static constexpr int kMaxOverlapPercent = 70;
    static constexpr int kOverlapStepPercent = 10;

    // The dialog's state when it opens on a copy of the main window's options
    // and choices and a project of patchbayCount patchbays: every box follows
    // its field, No Gaps and Diagonally run their rules, every patchbay is
    // checked (only the first in the modes that print one), A4, 20 % overlap,
    // all pages, the printer's own margins.
    JLPrintSettings(const JLDrawOptions &options, int patchbayCount, const Choices &choices);
    // The same with the choices of a first run.
    explicit JLPrintSettings(const JLDrawOptions &options = JLDrawOptions(), int patchbayCount = 0);

    // --- mode ---
    Mode mode() const { return m_mode; }
    // Whether a number names one of the modes.
    static bool isKnownMode(int mode);
    // The change that choosing a mode makes: its preset of what to draw (the
    // full one, or the reduced one for Label Printer), the patchbay selection
    // and the states of Same Page and Diagonally. Runs even when the mode is
    // already the current one, so that a caller gets the preset either way.
    void setMode(Mode mode);
    // Whether the patchbay list keeps exactly one patchbay checked.
    bool printsOnePatchbay() const;

    // --- what to draw, Diagonally and Same Page ---
    bool isChecked(Option option) const;
    bool isEnabled(Option option) const;
    // The user sets a box to checked: the box changes and its rule runs
    // (Diagonally, No Gaps and Show Sockets adjust other boxes). A disabled
    // box cannot be changed: false, and nothing changes.
    bool setChecked(Option option, bool checked);

    // --- page ---
    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    const QPageSize &pageSize() const { return m_pageSize; }
    void setPageSize(const QPageSize &pageSize) { m_pageSize = pageSize; }

    // Margins the program keeps itself, in millimetres, for printers that
    // report wrong minimum margins; the printer is then used in full-page
    // mode. Without the override the printer's own margins apply.
    bool overridesMargins() const { return m_overrideMargins; }
    const QMarginsF &overrideMarginsMm() const { return m_overrideMarginsMm; }
    void setOverrideMargins(bool enabled, const QMarginsF &marginsMm = QMarginsF());

    // --- tiling ---
    // How much of a tile the next one repeats: 0 to 70 % in steps of 10.
    int overlapPercent() const { return m_overlapPercent; }
    static bool isValidOverlap(int percent);
    bool setOverlapPercent(int percent);
    // The step from one tile of a wide patchbay to the next, as a fraction of
    // the page area's width: 1 − overlap.
    double pageAdvance() const { return 1.0 - m_overlapPercent / 100.0; }

    // --- page range ---
    // Both 0 means every page. Otherwise 1 ≤ from ≤ to; false and no change
    // for anything else.
    int pageFrom() const { return m_pageFrom; }
    int pageTo() const { return m_pageTo; }
    bool setPageRange(int from, int to);
    bool printsAllPages() const { return m_pageFrom == 0 && m_pageTo == 0; }
    bool isPageInRange(int page) const;

    // --- patchbays, by their index in the project ---
    int patchbayCount() const { return int(m_checked.size()); }
    // A new list: every patchbay checked, then only the first in the modes
    // that print one.
    void setPatchbayCount(int count);
    bool isPatchbayChecked(int index) const;
    // The user checks or unchecks an entry. Where one patchbay is printed the
    // changed entry ends checked and every other one unchecked.
    void setPatchbayChecked(int index, bool checked);
    // "All": ignored where one patchbay is printed.
    void checkAllPatchbays();
    // "First".
    void checkFirstPatchbayOnly();
    // Exactly the given indices, as a user would check them one by one in
    // the list; where one patchbay is printed, only the first given. Indices
    // out of range are ignored.
    void checkPatchbays(const QList<int> &indices);
    // Exactly the given indices, whatever the mode. The dialog's list never
    // leaves more than one checked in Label Printer mode, but the page layout
    // engine prints the strips of every checked patchbay: a whole rack's
    // labels in one job.
    void setCheckedPatchbays(const QList<int> &indices);
    QList<int> checkedPatchbays() const;

    // --- the drawing record ---
    // The options a drawing item is built from: the boxes' states and the
    // one row to draw (-1 for all).
    JLDrawOptions itemOptions(int row) const;
    // The mode, orientation and Diagonally, as the main window keeps them.
    Choices choices() const;
    // The record as the main window takes it back. Its row is the one the
    // mode sets: -1, or 0 for Label Printer; the page layout engine reports
    // the last row it laid out.
    const JLDrawOptions &drawOptions() const { return m_options; }
    // The font of the titles, which the dialog does not edit: the main
    // window's record brings it.
    void setTitleFont(const QFont &font) { m_options.titleFont = font; }
    // Black and white for one-bit printers (JLDrawOptions::blackAndWhite):
    // chosen by default for a printer that is no colour device
    // (JLPrintTarget::isColorDevice), never for the window.
    bool blackAndWhite() const { return m_options.blackAndWhite; }
    void setBlackAndWhite(bool on) { m_options.blackAndWhite = on; }

    // The paper is a continuous tape or roll of a printer that takes pages
    // of any length (JLPrintTarget decides when the paper is chosen): in
    // Label Printer mode every strip then gets a page as long as itself,
    // one piece of tape each. Off for die-cut labels, sheets and PDF files.
    bool continuousMedia() const { return m_continuousMedia; }
    void setContinuousMedia(bool continuous) { m_continuousMedia = continuous; }

private:
    void setBox(Option option, bool checked, bool enabled);
    void setBoxChecked(Option option, bool checked);
    void applyDiagonalRule(bool diagonal);
    void applyNoGapsRule(bool noGaps);
    void applyFullPreset();
    void applyReducedPreset();

    JLDrawOptions m_options;
    Mode m_mode = AllPatchbays;
    QPageLayout::Orientation m_orientation = QPageLayout::Landscape;
    bool m_diagonal = false;
    bool m_samePage = false;
    bool m_enabled[kOptionCount];
    QPageSize m_pageSize {QPageSize::A4};
    bool m_overrideMargins = false;
    QMarginsF m_overrideMarginsMm;
    int m_overlapPercent = kDefaultOverlapPercent;
    int m_pageFrom = 0;
    int m_pageTo = 0;
    QList<bool> m_checked;
    bool m_continuousMedia = false;
};
