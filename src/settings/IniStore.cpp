#include "settings/IniStore.h"

#include "io/LargePages.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

using namespace ini_lines;

namespace {

constexpr char FoldCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The word with each byte A-Z made a-z, all eight at once: a byte below 0x80 is a capital when
// adding 0x80 - 'A' sets its top bit and adding 0x80 - 'Z' - 1 does not (neither carries into the
// next byte), and the capitals then gain 0x20.
std::uint64_t FoldedWord(std::uint64_t word)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kTops = 0x8080808080808080ULL;
    const std::uint64_t low = word & ~kTops;
    const std::uint64_t fromA = low + (0x80 - 'A') * kOnes;
    const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * kOnes;
    const std::uint64_t capitals = fromA & ~pastZ & ~word & kTops;
    return word | (capitals >> 2);
}

} // namespace

// Eight bytes a step: a large section's names are hashed once each, and bytewise that was the
// larger part of reading it. Names that match fold to the same words, so they hash alike.
std::size_t IniNameTable::FoldedHash(std::string_view name)
{
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    std::uint64_t hash = name.size() * kMultiplier;
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ FoldedWord(word)) * kMultiplier;
        hash ^= hash >> 32;
    };
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= name.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + at, sizeof word);
        mix(word);
    }
    if (at < name.size()) {
        // The last bytes: of a longer name the last eight, shifted past those hashed already.
        std::uint64_t word = 0;
        if (at > 0) {
            std::memcpy(&word, name.data() + name.size() - sizeof word, sizeof word);
            const auto hashed = static_cast<int>(8 * (sizeof word - (name.size() - at)));
            word = std::endian::native == std::endian::little ? word >> hashed : word << hashed;
        } else {
            for (std::size_t i = 0; i < name.size(); ++i) {
                word |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
            }
        }
        mix(word);
    }
    // The table takes a slot from the low bits and compares the high ones: both must depend on
    // every byte.
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 33;
    return static_cast<std::size_t>(hash);
}

namespace {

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

bool NeedsQuotes(std::string_view value)
{
    return !value.empty() &&
           (IsBlank(value.front()) || IsBlank(value.back()) || Unquote(value) != value);
}

// Whether any of the bytes sought stands in `text`. Keys and values are short, and each is tested
// as a batch grows: sixteen bytes are compared at once, the last sixteen overlapping those before
// instead of a tail taken byte by byte; text shorter than that is taken as two overlapping words
// of eight, each compared as eight bytes with the vector type too.
template <char... Sought> bool HoldsAnyOf(std::string_view text)
{
    const char* const data = text.data();
    const std::size_t size = text.size();
    const auto hits = [data]<typename Block>(std::size_t at, Block block) {
        std::memcpy(&block, data + at, sizeof block);
        const Block found = ((block == static_cast<unsigned char>(Sought)) | ...);
        std::array<std::uint64_t, sizeof block / sizeof(std::uint64_t)> words{};
        std::memcpy(words.data(), &found, sizeof block);
        std::uint64_t any = 0;
        for (const std::uint64_t word : words) {
            any |= word;
        }
        return any != 0;
    };
    using byte_search::Block16;
    using Block8 = unsigned char __attribute__((vector_size(8)));
    if (size >= sizeof(Block16)) {
        for (std::size_t at = 0; at + sizeof(Block16) < size; at += sizeof(Block16)) {
            if (hits(at, Block16{})) {
                return true;
            }
        }
        return hits(size - sizeof(Block16), Block16{});
    }
    if (size >= sizeof(Block8)) {
        return hits(0, Block8{}) || hits(size - sizeof(Block8), Block8{});
    }
    return std::any_of(text.begin(), text.end(), [](char c) { return ((c == Sought) || ...); });
}

constexpr std::string_view kCrLf = "\r\n";
// What a batch writes besides names and values: a missing section's line and a line end before
// it; a new key line's '=' and line end; two quotes around a value.
constexpr std::size_t kSectionLineBytes = 6;
constexpr std::size_t kKeyLineBytes = 3;
constexpr std::size_t kQuoteBytes = 2;

// Writes into memory sized beforehand: for the many short pieces of a large batch, appending to a
// string costs more than copying them.
class PieceWriter
{
public:
    explicit PieceWriter(char* at) : at_(at) {}

    void Put(std::string_view piece)
    {
        std::memcpy(at_, piece.data(), piece.size());
        at_ += piece.size();
    }
    void Put(char c) { *at_++ = c; }
    // A value as a key line holds it: in double quotes when reading would otherwise change it.
    void PutEncoded(std::string_view value)
    {
        const bool quoted = NeedsQuotes(value);
        if (quoted) {
            Put('"');
        }
        Put(value);
        if (quoted) {
            Put('"');
        }
    }
    char* At() const { return at_; }

private:
    char* at_;
};

// The first key line of that name in the section.
std::optional<Line> FindKeyLine(std::string_view ini, std::string_view section,
                                std::string_view key)
{
    std::optional<Line> found;
    VisitSection(ini, section, [&](const Line& line, const KeyLine& keyLine) {
        if (EqualIgnoringLatinCase(keyLine.name, key)) {
            found = line;
        }
        return !found;
    });
    return found;
}

} // namespace

namespace ini_lines {

// A section line is found by its '[' alone, with nothing but blanks between it and the start of
// its line, so that reaching a section costs one search for a byte instead of reading every line
// before it.
std::optional<Line> FindSectionLine(std::string_view ini, std::string_view section)
{
    std::size_t from = 0;
    while (from < ini.size()) {
        const void* found = std::memchr(ini.data() + from, '[', ini.size() - from);
        if (found == nullptr) {
            return std::nullopt;
        }
        const auto open = static_cast<std::size_t>(static_cast<const char*>(found) - ini.data());
        std::size_t start = open;
        while (start > 0 && IsBlank(ini[start - 1])) {
            --start;
        }
        from = open + 1;
        if (start == 0 || IsLineEnd(ini[start - 1])) {
            Line line;
            LineReader(ini, start).Next(line);
            if (EqualIgnoringLatinCase(SectionName(ini, line), section)) {
                return line;
            }
            from = line.next;
        }
    }
    return std::nullopt;
}

std::size_t NextLineStart(std::string_view ini, std::size_t at)
{
    // The first line end from `at` on ends a line, whether `at` was in that line, at its start
    // or between the CR and LF before it.
    const std::size_t end = FindFirstOf<'\r', '\n'>(ini, at);
    if (end == ini.size()) {
        return end;
    }
    const bool crLf = ini[end] == '\r' && end + 1 < ini.size() && ini[end + 1] == '\n';
    return end + (crLf ? 2U : 1U);
}

void ShareFirstValues(std::vector<IniKeyValue>& entries)
{
    IniNameTable table(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t first =
            table.Insert(entries[i].key, i, [&entries](std::size_t j) { return entries[j].key; });
        entries[i].value = entries[first].value;
    }
}

} // namespace ini_lines

IniNameTable::IniNameTable(std::size_t names)
{
    // An index plus one, up to `names`, takes the low bits of a slot.
    const std::size_t indexBits = std::bit_width(names | 1U);
    if (indexBits > 32) {
        throw std::length_error("more names than a name table can hold");
    }
    hashMask_ = indexBits == 32 ? 0U : ~((std::uint32_t{1} << indexBits) - 1);
    std::size_t slots = 16;
    while (slots < 2 * names) {
        slots *= 2;
    }
    slots_.assign(slots, 0);
}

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
    ShareFirstValues(entries);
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
           key.front() != ';' && !HoldsAnyOf<'=', '\r', '\n'>(key);
}

bool IniCanHoldValue(std::string_view value)
{
    return !HoldsAnyOf<'\r', '\n'>(value);
}

IniSectionBatch::IniSectionBatch(std::string_view ini, std::string_view section,
                                 std::size_t moreNames)
    : ini_(ini), section_(section), holdable_(IniCanHoldSection(section)), names_(0)
{
    std::vector<KeyLine> lines;
    std::optional<Line> lastKey;
    const std::optional<Line> header =
        VisitSection(ini, section, [&](const Line& line, const KeyLine& keyLine) {
            lines.push_back(keyLine);
            lastKey = line;
            return true;
        });
    capacity_ = lines.size() + moreNames;
    names_ = IniNameTable(capacity_);
    keys_.reserve(capacity_);
    values_.reserve(capacity_);
    for (const KeyLine& line : lines) {
        if (names_.Insert(line.name, stored_.size(), KeyOf()) == stored_.size()) {
            const std::string_view quoted = line.QuotedValue(ini);
            const auto begin = static_cast<std::size_t>(quoted.data() - ini.data());
            stored_.push_back({begin, begin + quoted.size()});
            keys_.push_back(line.name);
            values_.push_back(line.Value(ini));
        }
    }
    hasSection_ = header.has_value();
    insertAt_ = ini.size();
    if (header) {
        const Line& after = lastKey ? *lastKey : *header;
        insertAt_ = after.next;
        insertAfterNoLineEnd_ = !after.HasLineEnd();
    }
}

IniSectionBatch::ReadyPair::ReadyPair(std::string_view key, std::string_view value)
    : key_(IniNameTable::Hashed(key)), value_(value), keyHeld_(IniCanHoldKey(key)),
      valueHeld_(IniCanHoldValue(value))
{}

std::size_t IniSectionBatch::Insert(const ReadyPair& pair)
{
    holdable_ = holdable_ && pair.keyHeld_;
    if (values_.size() == capacity_) {
        // More names than the table was made for: a bigger one, with each name once already.
        capacity_ = 2 * capacity_ + 1;
        names_ = IniNameTable(capacity_);
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            names_.Insert(keys_[i], i, KeyOf());
        }
    }
    const std::size_t index = names_.Insert(pair.key_, values_.size(), KeyOf());
    if (index == values_.size()) {
        holdable_ = holdable_ && pair.valueHeld_;
        keys_.push_back(pair.Key());
        values_.push_back(pair.value_);
    }
    return index;
}

void IniSectionBatch::Replace(std::size_t index, std::string_view value)
{
    holdable_ = holdable_ && IniCanHoldValue(value);
    values_[index] = value;
}

void IniSectionBatch::Set(std::string_view key, std::string_view value)
{
    const std::size_t names = values_.size();
    const std::size_t index = Insert(key, value);
    if (index != names) {
        Replace(index, value);
    }
}

std::size_t IniSectionBatch::MostBytesAfter(std::string_view ini, std::string_view section,
                                            std::size_t pairs, std::size_t pairBytes)
{
    return ini.size() + section.size() + kSectionLineBytes + pairBytes +
           pairs * (kKeyLineBytes + kQuoteBytes);
}

std::optional<std::string> IniSectionBatch::Apply(std::string room) const
{
    if (!holdable_) {
        return std::nullopt;
    }
    const std::span<const std::string_view> addedKeys = std::span(keys_).subspan(stored_.size());
    const std::span<const std::string_view> added = std::span(values_).subspan(stored_.size());
    const auto changed = [&](std::size_t i) {
        const StoredValue& old = stored_[i];
        return Unquote(ini_.substr(old.begin, old.end - old.begin)) != values_[i];
    };
    // At most this much: each value in quotes, a section line and a line end before it.
    std::size_t size = ini_.size() + section_.size() + kSectionLineBytes;
    for (std::size_t i = 0; i < stored_.size(); ++i) {
        size += changed(i) ? values_[i].size() + kQuoteBytes : 0;
    }
    for (std::size_t i = 0; i < added.size(); ++i) {
        size += addedKeys[i].size() + added[i].size() + kKeyLineBytes + kQuoteBytes;
    }
    std::string result = room.capacity() >= size ? std::move(room) : LargePageString(size);
    result.resize(size);
    PieceWriter out(result.data());
    std::size_t copied = 0;
    for (std::size_t i = 0; i < stored_.size(); ++i) {
        if (changed(i)) {
            out.Put(ini_.substr(copied, stored_[i].begin - copied));
            out.PutEncoded(values_[i]);
            copied = stored_[i].end;
        }
    }
    if (added.empty()) {
        out.Put(ini_.substr(copied));
    } else {
        out.Put(ini_.substr(copied, insertAt_ - copied));
        if (hasSection_) {
            if (insertAfterNoLineEnd_) {
                out.Put(kCrLf);
            }
        } else {
            if (!ini_.empty() && !IsLineEnd(ini_.back())) {
                out.Put(kCrLf);
            }
            out.Put('[');
            out.Put(section_);
            out.Put("]\r\n");
        }
        for (std::size_t i = 0; i < added.size(); ++i) {
            out.Put(addedKeys[i]);
            out.Put('=');
            out.PutEncoded(added[i]);
            out.Put(kCrLf);
        }
        out.Put(ini_.substr(insertAt_));
    }
    result.resize(static_cast<std::size_t>(out.At() - result.data()));
    return result;
}

std::optional<std::string> IniSetValue(std::string_view ini, std::string_view section,
                                       std::string_view key, std::string_view value)
{
    const IniKeyValue change{key, value};
    return IniSetValues(ini, section, std::span(&change, 1));
}

std::optional<std::string> IniSetValues(std::string_view ini, std::string_view section,
                                        std::span<const IniKeyValue> values)
{
    IniSectionBatch batch(ini, section, values.size());
    for (const IniKeyValue& change : values) {
        batch.Set(change.key, change.value);
    }
    return batch.Apply();
}

std::optional<std::string> IniReplaceValue(std::string_view ini, std::string_view section,
                                           std::string_view key, std::string_view value)
{
    if (!IniFindValue(ini, section, key)) {
        return std::nullopt;
    }
    return IniSetValue(ini, section, key, value);
}

std::optional<std::string> IniRemoveKey(std::string_view ini, std::string_view section,
                                        std::string_view key)
{
    const std::optional<Line> line = FindKeyLine(ini, section, key);
    if (!line) {
        return std::nullopt;
    }
    std::string result;
    result.reserve(ini.size() - (line->next - line->begin));
    result.append(ini.substr(0, line->begin)).append(ini.substr(line->next));
    return result;
}

std::optional<std::string> IniRenameKey(std::string_view ini, std::string_view section,
                                        std::string_view key, std::string_view newKey)
{
    if (!IniCanHoldKey(newKey)) {
        return std::nullopt;
    }
    std::optional<KeyLine> renamed;
    bool taken = false;
    VisitSection(ini, section, [&](const Line&, const KeyLine& line) {
        if (!renamed && EqualIgnoringLatinCase(line.name, key)) {
            renamed = line;
        } else if (EqualIgnoringLatinCase(line.name, newKey) &&
                   !EqualIgnoringLatinCase(line.name, key)) {
            taken = true;
        }
        return !taken;
    });
    if (!renamed || taken) {
        return std::nullopt;
    }
    const auto nameBegin = static_cast<std::size_t>(renamed->name.data() - ini.data());
    std::string result;
    result.reserve(ini.size() + newKey.size());
    result.append(ini.substr(0, nameBegin))
        .append(newKey)
        .append(ini.substr(nameBegin + renamed->name.size()));
    return result;
}
