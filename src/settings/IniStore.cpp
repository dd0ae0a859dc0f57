#include "settings/IniStore.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v';
}

constexpr bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

constexpr char FoldCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

struct FoldedHash
{
    std::size_t operator()(std::string_view name) const
    {
        std::uint64_t hash = 14695981039346656037ULL;
        for (const char c : name) {
            hash = (hash ^ static_cast<unsigned char>(FoldCase(c))) * 1099511628211ULL;
        }
        return static_cast<std::size_t>(hash);
    }
};

struct FoldedEqual
{
    bool operator()(std::string_view a, std::string_view b) const
    {
        return EqualIgnoringLatinCase(a, b);
    }
};

std::size_t SkipBlanks(std::string_view text, std::size_t from, std::size_t to)
{
    while (from < to && IsBlank(text[from])) {
        ++from;
    }
    return from;
}

std::size_t SkipBlanksBack(std::string_view text, std::size_t from, std::size_t to)
{
    while (to > from && IsBlank(text[to - 1])) {
        --to;
    }
    return to;
}

std::string_view Unquote(std::string_view value)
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

    bool HasLineEnd() const { return next > end; }
};

class LineReader
{
public:
    explicit LineReader(std::string_view ini) : ini_(ini) {}

    bool Next(Line& line)
    {
        if (at_ >= ini_.size()) {
            return false;
        }
        line.begin = at_;
        const char* const data = ini_.data();
        const char* p = data + at_;
        const char* const last = data + ini_.size();
        while (p != last && !IsLineEnd(*p)) {
            ++p;
        }
        line.end = static_cast<std::size_t>(p - data);
        line.next = line.end;
        if (line.next < ini_.size()) {
            const bool crLf = ini_[line.next] == '\r' && line.next + 1 < ini_.size() &&
                              ini_[line.next + 1] == '\n';
            line.next += crLf ? 2U : 1U;
        }
        at_ = line.next;
        line.textBegin = SkipBlanks(ini_, line.begin, line.end);
        line.kind = LineKind::Other;
        if (line.textBegin < line.end && ini_[line.textBegin] == '[') {
            line.kind = LineKind::Section;
        } else if (line.textBegin < line.end && ini_[line.textBegin] != ';') {
            line.kind = LineKind::MaybeKey;
        }
        return true;
    }

private:
    std::string_view ini_;
    std::size_t at_ = 0;
};

std::string_view SectionName(std::string_view ini, const Line& line)
{
    const std::size_t open = line.textBegin + 1;
    const void* close =
        open < line.end ? std::memchr(ini.data() + open, ']', line.end - open) : nullptr;
    const std::size_t nameEnd =
        close != nullptr ? static_cast<std::size_t>(static_cast<const char*>(close) - ini.data())
                         : line.end;
    const std::size_t begin = SkipBlanks(ini, open, nameEnd);
    return ini.substr(begin, SkipBlanksBack(ini, begin, nameEnd) - begin);
}

struct KeyLine
{
    std::string_view name;
    std::size_t valueBegin = 0; // blanks trimmed, quotes kept
    std::size_t valueEnd = 0;

    std::string_view Value(std::string_view ini) const
    {
        return Unquote(ini.substr(valueBegin, valueEnd - valueBegin));
    }
};

std::optional<KeyLine> ParseKeyLine(std::string_view ini, const Line& line)
{
    if (line.kind != LineKind::MaybeKey) {
        return std::nullopt;
    }
    const void* equals = std::memchr(ini.data() + line.textBegin, '=', line.end - line.textBegin);
    if (equals == nullptr) {
        return std::nullopt;
    }
    const auto equalsAt = static_cast<std::size_t>(static_cast<const char*>(equals) - ini.data());
    const std::size_t nameEnd = SkipBlanksBack(ini, line.textBegin, equalsAt);
    if (nameEnd == line.textBegin) {
        return std::nullopt;
    }
    KeyLine key;
    key.name = ini.substr(line.textBegin, nameEnd - line.textBegin);
    key.valueBegin = SkipBlanks(ini, equalsAt + 1, line.end);
    key.valueEnd = SkipBlanksBack(ini, key.valueBegin, line.end);
    return key;
}

// Calls visit(line, key) for each key line of the first section of that name, until it returns
// false. Returns the section line, or nothing when there is no such section.
template <typename Visit>
std::optional<Line> VisitSection(std::string_view ini, std::string_view section, Visit visit)
{
    LineReader reader(ini);
    Line line;
    bool found = false;
    while (!found && reader.Next(line)) {
        found = line.kind == LineKind::Section &&
                EqualIgnoringLatinCase(SectionName(ini, line), section);
    }
    if (!found) {
        return std::nullopt;
    }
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

bool NeedsQuotes(std::string_view value)
{
    return !value.empty() &&
           (IsBlank(value.front()) || IsBlank(value.back()) || Unquote(value) != value);
}

bool HoldsLineEnd(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

bool EqualIgnoringLatinCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

std::optional<std::string_view> IniFindValue(std::string_view ini, std::string_view section,
                                             std::string_view key)
{
    std::optional<std::string_view> value;
    VisitSection(ini, section, [&](const Line&, const KeyLine& line) {
        if (EqualIgnoringLatinCase(line.name, key)) {
            value = line.Value(ini);
            return false;
        }
        return true;
    });
    return value;
}

std::vector<std::string_view> IniListKeys(std::string_view ini, std::string_view section)
{
    std::vector<std::string_view> keys;
    VisitSection(ini, section, [&](const Line&, const KeyLine& line) {
        keys.push_back(line.name);
        return true;
    });
    return keys;
}

std::vector<IniKeyValue> IniReadSection(std::string_view ini, std::string_view section)
{
    std::vector<IniKeyValue> entries;
    VisitSection(ini, section, [&](const Line&, const KeyLine& line) {
        entries.push_back({line.name, line.Value(ini)});
        return true;
    });
    std::unordered_map<std::string_view, std::string_view, FoldedHash, FoldedEqual> first;
    first.reserve(entries.size());
    for (IniKeyValue& entry : entries) {
        entry.value = first.try_emplace(entry.key, entry.value).first->second;
    }
    return entries;
}

bool IniHasSection(std::string_view ini, std::string_view section)
{
    return VisitSection(ini, section, [](const Line&, const KeyLine&) { return false; })
        .has_value();
}

bool IniCanHoldSection(std::string_view section)
{
    return section.find_first_of("\r\n]") == std::string_view::npos &&
           (section.empty() || (!IsBlank(section.front()) && !IsBlank(section.back())));
}

bool IniCanHoldKey(std::string_view key)
{
    return !key.empty() && !IsBlank(key.front()) && !IsBlank(key.back()) && key.front() != '[' &&
           key.front() != ';' && key.find_first_of("=\r\n") == std::string_view::npos;
}

bool IniCanHoldValue(std::string_view value)
{
    return !HoldsLineEnd(value);
}

std::optional<std::string> IniSetValue(std::string_view ini, std::string_view section,
                                       std::string_view key, std::string_view value)
{
    if (!IniCanHoldSection(section) || !IniCanHoldKey(key) || !IniCanHoldValue(value)) {
        return std::nullopt;
    }
    std::string encoded;
    if (NeedsQuotes(value)) {
        encoded.append(1, '"').append(value).append(1, '"');
    } else {
        encoded = value;
    }

    std::optional<KeyLine> existing;
    std::optional<Line> lastKey;
    const std::optional<Line> header =
        VisitSection(ini, section, [&](const Line& line, const KeyLine& keyLine) {
            if (!existing && EqualIgnoringLatinCase(keyLine.name, key)) {
                existing = keyLine;
            }
            lastKey = line;
            return true;
        });

    std::string result;
    if (existing && existing->Value(ini) == value) {
        return std::string(ini);
    }
    if (existing) {
        result.reserve(ini.size() + encoded.size());
        result.append(ini.substr(0, existing->valueBegin))
            .append(encoded)
            .append(ini.substr(existing->valueEnd));
        return result;
    }

    std::size_t at = ini.size();
    std::string inserted;
    if (header) {
        const Line& after = lastKey ? *lastKey : *header;
        at = after.next;
        if (!after.HasLineEnd()) {
            inserted = "\r\n";
        }
    } else {
        if (!ini.empty() && !IsLineEnd(ini.back())) {
            inserted = "\r\n";
        }
        inserted.append(1, '[').append(section).append("]\r\n");
    }
    inserted.append(key).append(1, '=').append(encoded).append("\r\n");

    result.reserve(ini.size() + inserted.size());
    result.append(ini.substr(0, at)).append(inserted).append(ini.substr(at));
    return result;
}
