#pragma once

#include "release/ControlIds.h"
#include "release/FieldCapture.h"
#include "release/LineSlot.h"
#include "release/ReleaseRecord.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The form's edits as the user sees them now, before any capture: UTF-8, so that characters
// Windows-1251 cannot hold are still there to be counted.
class FormTexts
{
public:
    virtual ~FormTexts() = default;

    // The whole text of a single-line edit, the link text edit included.
    virtual std::string FieldText(ControlId edit) const = 0;
    // The displayed lines of a multi-line box; Line gives UTF-8 of at most maxCount characters.
    virtual const DisplayedLines& BoxLines(ControlId box) const = 0;
    // Characters that the edit's input limit cut from the text last pasted into it, while the
    // edit still holds what that paste left; 0 otherwise.
    virtual std::size_t PastedCharactersCut(ControlId /*edit*/) const { return 0; }
};

// What capture did to one line of text.
struct LineReport
{
    int line = 0;             // displayed line of a box, from 1; 0 for a single-line edit
    std::size_t replaced = 0; // characters Windows-1251 cannot hold, each captured as '?'
    bool cut = false;         // characters other than spaces beyond the 199 a slot keeps

    friend bool operator==(const LineReport&, const LineReport&) = default;
};

// What capture did to the lines of one edit or box.
struct LinesReport
{
    // A single-line edit: its one line. A box: each line captured, from its first line with
    // text; lines[k] went into slot k.
    std::vector<LineReport> lines;
    // The displayed lines with text that a box had no slot left for, from 1; 0 when none.
    int firstDropped = 0;
    int lastDropped = 0;

    friend bool operator==(const LinesReport&, const LinesReport&) = default;
};

struct FieldReport
{
    ControlId control;
    LinesReport captured;
    std::size_t pastedCharactersCut = 0;

    friend bool operator==(const FieldReport&, const FieldReport&) = default;
};

// The UTF-8 text captured into the slot as the form captures a single-line edit.
LineReport CaptureSingleLine(std::string_view utf8, LineSlot& slot);

// The box's UTF-8 lines captured into every slot as the form captures a multi-line box.
LinesReport CaptureBox(const DisplayedLines& utf8, std::span<LineSlot> slots);

struct CapturedRelease
{
    std::unique_ptr<ReleaseRecord> record;
    // Every release field in the order of the field tables, then the link text edit.
    std::vector<FieldReport> report;

    const FieldReport* Find(ControlId control) const;
};

// A record of its own, filled from every field's text as if each had just lost the focus, and
// what capture did to each line.
CapturedRelease CaptureRelease(const FormTexts& texts);
