#pragma once

#include "io/LargePages.h"
#include "io/OwnThread.h"
#include "settings/IniLines.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The INI store: reads and edits the bytes of an INI file held in memory. Every function is pure
// (no I/O, no state) and takes any byte sequence, NUL bytes and unterminated lines included; all
// returned views point into the `ini` argument.
//
// How the bytes read:
// - Lines end at CR LF, LF or a lone CR; the last line may have no end. Line ends never belong to
//   a name or a value.
// - Blanks are space, tab and vertical tab; they are trimmed from both ends of section names
//   (inside the brackets), key names and values.
// - A line whose first non-blank byte is '[' is a section line. Its name runs to the first ']',
//   or to the line's end when there is none; whatever follows the ']' is ignored.
// - A line whose first non-blank byte is ';' is a comment. '#' starts no comment, and nothing
//   after a value is a comment.
// - Any other line holding '=' is a key line when the text before its first '=' is not blank:
//   that text is the key's name, the rest of the line its value. A value of two or more bytes
//   that starts and ends with the same quote (" or ') reads without that pair.
// - Lines of no other kind, blank lines included, belong to no key. Key lines before the first
//   section line belong to no section.
// - Names match when they are equal but for the case of the letters A-Z; every other byte must be
//   equal. Only the first section of a name is searched, and in it the first key of a name is the
//   one read and written.
//
// Properties a caller may rely on (and a fuzzer may check):
// - No function reads outside its arguments, whatever they hold.
// - When IniSetValue(ini, s, k, v) gives a file f: IniFindValue(f, s, k) == v; the first section
//   named s in f has the key lines it had in ini, in the same order, with a line for k added last
//   if it had none; every other section and every other key reads as it did.
// - f is ini with one span replaced (the old value of an existing key, within its line) or one
//   run of bytes inserted (a new key line, or a new section at the end); every other byte is kept.
//   When the key already reads as v, f is ini.
// - IniSetValue refuses exactly what the Can* functions below refuse.
// - IniSetValues gives what IniSetValue of each pair in turn gives, as each key reads.
// - IniReplaceValue is IniSetValue of a key the section has. IniRemoveKey gives ini without the
//   first key line of that name, its line end included, and nothing else changed. IniRenameKey
//   gives ini with that line's name replaced and nothing else changed.
// - A name that appears twice: the first line is the one read, replaced, renamed and removed; the
//   others stay as they were.

struct IniKeyValue
{
    std::string_view key;   // as spelled in the file
    std::string_view value; // as IniFindValue reads this key's name

    friend bool operator==(const IniKeyValue&, const IniKeyValue&) = default;
};

// How section and key names match, and how _stricmp compares in the C locale: A to Z match a to
// z, every other byte must be equal.
bool EqualIgnoringLatinCase(std::string_view a, std::string_view b);

// Names as the store matches them, each under the index of the first entry of its name. Open
// addressing: a map of nodes would cost more than the parse that fills it. A slot of four bytes
// holds the index of its name and, in the bits the indexes leave, part of its hash, so that a
// probe into the table of a large section touches little and reads a name only when those bits
// agree; the names themselves stay with the caller, who already holds each under its index.
class IniNameTable
{
public:
    // Room for `names` names, under indexes below `names`.
    explicit IniNameTable(std::size_t names);

    // A name with its hash, for a caller that announces it before it takes it (see Prefetch).
    struct HashedName
    {
        std::string_view name;
        std::size_t hash = 0;
    };
    static HashedName Hashed(std::string_view name) { return {name, FoldedHash(name)}; }

    // The index of the name already held that matches `name`, or `index` after taking `name`
    // under it. `nameOf(i)` gives the name taken under index i.
    template <typename NameOf>
    std::size_t Insert(std::string_view name, std::size_t index, NameOf&& nameOf)
    {
        return Insert(Hashed(name), index, nameOf);
    }
    template <typename NameOf>
    std::size_t Insert(const HashedName& hashed, std::size_t index, NameOf&& nameOf)
    {
        const std::string_view name = hashed.name;
        const std::size_t hash = hashed.hash;
        const std::size_t mask = slots_.size() - 1;
        const std::uint32_t hashBits =
            static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32) & hashMask_;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t taken = slots_[slot];
            if (taken == 0) {
                slots_[slot] = hashBits | static_cast<std::uint32_t>(index + 1);
                return index;
            }
            if ((taken & hashMask_) == hashBits) {
                const std::size_t held = (taken & ~hashMask_) - 1;
                if (EqualIgnoringLatinCase(nameOf(held), name)) {
                    return held;
                }
            }
        }
    }

    // Starts bringing in the slot where a probe for `name` begins: a caller that knows the names
    // it takes next spares each probe of a large table its wait on memory.
    void Prefetch(const HashedName& name) const
    {
        __builtin_prefetch(&slots_[name.hash & (slots_.size() - 1)]);
    }

private:
    // Names that match hash alike.
    static std::size_t FoldedHash(std::string_view name);

    // 0 for a free slot, else the index plus one and hash bits.
    std::vector<std::uint32_t, LargePageAllocator<std::uint32_t>> slots_;
    std::uint32_t hashMask_ = 0; // the bits of a slot that hold the hash's
};

// The changes IniSetValues makes, given one at a time, for a caller that needs to know what each
// name reads as the batch grows (an import counting what it adds and replaces): one read of the
// section and one name table serve both, and Apply builds the file in one pass. The views given
// must outlive the batch.
class IniSectionBatch
{
public:
    // `moreNames`: how many names may be set besides the section's, to size the name table.
    IniSectionBatch(std::string_view ini, std::string_view section, std::size_t moreNames = 0);

    // The section's names, each once: indexes below this are names the file has.
    std::size_t StoredNames() const { return stored_.size(); }
    // Every name so far: the section's, then the new ones in the order first given.
    std::size_t Names() const { return values_.size(); }

    // A pair hashed and tested for its Insert ahead of it, on any thread: the pairs of a large
    // batch are made ready in parts at once, so that only their inserts go one after another.
    class ReadyPair
    {
    public:
        std::string_view Key() const { return key_.name; }
        std::string_view Value() const { return value_; }

    private:
        friend class IniSectionBatch;
        ReadyPair(std::string_view key, std::string_view value);

        IniNameTable::HashedName key_;
        std::string_view value_;
        bool keyHeld_;
        bool valueHeld_;
    };
    static ReadyPair Ready(std::string_view key, std::string_view value) { return {key, value}; }

    // The index of the name; a new one takes that index and the value, a known one is left as it
    // reads.
    std::size_t Insert(std::string_view key, std::string_view value)
    {
        return Insert(Ready(key, value));
    }
    std::size_t Insert(const ReadyPair& pair);
    // What the name of that index reads, with the changes so far.
    std::string_view Value(std::size_t index) const { return values_[index]; }
    void Replace(std::size_t index, std::string_view value);
    // Insert, or Replace of a known name.
    void Set(std::string_view key, std::string_view value);
    // A hint that `pair` is inserted soon, given some pairs ahead: its probe then finds the table
    // in the cache.
    void Prefetch(const ReadyPair& pair) const { names_.Prefetch(pair.key_); }

    // The file with the changes, as IniSetValues gives it; nothing when the section or a key or
    // value given cannot be held. `room`: a string to build it in, such as one made ready on
    // another thread while the batch grew; taken when it is large enough, its bytes overwritten.
    std::optional<std::string> Apply(std::string room = {}) const;

    // The most bytes Apply can give for `ini` after changes of `pairs` pairs whose keys and values
    // hold `pairBytes` bytes in all.
    static std::size_t MostBytesAfter(std::string_view ini, std::string_view section,
                                      std::size_t pairs, std::size_t pairBytes);

private:
    struct StoredValue
    {
        std::size_t begin = 0; // blanks trimmed, quotes kept
        std::size_t end = 0;
    };

    std::string_view ini_;
    std::string_view section_;
    bool holdable_ = true;
    bool hasSection_ = false;
    std::size_t insertAt_ = 0;          // where new key lines go
    bool insertAfterNoLineEnd_ = false; // the line before them has no line end
    template <typename T> using Vector = std::vector<T, LargePageAllocator<T>>;
    Vector<StoredValue> stored_;    // the first line of each name the section has
    Vector<std::string_view> keys_; // by index
    Vector<std::string_view> values_;
    std::size_t capacity_ = 0; // names the table is made for
    IniNameTable names_;

    auto KeyOf() const
    {
        return [this](std::size_t index) { return keys_[index]; };
    }
};

// The value of the key in the section, or nothing when the section or the key is missing.
std::optional<std::string_view> IniFindValue(std::string_view ini, std::string_view section,
                                             std::string_view key);

// The names of every key line of the section, in file order, duplicates included.
std::vector<std::string_view> IniListKeys(std::string_view ini, std::string_view section);

// Every key line of the section, each with the value that IniFindValue gives for its name (for a
// repeated name, the first line's value).
std::vector<IniKeyValue> IniReadSection(std::string_view ini, std::string_view section);

namespace ini_lines {
// Gives each entry the value of the first entry whose name matches its own.
void ShareFirstValues(std::vector<IniKeyValue>& entries);

// The start of the first line that starts after `at`, or the size when none does.
std::size_t NextLineStart(std::string_view ini, std::size_t at);

// The key lines that `keep` accepts among the lines that start in [from, to), up to the first
// section line; `from` must start a line.
struct KeptLines
{
    std::vector<IniKeyValue> entries; // each with its own line's value
    bool sectionLine = false;         // whether one was met
};

template <typename Keep>
KeptLines KeepKeyLines(std::string_view ini, std::size_t from, std::size_t to, Keep& keep)
{
    KeptLines kept;
    kept.sectionLine = VisitKeyLines(ini, from, to, [&](const Line& /*line*/, const KeyLine& key) {
        if (keep(key.name)) {
            kept.entries.push_back({key.name, key.Value(ini)});
        }
        return true;
    });
    return kept;
}

// A section of this many bytes or more is read in parts of about as many, each on a thread of
// its own but the first: a large settings file's lines cost more to read one after another
// than threads cost to start.
constexpr std::size_t kPartBytes = std::size_t{1} << 20;
constexpr std::size_t kMostParts = 8;

} // namespace ini_lines

// IniReadSection with only the key lines whose names `keep` accepts. `keep` must give one answer
// for every spelling of a name, so that each line kept still reads its name's first value, and
// may be called from several threads at once: the rest of the file after the section line is
// read in parts of about `partBytes`, at most ini_lines::kMostParts of them. A template, so that
// the test of each of a large section's names is a direct call.
template <typename Keep>
std::vector<IniKeyValue> IniReadSection(std::string_view ini, std::string_view section, Keep&& keep,
                                        std::size_t partBytes = ini_lines::kPartBytes)
{
    using namespace ini_lines;
    const std::optional<Line> header = FindSectionLine(ini, section);
    if (!header) {
        return {};
    }
    const std::size_t rest = ini.size() - header->next;
    const std::size_t parts = PartsOf(rest, partBytes, kMostParts);
    std::vector<std::size_t> starts{header->next};
    for (std::size_t part = 1; part < parts; ++part) {
        starts.push_back(NextLineStart(ini, header->next + part * (rest / parts)));
    }
    starts.push_back(ini.size());
    std::vector<KeptLines> kept = InParts(parts, [&](std::size_t part) {
        return KeepKeyLines(ini, starts[part], starts[part + 1], keep);
    });
    std::vector<IniKeyValue> entries = std::move(kept.front().entries);
    bool ended = kept.front().sectionLine;
    // The parts after the section's end are dropped.
    for (std::size_t part = 1; part < parts && !ended; ++part) {
        entries.insert(entries.end(), kept[part].entries.begin(), kept[part].entries.end());
        ended = kept[part].sectionLine;
    }
    ShareFirstValues(entries);
    return entries;
}

bool IniHasSection(std::string_view ini, std::string_view section);

// Whether a section line written with this name reads back as this name, and adds no line.
bool IniCanHoldSection(std::string_view section);
// Whether a key line written with this name reads back as this name, and adds no line.
bool IniCanHoldKey(std::string_view key);
// Whether a value can be written on one line.
bool IniCanHoldValue(std::string_view value);

// The file with the key of the section set to the value, or nothing when the section, key or
// value cannot be held as given. An existing key that already reads as the value leaves the file
// as it is; otherwise it keeps its line, spelling and surrounding blanks, and only the text of its
// value changes; a new key line "key=value" CR LF goes right after the
// last key line of the section (or after its section line); a missing section is appended as
// "[section]" CR LF "key=value" CR LF, after a CR LF when the file lacks a final line end. A value
// with blanks at either end, or that would otherwise lose a pair of quotes when read, is written
// in double quotes so that it reads back as given.
std::optional<std::string> IniSetValue(std::string_view ini, std::string_view section,
                                       std::string_view key, std::string_view value);

// IniSetValue of each pair in turn, in one pass over the file: the known keys keep their lines,
// the new ones follow the last key line of the section in the order given, and a name given twice
// takes its last value. Nothing when the section or any pair cannot be held.
std::optional<std::string> IniSetValues(std::string_view ini, std::string_view section,
                                        std::span<const IniKeyValue> values);

// IniSetValue of a key the section has; nothing when it has none.
std::optional<std::string> IniReplaceValue(std::string_view ini, std::string_view section,
                                           std::string_view key, std::string_view value);

// The file without the first key line of that name in the section, line end included; nothing
// when the section has no such key. A last line without a line end goes alone.
std::optional<std::string> IniRemoveKey(std::string_view ini, std::string_view section,
                                        std::string_view key);

// The file with the name of the first key line of `key` replaced by `newKey`, which keeps its
// place, blanks and value. Nothing when the section has no such key, the new name cannot be held,
// or another key line already has it (a change of letter case alone is a rename).
std::optional<std::string> IniRenameKey(std::string_view ini, std::string_view section,
                                        std::string_view key, std::string_view newKey);
