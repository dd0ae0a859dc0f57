#pragma once

#include "post/TemplateSet.h"
#include "release/ExportOptions.h"
#include "release/ReleaseLengths.h"
#include "release/ReleaseRecord.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the Corvid Hall and the Lantern Square posts share: every block but the first line and
// the end of the download block. Each block appends bytes to `out`; values are written as they
// stand, and every line end is CR LF.

inline constexpr std::string_view kLineEnd = "\r\n";

struct PostSource
{
    const ReleaseRecord& record;
    const ReleaseLengths& lengths;
    const ExportOptions& options;
    const TemplateSet& templates;
};

template <typename... Parts> void Append(std::string& out, const Parts&... parts)
{
    (out.append(parts), ...);
}

void WriteCoverLine(std::string& out, const PostSource& post);

// From the artist line to the line of the source and the blank line after it.
void WriteInfoBlock(std::string& out, const PostSource& post, std::string_view artistText);

// The personnel lines in use, brace-emphasized when the options say so: what the personnel block
// writes, unless a site links names in them first.
std::vector<std::string> PersonnelLines(const PostSource& post);

// The review, then the track list and the personnel lines in the order the options give.
void WriteBodyBlocks(std::string& out, const PostSource& post,
                     std::span<const std::string> personnelLines);

// From FileRefBeg and the opening hide tag to the password line; each site closes the block.
void WriteDownloadLinks(std::string& out, const PostSource& post, std::string_view hideTag,
                        std::string_view linkText);

// Whether the download block takes the form of a single link.
bool HasSingleLink(const PostSource& post);
