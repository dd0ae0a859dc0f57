#pragma once

#include "release/LineSlot.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Captures a box from its elements one at a time, as the form captures the text they make
// joined by line breaks: from its first line that is not blank, a line a slot, 199 characters a
// line. Keeps no more than one line, so that a box of a million lines costs no memory.
class BoxCapture
{
public:
    // Clears the slots.
    explicit BoxCapture(std::span<LineSlot> slots);

    // The next element, UTF-8; returns how many of its characters Windows-1251 lacks.
    std::size_t Element(std::string_view utf8);
    // After the last element: the last line is captured and the slots not reached are cleared.
    void Finish();

private:
    std::size_t Append(std::string_view utf8);
    void Break(char end);
    void EndLine();
    bool Full() const { return filled_ == slots_.size(); }

    std::span<LineSlot> slots_;
    std::size_t filled_ = 0;
    bool started_ = false;     // a line that is not blank has been captured
    bool afterReturn_ = false; // the last byte was a CR, which an LF joins to one line end
    bool firstElement_ = true;
    std::string line_; // the first 199 Windows-1251 characters of the current line
};
