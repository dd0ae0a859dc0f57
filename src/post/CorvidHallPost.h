#pragma once

#include "post/TemplateSet.h"
#include "release/ExportOptions.h"
#include "release/ReleaseLengths.h"
#include "release/ReleaseRecord.h"

#include <string>

// Appends the whole Corvid Hall post: Windows-1251 bytes, every line ended by CR LF. The link
// labels use at most the first 48 characters of the options' link text.
void WriteCorvidHallPost(std::string& out, const ReleaseRecord& record,
                         const ReleaseLengths& lengths, const ExportOptions& options,
                         const TemplateSet& templates);
