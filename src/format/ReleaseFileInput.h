#pragma once

#include "format/ReleaseDocument.h"

#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

struct ReleaseFileBytes
{
    std::string bytes;
    std::string error; // set when the bytes could not all be read: why, naming the file
};

// The whole stream, refused once it passes 16 MiB; `name` is how a message names the stream.
ReleaseFileBytes ReadReleaseFileBytes(std::istream& stream, std::string_view name);
// The whole file; a folder, an unreadable file or one over 16 MiB is refused.
ReleaseFileBytes ReadReleaseFileBytes(const std::filesystem::path& path);

// The release file at `path` as a document. The error, when there is one, is the renderer's: the
// read's own message, which names the file, or the path, a colon and what is wrong in the text.
ReleaseDocumentResult LoadReleaseDocument(const std::filesystem::path& path);
