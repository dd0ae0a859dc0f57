#pragma once

#include "release/ExportOptions.h"
#include "release/ReleaseFields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A release as a release file holds it, before anything is captured: the text of every field as
// typed (UTF-8, untrimmed and uncut), each box as its lines, one element per hard line break. A
// value that is not set is absent from the file; capture then takes a fresh form's value.
struct ReleaseDocument
{
    using Text = std::optional<std::string>;
    using Lines = std::optional<std::vector<std::string>>;

    // Each in the order of its table; name one with FieldIndex, as in
    // `fields[FieldIndex(kSingleLineFields, "artist")]`.
    std::array<Text, kSingleLineFields.size()> fields;
    std::array<Lines, kMultiLineFields.size()> boxes;
    std::array<std::optional<bool>, kExportOptionFields.size()> options;
    Text linkText;

    friend bool operator==(const ReleaseDocument&, const ReleaseDocument&) = default;
};

inline constexpr std::string_view kLinkTextKey = "linkText";
inline constexpr std::string_view kOptionsKey = "options";

struct ReleaseDocumentResult
{
    std::optional<ReleaseDocument> document;
    std::string error; // set when `document` is not: what is wrong, naming the field
    // The file's keys in the order it gives them, so that reports on fields can follow it.
    std::vector<std::string> keys;
};

// The values of a freshly started form, every one set.
ReleaseDocument FreshReleaseDocument();
// The document with every value it does not set taken from a freshly started form.
ReleaseDocument CompleteReleaseDocument(ReleaseDocument document);

// The lines of a box's elements: an element that holds line breaks (CR LF, LF or CR) is several.
std::vector<std::string> HardLines(const std::vector<std::string>& elements);

// `json` is the UTF-8 text of a release file; a byte order mark may lead it.
ReleaseDocumentResult ReadReleaseDocument(std::string_view json);

// The document as a release file (UTF-8 JSON, two-space indents, ending in a line break), with
// only the values that are set, in the order of the field tables.
std::string WriteReleaseDocument(const ReleaseDocument& document);
