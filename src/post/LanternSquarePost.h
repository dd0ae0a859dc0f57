#pragma once

#include "post/TemplateSet.h"
#include "release/ExportOptions.h"
#include "release/ReleaseLengths.h"
#include "release/ReleaseRecord.h"

#include <string>

class CBiographyList;

// Appends the whole Lantern Square post: Windows-1251 bytes, every line ended by CR LF. With
// autolinkArtists on, the artist line and the personnel lines link the names of the list.
void WriteLanternSquarePost(std::string& out, const ReleaseRecord& record,
                            const ReleaseLengths& lengths, const ExportOptions& options,
                            const TemplateSet& templates, const CBiographyList& biographyList);
