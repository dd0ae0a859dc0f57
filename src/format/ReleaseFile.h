#pragma once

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

// `json` is the UTF-8 text of a release file. Missing fields are empty; missing options and a
// missing link text are those of a freshly started form.
ReleaseFileResult ParseReleaseFile(std::string_view json);
