#pragma once

#include "io/ByteSearch.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

// How the INI store reads lines (the rules are in IniStore.h). In a header so that a reading
// that keeps some key lines can take its test inline: a settings file has some 100,000 of them.
namespace ini_lines {

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v';
}

constexpr bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

inline std::size_t SkipBlanks(std::string_view text, std::size_t from, std::size_t to)
{
    while (from < to && IsBlank(text[from])) {
        ++from;
    }
    return from;
}

inline std::size_t SkipBlanksBack(std::string_view text, std::size_t from, std::size_t to)
{
    while (to > from && IsBlank(text[to - 1])) {
        --to;
    }
    return to;
}

inline std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

enum class LineKind
{
    Other,
    Section,
    MaybeKey
};

// One line: its text is [begin, end); the next line starts at `next`.
struct Line
{
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    LineKind kind = LineKind::Other;
    std::size_t textBegin = 0; // the first non-blank byte
    std::size_t equals = 0;    // the first '=' of a MaybeKey line, or `end` when it has none

    bool HasLineEnd() const { return next > end; }
};

class LineReader
{
public:
    // Reads from `from` on, which must be the start of a line.
    explicit LineReader(std::string_view ini, std::size_t from = 0) : ini_(ini), at_(from)
    {
        if (from < ini.size()) {
            Scan(from);
        }
    }

    // The line ends and '=' of 64 bytes at a time are found at once, one bit a byte, and each
    // line takes its own from those bits in turn: a settings file's lines are short, and a search
    // for each of them would spend more on starting and stopping than on the bytes.
    bool Next(Line& line)
    {
        if (at_ >= ini_.size()) {
            return false;
        }
        line.begin = at_;
        line.textBegin = SkipBlanks(ini_, at_, ini_.size());
        const char first = line.textBegin < ini_.size() ? ini_[line.textBegin] : '\n';
        line.kind = first == '['                       ? LineKind::Section
                    : first == ';' || IsLineEnd(first) ? LineKind::Other
                                                       : LineKind::MaybeKey;
        // Blanks are not marked: the first mark left is the line's first line end or '='.
        std::size_t mark = TakeMark();
        bool keyLine = false;
        line.equals = mark;
        if (IsEquals(mark)) {
            keyLine = line.kind == LineKind::MaybeKey;
            do {
                mark = TakeMark();
            } while (IsEquals(mark));
        }
        line.end = mark;
        if (!keyLine) {
            line.equals = mark;
        }
        line.next = mark;
        if (mark < ini_.size()) {
            ++line.next;
            if (ini_[mark] == '\r' && line.next < ini_.size() && ini_[line.next] == '\n') {
                ++line.next;
                TakeMark();
            }
        }
        at_ = line.next;
        return true;
    }

private:
    bool IsEquals(std::size_t at) const { return at < ini_.size() && ini_[at] == '='; }

    // The marks of the block from `at` on, which must be within the text; the bytes past its
    // end read as unmarked.
    void Scan(std::size_t at)
    {
        block_ = at;
        if (ini_.size() - at >= ByteBlock::kSize) {
            marks_ = ByteBlock(ini_.data() + at).Mask<'\r', '\n', '='>();
        } else {
            std::array<char, ByteBlock::kSize> tail{};
            std::memcpy(tail.data(), ini_.data() + at, ini_.size() - at);
            marks_ = ByteBlock(tail.data()).Mask<'\r', '\n', '='>();
        }
    }

    // The place of the next line end or '=' not yet taken, or the size when none is left.
    std::size_t TakeMark()
    {
        while (marks_ == 0) {
            if (ini_.size() - block_ <= ByteBlock::kSize) {
                return ini_.size();
            }
            Scan(block_ + ByteBlock::kSize);
        }
        const auto mark = block_ + static_cast<std::size_t>(std::countr_zero(marks_));
        marks_ &= marks_ - 1;
        return mark;
    }

    std::string_view ini_;
    std::size_t at_;
    std::size_t block_ = 0;   // where the block of the marks starts
    std::uint64_t marks_ = 0; // the line ends and '=' of the block, those taken cleared
};

struct KeyLine
{
    std::string_view name;
    std::size_t equals = 0;
    std::size_t end = 0; // the line's

    // Blanks trimmed, quotes kept.
    std::string_view QuotedValue(std::string_view ini) const
    {
        const std::size_t begin = SkipBlanks(ini, equals + 1, end);
        return ini.substr(begin, SkipBlanksBack(ini, begin, end) - begin);
    }
    std::string_view Value(std::string_view ini) const { return Unquote(QuotedValue(ini)); }
};

inline std::optional<KeyLine> ParseKeyLine(std::string_view ini, const Line& line)
{
    if (line.equals == line.end) {
        return std::nullopt;
    }
    const std::size_t nameEnd = SkipBlanksBack(ini, line.textBegin, line.equals);
    if (nameEnd == line.textBegin) {
        return std::nullopt;
    }
    return KeyLine{ini.substr(line.textBegin, nameEnd - line.textBegin), line.equals, line.end};
}

// The line of the first section of that name.
std::optional<Line> FindSectionLine(std::string_view ini, std::string_view section);

// Calls visit(line, key) for each key line among the lines that start in [from, to), up to the
// first section line, until it returns false; `from` must start a line. Whether a section line
// ended it.
template <typename Visit>
bool VisitKeyLines(std::string_view ini, std::size_t from, std::size_t to, Visit&& visit)
{
    LineReader reader(ini, from);
    Line line;
    while (reader.Next(line) && line.begin < to) {
        if (line.kind == LineKind::Section) {
            return true;
        }
        if (const std::optional<KeyLine> key = ParseKeyLine(ini, line); key && !visit(line, *key)) {
            return false;
        }
    }
    return false;
}

// Calls visit(line, key) for each key line of the first section of that name, until it returns
// false. Returns the section line, or nothing when there is no such section.
template <typename Visit>
std::optional<Line> VisitSection(std::string_view ini, std::string_view section, Visit&& visit)
{
    const std::optional<Line> header = FindSectionLine(ini, section);
    if (header) {
        VisitKeyLines(ini, header->next, ini.size(), visit);
    }
    return header;
}

} // namespace ini_lines
