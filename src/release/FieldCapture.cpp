/*
 * Carries the text of a box into fixed line slots. CaptureLines skips the blank lines at the top,
 * then sends each following line through Trim into its own slot, so blank lines further down keep
 * their place. It sees the box only through DisplayedLines, which LinesInMemory implements for
 * text split by SplitLines.
 */
#include "release/FieldCapture.h"

#include <algorithm>

LinesInMemory::LinesInMemory(std::vector<std::string> lines) : lines_(std::move(lines))
{
    if (lines_.empty()) {
        lines_.emplace_back();
    }
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n') {
            continue;
        }
        lines.emplace_back(text.substr(start, at - start));
        // CR LF is one line end: in "a\r\nb" the CR at 1 also consumes the LF at 2, so the next
        // line starts at 3.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            ++at;
        }
        start = at + 1;
    }
    // What follows the last line end is a line even when empty, so "a\n" gives "a" and "".
    lines.emplace_back(text.substr(start));
    return lines;
}

LinesInMemory LinesInMemory::FromText(std::string_view text)
{
    return LinesInMemory(SplitLines(text));
}

int LinesInMemory::LineCount() const
{
    return static_cast<int>(lines_.size());
}

std::string LinesInMemory::Line(int index, std::size_t maxCount) const
{
    // A negative index wraps to a huge value, so at() throws for it as for one past the end.
    return lines_.at(static_cast<std::size_t>(index)).substr(0, maxCount);
}

std::string_view Trim(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string_view::npos) {
        return {};
    }
    text = text.substr(0, last + 1);
    return text.substr(text.find_first_not_of(' '));
}

void CaptureField(LineSlot& slot, std::string_view text)
{
    slot.Assign(Trim(text));
}

int FirstNonBlankLine(const DisplayedLines& box)
{
    const int count = box.LineCount();
    for (int i = 0; i < count; ++i) {
        if (!Trim(box.Line(i, LineSlot::kMaxLength)).empty()) {
            return i;
        }
    }
    return -1;
}

void CaptureLines(const DisplayedLines& box, std::span<LineSlot> slots)
{
    const int first = FirstNonBlankLine(box);
    std::size_t captured = 0;
    if (first >= 0) {
        // With 12 lines, the first non-blank at index 2 and 50 slots, 10 lines are captured.
        captured = std::min(static_cast<std::size_t>(box.LineCount() - first), slots.size());
        for (std::size_t k = 0; k < captured; ++k) {
            const std::string line = box.Line(first + static_cast<int>(k), LineSlot::kMaxLength);
            CaptureField(slots[k], line);
        }
    }
    // The slots left over are emptied, or a shorter text would keep the tail of the one captured
    // before it.
    for (std::size_t k = captured; k < slots.size(); ++k) {
        slots[k].Clear();
    }
}
