#pragma once

#include "format/ReleaseDocument.h"
#include "release/ExportOptions.h"
#include "release/ReleaseRecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A field whose text held characters that Windows-1251 cannot hold; each became '?'.
struct ReplacedCharacters
{
    std::string field;
    std::size_t count = 0;

    friend bool operator==(const ReplacedCharacters&, const ReplacedCharacters&) = default;
};

// A release as a release file describes it: the record as the form would have captured the same
// text, and the options with the link text cut to the 98 characters a Save may use.
struct ReleaseFile
{
    ReleaseRecord record;
    ExportOptions options;
    std::vector<ReplacedCharacters> replaced;
};

struct ReleaseFileResult
{
    std::optional<ReleaseFile> release;
    std::string error; // set when `release` is not: what is wrong, naming the field
};

// The document as the form captures the same text: fields cut to what their edits accept, then
// trimmed; lines beyond a box's slots dropped. Values not set are empty, and options and link text
// not set are those of a freshly started form. Replacements are reported in the tables' order.
ReleaseFile CaptureReleaseDocument(const ReleaseDocument& document);

// Reads the release file, then captures it; replacements are reported in the file's order.
ReleaseFileResult ParseReleaseFile(std::string_view json);
