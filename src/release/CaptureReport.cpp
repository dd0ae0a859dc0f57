/*
 * Copies the form's UTF-8 texts into the slots of a new release record and notes what was lost on
 * the way: characters replaced, line ends cut and lines dropped. CaptureRelease runs the field
 * tables through CaptureSingleLine and CaptureBox, which both encode to Windows-1251 before
 * filling a slot. The reports keep displayed line numbers, counted from 1.
 */
#include "release/CaptureReport.h"

#include "io/Windows1251.h"
#include "release/ReleaseFields.h"

#include <algorithm>

namespace {

// Only spaces count as blank, so a tab is text; an empty string is blank.
bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Each character of UTF-8 that a Windows-1251 slot holds is one byte, so a line of at most 199
// characters encodes to at most 199 bytes.
LineReport CaptureBoxLine(const DisplayedLines& utf8, int index, LineSlot& slot)
{
    const std::string kept = utf8.Line(index, LineSlot::kMaxLength);
    const Windows1251Text encoded = EncodeWindows1251(kept);
    CaptureField(slot, encoded.bytes);
    // The line is read again without a limit to see what lies beyond the kept part. 199 letters
    // followed by three spaces are not cut; 199 letters followed by "x" are.
    const std::string whole = utf8.Line(index, std::string::npos);
    const bool cut =
        whole.size() > kept.size() && !IsBlank(std::string_view(whole).substr(kept.size()));
    return {index + 1, encoded.replaced, cut};
}

// Does nothing when firstWithoutSlot is past the last line. Blank lines never start or end the
// range, but may lie inside it.
void ReportDroppedLines(const DisplayedLines& utf8, int firstWithoutSlot, LinesReport& report)
{
    for (int i = firstWithoutSlot; i < utf8.LineCount(); ++i) {
        if (!IsBlank(utf8.Line(i, LineSlot::kMaxLength))) {
            report.firstDropped = report.firstDropped == 0 ? i + 1 : report.firstDropped;
            report.lastDropped = i + 1;
        }
    }
}

} // namespace

LineReport CaptureSingleLine(std::string_view utf8, LineSlot& slot)
{
    const Windows1251Text encoded = EncodeWindows1251(utf8);
    CaptureField(slot, encoded.bytes);
    // Measured after Trim, so outer spaces that alone exceed the limit do not count as a cut.
    return {0, encoded.replaced, Trim(encoded.bytes).size() > LineSlot::kMaxLength};
}

LinesReport CaptureBox(const DisplayedLines& utf8, std::span<LineSlot> slots)
{
    LinesReport report;
    const int first = FirstNonBlankLine(utf8);
    if (first >= 0) {
        const std::size_t captured =
            std::min(static_cast<std::size_t>(utf8.LineCount() - first), slots.size());
        for (std::size_t k = 0; k < captured; ++k) {
            report.lines.push_back(CaptureBoxLine(utf8, first + static_cast<int>(k), slots[k]));
        }
        ReportDroppedLines(utf8, first + static_cast<int>(slots.size()), report);
    }
    // Slots without a line are cleared, or they would keep text from an earlier capture; a box
    // without text clears them all.
    for (std::size_t k = report.lines.size(); k < slots.size(); ++k) {
        slots[k].Clear();
    }
    return report;
}

const FieldReport* CapturedRelease::Find(ControlId control) const
{
    const auto found = std::find_if(report.begin(), report.end(), [control](const FieldReport& f) {
        return f.control == control;
    });
    return found == report.end() ? nullptr : &*found;
}

CapturedRelease CaptureRelease(const FormTexts& texts)
{
    CapturedRelease captured;
    captured.record = std::make_unique<ReleaseRecord>();
    ReleaseRecord& record = *captured.record;
    for (const SingleLineField& field : kSingleLineFields) {
        const LineReport line =
            CaptureSingleLine(texts.FieldText(field.control), record.*field.slot);
        captured.report.push_back(
            {field.control, {{line}, 0, 0}, texts.PastedCharactersCut(field.control)});
    }
    for (const MultiLineField& field : kMultiLineFields) {
        captured.report.push_back(
            {field.control, CaptureBox(texts.BoxLines(field.control), field.slots(record)), 0});
    }
    // The link text is no part of the record: a Save reads it with the options.
    const std::size_t replaced =
        EncodeWindows1251(texts.FieldText(ControlId::LinkTextEdit)).replaced;
    // The cut flag is false because this text goes into no slot.
    captured.report.push_back({ControlId::LinkTextEdit, {{{0, replaced, false}}, 0, 0}, 0});
    return captured;
}
