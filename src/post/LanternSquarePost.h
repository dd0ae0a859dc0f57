#pragma once

#include "post/TemplateSet.h"
#include "release/ExportOptions.h"
#include "release/ReleaseLengths.h"
#include "release/ReleaseRecord.h"

#include <cstddef>
#include <string>
#include <vector>

class CBiographyList;

// Appends the whole Lantern Square post: Windows-1251 bytes, every line ended by CR LF. With
// autolinkArtists on, the artist line and the personnel lines link the names of the list. Adds
// to `lineBreaks` the offsets in `out` of the "<BR>" that the layout writes itself.
void WriteLanternSquarePost(std::string& out, std::vector<std::size_t>& lineBreaks,
                            const ReleaseRecord& record, const ReleaseLengths& lengths,
                            const ExportOptions& options, const TemplateSet& templates,
                            const CBiographyList& biographyList);

// The same, for a caller that needs only the bytes.
void WriteLanternSquarePost(std::string& out, const ReleaseRecord& record,
                            const ReleaseLengths& lengths, const ExportOptions& options,
                            const TemplateSet& templates, const CBiographyList& biographyList);

// Every text in which the post may link names, whatever the options and counts say: the artist
// line and each personnel line, as typed and brace-emphasized. More than it links, never less.
std::vector<std::string> ArtistLinkTexts(const ReleaseRecord& record);
