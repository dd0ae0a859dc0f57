/*
 * Holds the INI store's reads and edits to properties that follow from the text before and after
 * each call. The input is split into a section, a key, a value and the INI text, and the sections
 * found in that text are first read in several ways that must agree. Each edit then starts from
 * the same unedited text, and its result is compared with small models kept here: the expected key
 * list, the bytes that went away, and the sections and keys that must read as before. An edit that
 * is refused is checked too, since a refusal has to have a reason.
 */
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "settings/IniStore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// CR and LF are not blanks here, because SectionNames treats them as line ends.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Every name that stands on a section line, as a reader of the file would see it; the store is
// then asked about each.
std::vector<std::string_view> SectionNames(std::string_view ini)
{
    std::vector<std::string_view> names;
    std::size_t at = 0;
    while (at < ini.size()) {
        // The last line may have no line end; the search then gives npos, which the minimum turns
        // into the end of the text. A CRLF pair yields one extra empty line, which the test below
        // skips.
        const std::size_t end = std::min(ini.find_first_of("\r\n", at), ini.size());
        const std::string_view line = TrimBlanks(ini.substr(at, end - at));
        if (!line.empty() && line.front() == '[') {
            // For "[ab]" the bracket is found at 3, so two characters are taken from position 1.
            // Without a closing bracket the count is huge and substr cuts it to the rest of the
            // line. The line starts with '[', so the position found is at least 1 and the
            // subtraction cannot wrap.
            names.push_back(TrimBlanks(line.substr(1, line.find(']') - 1)));
        }
        at = end + 1;
    }
    return names;
}

// Names match without regard to ASCII letter case; bytes outside A to Z must be equal as they are.
// The sizes are compared first because this form of std::equal reads as many characters from b as
// a has.
bool SameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// Reading every listed key agrees with the listing, and every key the file holds could be
// written back as itself.
void CheckSection(std::string_view ini, std::string_view section)
{
    const std::vector<std::string_view> keys = IniListKeys(ini, section);
    const std::vector<IniKeyValue> entries = IniReadSection(ini, section);
    // The loop below indexes both lists with one counter, so equal sizes have to be established
    // first.
    Require(keys.size() == entries.size(), "the listing and the section read agree");
    // This holds in one direction only: a section may exist and still have no keys.
    Require(keys.empty() || IniHasSection(ini, section), "a section with keys exists");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Require(entries[i].key == keys[i], "the section read lists the keys in file order");
        const std::optional<std::string_view> value = IniFindValue(ini, section, keys[i]);
        Require(value.has_value(), "every listed key reads");
        // The lookup goes by name, so if the listing repeats a name, each of its entries must
        // carry the value the lookup gives.
        Require(*value == entries[i].value, "the section read gives what the key reads");
        Require(IniCanHoldKey(keys[i]), "a key the file holds can be written");
        Require(IniCanHoldValue(*value), "a value the file holds can be written");
    }
}

// The part of `before` that `after` no longer has, between their common prefix and suffix.
std::string_view ReplacedPart(std::string_view before, std::string_view after)
{
    // For "a=1\n" turned into "a=22\n" the prefix is 2 and the suffix 1, which leaves "1". A pure
    // insertion leaves nothing.
    const std::size_t limit = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < limit && before[prefix] == after[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    // The suffix may not reach into the prefix. For "aa" turned into "aaa" the prefix already
    // covers both characters; counting them again as suffix would make the length below wrap
    // around.
    while (suffix < limit - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    return before.substr(prefix, before.size() - prefix - suffix);
}

void CheckWrite(std::string_view ini, std::string_view section, std::string_view key,
                std::string_view value)
{
    const std::optional<std::string> written = IniSetValue(ini, section, key, value);
    const bool holdable =
        IniCanHoldSection(section) && IniCanHoldKey(key) && IniCanHoldValue(value);
    Require(written.has_value() == holdable, "a write is refused exactly when it cannot be held");
    if (!written) {
        return;
    }
    const std::string_view after = *written;
    Require(IniFindValue(after, section, key) == value, "a written key reads back as written");

    const std::optional<std::string_view> old = IniFindValue(ini, section, key);
    // A missing key gives an empty optional, which equals no value, so this branch is taken only
    // when the key already read as exactly this value.
    if (old == value) {
        Require(after == ini, "writing an unchanged value leaves the file byte for byte");
    }
    const std::string_view replaced = ReplacedPart(ini, after);
    // Only the bytes that left the old text are examined, so a line break among them would mean
    // that the edit reached beyond the value's line.
    if (old) {
        Require(replaced.find_first_of("\r\n") == std::string_view::npos,
                "a changed value stays on its own line");
    } else {
        Require(replaced.empty(), "a new key or section only adds bytes");
    }

    // The expected list is the old one, with a new key at its end; a new key listed anywhere else
    // fails the comparison below.
    std::vector<std::string_view> keys = IniListKeys(ini, section);
    if (!old) {
        keys.push_back(key);
    }
    const std::vector<std::string_view> keysAfter = IniListKeys(after, section);
    Require(keysAfter.size() == keys.size(), "the section keeps its key lines, one more if new");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Require(SameName(keysAfter[i], keys[i]), "the section keeps its key lines in order");
        // The written key is skipped because its new value was checked above.
        if (!SameName(keys[i], key)) {
            Require(IniFindValue(after, section, keys[i]) == IniFindValue(ini, section, keys[i]),
                    "every other key of the section reads as before");
        }
    }
    for (const std::string_view other : SectionNames(ini)) {
        if (!SameName(other, section)) {
            Require(IniReadSection(after, other) == IniReadSection(ini, other),
                    "every other section reads as before");
        }
    }
    // The edited text has to pass the same reading checks as the input, including for a section
    // the write has just added.
    for (const std::string_view name : SectionNames(after)) {
        CheckSection(after, name);
    }
}

// Every section but `section` reads as before, and every key of `section` but those named in
// `touched`.
void CheckOthersKept(std::string_view ini, std::string_view after, std::string_view section,
                     const std::vector<std::string_view>& touched)
{
    for (const std::string_view other : SectionNames(ini)) {
        if (!SameName(other, section)) {
            Require(IniReadSection(after, other) == IniReadSection(ini, other),
                    "every other section reads as before");
        }
    }
    for (const std::string_view key : IniListKeys(ini, section)) {
        // Touched names are matched as SameName does, so a key spelled in another letter case is
        // left out as well.
        if (std::none_of(touched.begin(), touched.end(),
                         [key](std::string_view name) { return SameName(name, key); })) {
            Require(IniFindValue(after, section, key) == IniFindValue(ini, section, key),
                    "every other key of the section reads as before");
        }
    }
    for (const std::string_view name : SectionNames(after)) {
        CheckSection(after, name);
    }
}

// The keys of the section with the first one named `key` taken out, or renamed.
std::vector<std::string_view> KeysAfterEdit(std::string_view ini, std::string_view section,
                                            std::string_view key,
                                            std::optional<std::string_view> newKey)
{
    std::vector<std::string_view> keys = IniListKeys(ini, section);
    const auto first = std::find_if(keys.begin(), keys.end(),
                                    [key](std::string_view name) { return SameName(name, key); });
    if (first != keys.end()) {
        if (newKey) {
            *first = *newKey;
        } else {
            keys.erase(first);
        }
    }
    return keys;
}

// Giving std::equal both end iterators makes lists of different lengths unequal.
bool SameNames(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameName);
}

// The test for position 0 comes first, so the character before the text is never read.
bool IsLineStart(std::string_view ini, std::size_t at)
{
    return at == 0 || ini[at - 1] == '\r' || ini[at - 1] == '\n';
}

// Whether `after` is `ini` without one whole line, its line end included.
bool LostOneLine(std::string_view ini, std::string_view after)
{
    // A result that is not shorter has lost no line, and returning here keeps the subtraction
    // below from wrapping.
    if (after.size() >= ini.size()) {
        return false;
    }
    const std::size_t length = ini.size() - after.size();
    // The size difference fixes the length of the missing piece, so only its position is searched.
    // For "a=1\nb=2\n" turned into "b=2\n" the length is 4, and position 0 fits with "a=1\n".
    for (std::size_t at = 0; at + length <= ini.size(); ++at) {
        const std::string_view line = ini.substr(at, length);
        const std::size_t end = std::min(line.find_first_of("\r\n"), line.size());
        const std::string_view lineEnd = line.substr(end);
        // Everything from the first line break onward must be exactly one line end, so a piece
        // that runs into a second line fails. A piece without a line end passes only at the end of
        // the text, where the last line may be unterminated.
        const bool whole = lineEnd == "\r\n" || lineEnd == "\r" || lineEnd == "\n" ||
                           (lineEnd.empty() && at + length == ini.size());
        // Taking "x\r" out of "x\r\n" would leave a stray LF behind, so a piece ending in CR must
        // not be followed by LF.
        const bool crLfKept =
            lineEnd != "\r" || at + length == ini.size() || ini[at + length] != '\n';
        if (IsLineStart(ini, at) && whole && crLfKept && after.substr(0, at) == ini.substr(0, at) &&
            after.substr(at) == ini.substr(at + length)) {
            return true;
        }
    }
    return false;
}

void CheckRemove(std::string_view ini, std::string_view section, std::string_view key)
{
    const std::optional<std::string> removed = IniRemoveKey(ini, section, key);
    Require(removed.has_value() == IniFindValue(ini, section, key).has_value(),
            "a removal is refused exactly when the key is missing");
    if (!removed) {
        return;
    }
    Require(LostOneLine(ini, *removed), "a removal takes one whole line and nothing else");
    Require(SameNames(IniListKeys(*removed, section), KeysAfterEdit(ini, section, key, {})),
            "a removal takes the first key line of the name");
    CheckOthersKept(ini, *removed, section, {key});
}

void CheckRename(std::string_view ini, std::string_view section, std::string_view key,
                 std::string_view newKey)
{
    const std::optional<std::string> renamed = IniRenameKey(ini, section, key, newKey);
    const std::optional<std::string_view> old = IniFindValue(ini, section, key);
    if (!old || !IniCanHoldKey(newKey)) {
        Require(!renamed, "a rename of a missing key, or to a name the file cannot hold, fails");
        return;
    }
    // A refusal that gets this far needs a name clash. Changing only the letter case of the same
    // name is no clash and has to succeed.
    if (!renamed) {
        Require(!SameName(key, newKey) && IniFindValue(ini, section, newKey).has_value(),
                "a rename fails only onto a name the section has");
        return;
    }
    Require(IniFindValue(*renamed, section, newKey) == old, "the renamed key keeps its value");
    Require(SameNames(IniListKeys(*renamed, section), KeysAfterEdit(ini, section, key, newKey)),
            "the renamed key keeps its place");
    Require(ReplacedPart(ini, *renamed).find_first_of("\r\n") == std::string_view::npos,
            "a rename stays within its line");
    // Both names count as touched, since the old one may stop reading and the new one now reads.
    CheckOthersKept(ini, *renamed, section, {key, newKey});
}

void CheckReplace(std::string_view ini, std::string_view section, std::string_view key,
                  std::string_view value)
{
    const std::optional<std::string> replaced = IniReplaceValue(ini, section, key, value);
    const bool known = IniFindValue(ini, section, key).has_value();
    Require(!replaced || known, "a replacement never adds a key");
    if (known) {
        // Comparing the optionals covers refusal as well: when the value cannot be held, both
        // calls must come back empty.
        Require(replaced == IniSetValue(ini, section, key, value),
                "a replacement of a known key is its write");
    }
}

// A batch reads as the same writes one after another.
void CheckBatch(std::string_view ini, std::string_view section,
                const std::vector<IniKeyValue>& batch)
{
    const std::optional<std::string> together = IniSetValues(ini, section, batch);
    std::optional<std::string> oneByOne = std::string(ini);
    for (const IniKeyValue& change : batch) {
        // Once a write is refused the optional stays empty and the later changes are skipped, so a
        // single refusal refuses the whole sequence.
        if (oneByOne) {
            oneByOne = IniSetValue(*oneByOne, section, change.key, change.value);
        }
    }
    Require(together.has_value() == oneByOne.has_value(),
            "a batch is refused exactly when one of its writes is");
    if (!together) {
        return;
    }
    // The two texts are compared by their key lists and section reads, not byte for byte.
    Require(SameNames(IniListKeys(*together, section), IniListKeys(*oneByOne, section)),
            "a batch lists the keys as the writes one after another");
    for (const std::string_view name : SectionNames(*oneByOne)) {
        Require(IniReadSection(*together, name) == IniReadSection(*oneByOne, name),
                "a batch reads as the writes one after another");
    }
    std::vector<std::string_view> touched;
    for (const IniKeyValue& change : batch) {
        touched.push_back(change.key);
    }
    CheckOthersKept(ini, *together, section, touched);
}

} // namespace

// The file's bytes, and one write into it: of a key the file has, or of one made up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    // The order of these calls fixes the input's layout: the choice byte, three length-prefixed
    // strings, then the INI text. Changing it gives saved inputs another meaning.
    const std::uint8_t choice = input.TakeByte();
    std::string_view section = input.TakeString(16);
    std::string_view key = input.TakeString(16);
    const std::string_view value = input.TakeString(64);
    const std::string_view ini = input.TakeRest();

    const std::vector<std::string_view> sections = SectionNames(ini);
    for (const std::string_view name : sections) {
        CheckSection(ini, name);
    }
    // The made-up section is checked too, whether or not the text has it.
    CheckSection(ini, section);

    // The lowest bit switches from made-up names to ones in the text, and higher bits pick which.
    // A choice of 37 with 4 sections takes index 18 % 4 = 2, and with 3 keys there index 2 % 3 =
    // 2. The key stays made up if the section lists none.
    if ((choice & 1) != 0 && !sections.empty()) {
        section = sections[(choice >> 1) % sections.size()];
        const std::vector<std::string_view> keys = IniListKeys(ini, section);
        if (!keys.empty()) {
            key = keys[(choice >> 4) % keys.size()];
        }
    }
    CheckWrite(ini, section, key, value);
    CheckReplace(ini, section, key, value);
    CheckRemove(ini, section, key);
    // The value's bytes serve as the new name too: often one the file cannot hold, or has.
    CheckRename(ini, section, key, value);
    const std::vector<std::string_view> keys = IniListKeys(ini, section);
    // Writing the old value back exercises the rule for an unchanged value. Renaming to the last
    // listed key gives either a clash with another key or a rename to the key's own name.
    if (const auto old = IniFindValue(ini, section, key)) {
        CheckWrite(ini, section, key, *old);
        CheckRename(ini, section, key, keys.back());
    }
    // The second change swaps key and value, so the batch may contain a write that is refused. The
    // third repeats the first when the section lists no keys or the chosen key is its first, which
    // puts one name into the batch twice.
    CheckBatch(ini, section,
               {{key, value}, {value, key}, {keys.empty() ? key : keys.front(), value}});
    return 0;
}
