#include "JLPrintSettings.h"

#include <algorithm>

namespace {

// The field of the drawing record behind each box; Diagonally and Same Page
// have none (the drawing knows nothing of how it is put on pages).
bool JLDrawOptions::*const kFields[JLPrintSettings::kOptionCount] = {
    &JLDrawOptions::showTitles,
    &JLDrawOptions::showSockets,
    &JLDrawOptions::showSocketLabels,
    &JLDrawOptions::showNormalling,
    &JLDrawOptions::showNotes,
    &JLDrawOptions::showMainGuides,
    &JLDrawOptions::showSocketGuides,
    &JLDrawOptions::showBorders,
    &JLDrawOptions::showEmptyFrame,
    &JLDrawOptions::noGaps,
    nullptr,
    nullptr,
};

} // namespace

JLPrintSettings::JLPrintSettings(const JLDrawOptions &options, int patchbayCount)
    : JLPrintSettings(options, patchbayCount, Choices())
{
}

JLPrintSettings::JLPrintSettings(const JLDrawOptions &options, int patchbayCount, const Choices &choices)
    : m_options(options)
    , m_mode(isKnownMode(choices.mode) ? choices.mode : AllPatchbays)
    , m_orientation(choices.orientation)
{
    std::fill(std::begin(m_enabled), std::end(m_enabled), true);
    // Same Page is offered only once Single Patchbay is chosen.
    m_enabled[SamePage] = false;
    m_options.row = m_mode == LabelPrinter ? 0 : -1;

    // The boxes take the record's values in the order the dialog sets them:
    // No Gaps with its rule first, then Diagonally (its rule runs only when it
    // turns on, as the box starts unchecked), then every other box straight
    // from its field, so that the fields win over what the rules just set.
    applyNoGapsRule(options.noGaps);
    if (choices.diagonal) {
        m_diagonal = true;
        applyDiagonalRule(true);
    }
    for (const Option option : {ShowTitles, ShowSockets, ShowSocketLabels, ShowNormalling, ShowNotes, ShowMainGuides,
                                ShowSocketGuides, ShowBorders, ShowEmptyFrame})
        m_options.*kFields[option] = options.*kFields[option];
    m_enabled[ShowSocketLabels] = m_options.showSockets;
    // A dialog opened in Label Printer mode is in that mode's state, as if
    // the mode had just been chosen: nothing around the strips, no title on
    // the tape, no Diagonally. The command line refuses the same boxes.
    if (m_mode == LabelPrinter) {
        applyReducedPreset();
        m_diagonal = false;
        setBox(SamePage, false, false);
        setBox(Diagonal, false, false);
    }
    setPatchbayCount(patchbayCount);
}

bool JLPrintSettings::isKnownMode(int mode)
{
    return mode == SinglePatchbay || mode == AllPatchbays || mode == LabelPrinter || mode == Overview;
}

bool JLPrintSettings::printsOnePatchbay() const
{
    return m_mode == SinglePatchbay || m_mode == LabelPrinter;
}

bool JLPrintSettings::isChecked(Option option) const
{
    switch (option) {
    case Diagonal: return m_diagonal;
    case SamePage: return m_samePage;
    default: return m_options.*kFields[option];
    }
}

bool JLPrintSettings::isEnabled(Option option) const
{
    return m_enabled[option];
}

void JLPrintSettings::setBoxChecked(Option option, bool checked)
{
    switch (option) {
    case Diagonal: m_diagonal = checked; break;
    case SamePage: m_samePage = checked; break;
    default: m_options.*kFields[option] = checked; break;
    }
}

void JLPrintSettings::setBox(Option option, bool checked, bool enabled)
{
    setBoxChecked(option, checked);
    m_enabled[option] = enabled;
}

void JLPrintSettings::applyDiagonalRule(bool diagonal)
{
    // Copies side by side make no sense on a rotated page.
    setBox(SamePage, !diagonal, !diagonal);
    // A title would stand across the diagonal strip.
    if (diagonal)
        m_options.showTitles = false;
}

void JLPrintSettings::applyNoGapsRule(bool noGaps)
{
    // Packed rows leave no room for titles, sockets, their labels, the
    // normalling text, notes or the ticks between columns.
    m_options.noGaps = noGaps;
    for (const Option option : {ShowTitles, ShowSockets, ShowSocketLabels, ShowNormalling, ShowNotes, ShowSocketGuides})
        m_enabled[option] = !noGaps;
    m_options.showTitles = false;
    m_options.showSockets = !noGaps;
    m_options.showSocketLabels = m_options.showSockets;
    m_options.showNormalling = !noGaps;
    m_options.showNotes = false;
    m_options.showSocketGuides = false;
}

bool JLPrintSettings::setChecked(Option option, bool checked)
{
    if (!m_enabled[option])
        return false;
    switch (option) {
    case Diagonal:
        // The rule follows a change of state, not a repeated click.
        if (m_diagonal != checked) {
            m_diagonal = checked;
            applyDiagonalRule(checked);
        }
        break;
    case NoGaps: applyNoGapsRule(checked); break;
    case ShowSockets:
        m_options.showSockets = checked;
        m_enabled[ShowSocketLabels] = checked;
        break;
    default: setBoxChecked(option, checked); break;
    }
    return true;
}

void JLPrintSettings::applyFullPreset()
{
    for (const Option option : {ShowTitles, ShowSockets, ShowSocketLabels, ShowNormalling, ShowMainGuides})
        setBox(option, true, true);
    setBox(ShowNotes, false, true);
    setBox(ShowSocketGuides, false, true);
    m_options.noGaps = false;
}

void JLPrintSettings::applyReducedPreset()
{
    // A label printer prints the strips alone: nothing around them.
    for (const Option option :
         {ShowTitles, ShowSockets, ShowSocketLabels, ShowNormalling, ShowNotes, ShowMainGuides, ShowSocketGuides})
        setBox(option, false, false);
    m_options.noGaps = false;
}

void JLPrintSettings::setMode(Mode mode)
{
    m_mode = mode;
    m_options.row = mode == LabelPrinter ? 0 : -1;
    if (mode == LabelPrinter)
        applyReducedPreset();
    else
        applyFullPreset();

    const bool wasDiagonal = m_diagonal;
    switch (mode) {
    case SinglePatchbay:
        checkFirstPatchbayOnly();
        setBox(SamePage, true, true);
        setBox(Diagonal, false, true);
        break;
    case AllPatchbays:
        std::fill(m_checked.begin(), m_checked.end(), true);
        setBox(SamePage, false, false);
        setBox(Diagonal, false, true);
        break;
    case LabelPrinter:
        checkFirstPatchbayOnly();
        setBox(SamePage, false, false);
        setBox(Diagonal, false, false);
        break;
    case Overview:
        // An overview shows the whole project small: cutting guides would
        // only clutter it.
        m_options.showMainGuides = false;
        m_options.showSocketGuides = false;
        std::fill(m_checked.begin(), m_checked.end(), true);
        setBox(SamePage, false, false);
        setBox(Diagonal, false, true);
        break;
    }
    // Turning Diagonally off runs its rule like any other change of the box:
    // Same Page comes back checked and enabled. The page layout engine leaves
    // Same Page aside where it does not apply (Label Printer, Overview).
    if (wasDiagonal)
        applyDiagonalRule(false);
}

void JLPrintSettings::setOverrideMargins(bool enabled, const QMarginsF &marginsMm)
{
    m_overrideMargins = enabled;
    m_overrideMarginsMm = marginsMm;
}

bool JLPrintSettings::isValidOverlap(int percent)
{
    return percent >= 0 && percent <= kMaxOverlapPercent && percent % kOverlapStepPercent == 0;
}

bool JLPrintSettings::setOverlapPercent(int percent)
{
    if (!isValidOverlap(percent))
        return false;
    m_overlapPercent = percent;
    return true;
}

bool JLPrintSettings::setPageRange(int from, int to)
{
    const bool all = from == 0 && to == 0;
    if (!all && !(from >= 1 && to >= from))
        return false;
    m_pageFrom = from;
    m_pageTo = to;
    return true;
}

bool JLPrintSettings::isPageInRange(int page) const
{
    return printsAllPages() || (page >= m_pageFrom && page <= m_pageTo);
}

void JLPrintSettings::setPatchbayCount(int count)
{
    m_checked = QList<bool>(qMax(0, count), true);
    if (printsOnePatchbay())
        checkFirstPatchbayOnly();
}

bool JLPrintSettings::isPatchbayChecked(int index) const
{
    return index >= 0 && index < m_checked.size() && m_checked.at(index);
}

void JLPrintSettings::setPatchbayChecked(int index, bool checked)
{
    if (index < 0 || index >= m_checked.size())
        return;
    if (printsOnePatchbay()) {
        // Exactly one stays checked: the one the user touched.
        std::fill(m_checked.begin(), m_checked.end(), false);
        m_checked[index] = true;
        return;
    }
    m_checked[index] = checked;
}

void JLPrintSettings::checkAllPatchbays()
{
    if (!printsOnePatchbay())
        std::fill(m_checked.begin(), m_checked.end(), true);
}

void JLPrintSettings::checkFirstPatchbayOnly()
{
    if (m_checked.isEmpty())
        return;
    std::fill(m_checked.begin(), m_checked.end(), false);
    m_checked[0] = true;
}

void JLPrintSettings::checkPatchbays(const QList<int> &indices)
{
    QList<int> valid;
    for (int index : indices) {
        if (index >= 0 && index < m_checked.size())
            valid.append(index);
    }
    if (printsOnePatchbay()) {
        if (!valid.isEmpty())
            setPatchbayChecked(valid.first(), true);
        return;
    }
    setCheckedPatchbays(valid);
}

void JLPrintSettings::setCheckedPatchbays(const QList<int> &indices)
{
    std::fill(m_checked.begin(), m_checked.end(), false);
    for (int index : indices) {
        if (index >= 0 && index < m_checked.size())
            m_checked[index] = true;
    }
}

QList<int> JLPrintSettings::checkedPatchbays() const
{
    QList<int> indices;
    for (int i = 0; i < m_checked.size(); ++i) {
        if (m_checked.at(i))
            indices.append(i);
    }
    return indices;
}

JLDrawOptions JLPrintSettings::itemOptions(int row) const
{
    JLDrawOptions options = m_options;
    options.row = row;
    return options;
}

JLPrintSettings::Choices JLPrintSettings::choices() const
{
    return {m_mode, m_orientation, m_diagonal};
}
