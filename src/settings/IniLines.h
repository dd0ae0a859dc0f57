#pragma once

#include "io/ByteSearch.h"

#include <cstddef>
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
    explicit LineReader(std::string_view ini, std::size_t from = 0) : ini_(ini), at_(from) {}

    // Each byte of a line is looked at once: the search for its end finds the first '=' of a
    // line that may be a key line on the way.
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
        if (line.kind == LineKind::MaybeKey) {
            line.equals = FindFirstOf<'\r', '\n', '='>(ini_, line.textBegin);
            const bool equals = line.equals < ini_.size() && ini_[line.equals] == '=';
            line.end = equals ? FindFirstOf<'\r', '\n'>(ini_, line.equals + 1) : line.equals;
        } else {
            line.end = FindFirstOf<'\r', '\n'>(ini_, line.textBegin);
        }
        if (line.kind != LineKind::MaybeKey || line.equals == line.end) {
            line.equals = line.end;
        }
        line.next = line.end;
        if (line.next < ini_.size()) {
            const bool crLf = ini_[line.next] == '\r' && line.next + 1 < ini_.size() &&
                              ini_[line.next + 1] == '\n';
            line.next += crLf ? 2U : 1U;
        }
        at_ = line.next;
        return true;
    }

private:
    std::string_view ini_;
    std::size_t at_;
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

// The start of the line of the first section of that name.
std::optional<std::size_t> FindSectionLine(std::string_view ini, std::string_view section);

// Calls visit(line, key) for each key line of the first section of that name, until it returns
// false. Returns the section line, or nothing when there is no such section.
template <typename Visit>
std::optional<Line> VisitSection(std::string_view ini, std::string_view section, Visit&& visit)
{
    const std::optional<std::size_t> start = FindSectionLine(ini, section);
    if (!start) {
        return std::nullopt;
    }
    LineReader reader(ini, *start);
    Line line;
    reader.Next(line);
    const Line header = line;
    while (reader.Next(line) && line.kind != LineKind::Section) {
        if (const std::optional<KeyLine> key = ParseKeyLine(ini, line)) {
            if (!visit(line, *key)) {
                break;
            }
        }
    }
    return header;
}

} // namespace ini_lines
