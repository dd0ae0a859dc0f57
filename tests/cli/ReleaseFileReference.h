#pragma once

#include "format/ReleaseDocument.h"
#include "format/ReleaseFile.h"

#include <string_view>

// The release file reader the programs had before it read value by value, for tests to compare
// the reader with.
namespace reference {

ReleaseDocumentResult ReadThroughWholeDocument(std::string_view json);
ReleaseFileResult ParseThroughWholeDocument(std::string_view json);

} // namespace reference
