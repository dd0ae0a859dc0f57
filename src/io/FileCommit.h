#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Writes `bytes` to a temporary file beside `path` and renames it over `path` only once it is
// complete, so the file holds either its old bytes or the new ones, never a part. Keeps the
// permission bits of an existing file and writes through a symbolic link to its target.
// Returns the reason on failure (the old file then is as it was, and no temporary file remains),
// nothing on success.
std::optional<std::string> CommitFile(const std::filesystem::path& path, std::string_view bytes);

// As CommitFile, but a file made new is readable and writable by its owner only: drafts hold
// passwords and text not yet published.
std::optional<std::string> CommitPrivateFile(const std::filesystem::path& path,
                                             std::string_view bytes);
