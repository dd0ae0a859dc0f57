#pragma once

#include "post/TemplateSet.h"
#include "release/ExportOptions.h"
#include "release/ReleaseLengths.h"
#include "release/ReleaseRecord.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// What a writer is given, as a test builds it.
struct PostInput
{
    ReleaseRecord record;
    ExportOptions options;
    TemplateSet templates;
};

// The release of the two worked examples: a site section that is missing, one review line, two
// tracks, no personnel, two archive URLs and the link text L.
PostInput WorkedExample();

void SetLines(std::span<LineSlot> slots, std::initializer_list<std::string_view> lines);

std::string Windows1251(std::string_view utf8);

// The bytes of a post made of these lines (UTF-8 here), each ended by CR LF.
std::string PostLines(std::initializer_list<std::string_view> utf8Lines);

// The bytes of a golden file under tests/data/posts.
std::string ReadPostGolden(std::string_view name);

// Shows where two posts differ, as readable text, when a comparison fails.
std::string Readable(std::string_view post);

// A release with every field and every template value filled, each value a marker that shows
// where it lands; '%' signs in release text and template values; three links and a password.
PostInput FullRelease();
