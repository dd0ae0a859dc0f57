/*
 * Shortens a release document in place and words a phrase for each value it shortened. Fields come
 * first, then the link text, then the boxes, whose elements are first split into hard lines so
 * that slots are counted against real lines. Unset values are passed over and stay unset.
 */
#include "format/ReleaseDocumentCuts.h"

#include "release/FieldCapture.h"

#include <algorithm>

namespace {

// The bytes of the first `count` UTF-8 characters; each becomes one Windows-1251 character.
std::size_t Utf8Prefix(std::string_view text, std::size_t count)
{
    // Each pass takes one lead byte and the continuation bytes (10xxxxxx) after it, so a cut never
    // splits a character: for "aéb" (61 C3 A9 62) and a count of 2 the result is 3 bytes.
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < count; ++characters) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
            ++at;
        }
    }
    return at;
}

bool CutText(std::string& text, std::size_t limit)
{
    const std::size_t kept = Utf8Prefix(text, limit);
    if (kept == text.size()) {
        return false;
    }
    text.resize(kept);
    return true;
}

std::string CharactersCut(std::string_view name, std::size_t limit)
{
    return std::string(name) + ": cut to " + std::to_string(limit) + " characters";
}

std::size_t Capacity(const MultiLineField& field)
{
    // The record serves only to ask how many slots the field has; its contents are never read, so
    // one is enough for every call.
    static ReleaseRecord sizes;
    return field.slots(sizes).size();
}

// Lines past the slots are dropped; returns how many.
std::size_t CutLines(std::vector<std::string>& lines, std::size_t capacity)
{
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return !Trim(line).empty(); });
    // Leading blank lines take no slot. With 3 slots and the lines "", a, b, c, d, the first
    // filled line is 1, so 4 lines are kept and d is dropped. A box of blank lines alone loses
    // nothing.
    const auto kept = static_cast<std::size_t>(first - lines.begin()) + capacity;
    if (first == lines.end() || lines.size() <= kept) {
        return 0;
    }
    const std::size_t dropped = lines.size() - kept;
    lines.resize(kept);
    return dropped;
}

} // namespace

std::vector<std::string> CutToTheForm(ReleaseDocument& document)
{
    std::vector<std::string> cuts;
    for (std::size_t index = 0; index < kSingleLineFields.size(); ++index) {
        const SingleLineField& field = kSingleLineFields.at(index);
        auto& text = document.fields.at(index);
        // A limit of 0 means the field has none.
        const auto limit = static_cast<std::size_t>(field.inputLimit);
        if (text && limit > 0 && CutText(*text, limit)) {
            cuts.push_back(CharactersCut(field.name, limit));
        }
    }
    if (document.linkText && CutText(*document.linkText, ExportOptions::kMaxLinkText)) {
        cuts.push_back(CharactersCut(kLinkTextKey, ExportOptions::kMaxLinkText));
    }
    for (std::size_t index = 0; index < kMultiLineFields.size(); ++index) {
        const MultiLineField& field = kMultiLineFields.at(index);
        auto& box = document.boxes.at(index);
        if (!box) {
            continue;
        }
        std::vector<std::string> lines = HardLines(*box);
        const std::size_t capacity = Capacity(field);
        if (const std::size_t dropped = CutLines(lines, capacity); dropped > 0) {
            cuts.push_back(std::string(field.name) + ": " + std::to_string(dropped) +
                           " lines beyond the " + std::to_string(capacity) +
                           " the box holds left out");
            // Only a box that lost lines is rewritten; any other keeps its elements as given, even
            // those with line breaks inside.
            box = std::move(lines);
        }
    }
    return cuts;
}
