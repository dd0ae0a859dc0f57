#pragma once

#include "release/LineSlot.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What capture needs of a multi-line box: its displayed lines. A Qt text box and a list of lines
// in memory answer alike.
class DisplayedLines
{
public:
    virtual ~DisplayedLines() = default;

    // A box without text reports one empty line.
    virtual int LineCount() const = 0;
    // At most maxCount characters of displayed line `index`; the size is the count delivered.
    virtual std::string Line(int index, std::size_t maxCount) const = 0;
};

class LinesInMemory final : public DisplayedLines
{
public:
    explicit LinesInMemory(std::vector<std::string> lines);
    // One displayed line for each line of the text, whatever its line ends (CR LF, LF or CR).
    static LinesInMemory FromText(std::string_view text);

    int LineCount() const override;
    std::string Line(int index, std::size_t maxCount) const override;

private:
    std::vector<std::string> lines_;
};

// The lines of a text, whatever its line ends (CR LF, LF or CR); an empty text is one empty line.
std::vector<std::string> SplitLines(std::string_view text);

// Removes trailing, then leading spaces; only the character with code 32 counts.
std::string_view Trim(std::string_view text);

// The trimmed text goes into the slot, cut to the slot's 199 characters.
void CaptureField(LineSlot& slot, std::string_view text);

// Index of the first displayed line holding a character other than a space, or -1.
int FirstNonBlankLine(const DisplayedLines& box);

// Rewrites every slot from the box's lines, starting at its first non-blank line.
void CaptureLines(const DisplayedLines& box, std::span<LineSlot> slots);
