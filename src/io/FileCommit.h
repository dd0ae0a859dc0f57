#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Asked once the new bytes are written and synced, right before they replace the file: a reason
// abandons the commit, and the old file stays as it was.
using CommitCheck = std::function<std::optional<std::string>()>;

// Writes `bytes` to a temporary file beside `path` and renames it over `path` only once it is
// complete, so the file holds either its old bytes or the new ones, never a part. The new file
// keeps the old one's permission bits, owner and group (where the process may set them), ACL and
// extended attributes. A symbolic link is followed where the kernel would follow it for an open,
// and its target is replaced. A file that is not a regular one (a device, a FIFO, a terminal, an
// open file named through /proc such as /dev/stdout) is never replaced but written to directly,
// as a shell's redirection would.
// Returns the reason on failure (the old file then is as it was, and no temporary file remains),
// nothing on success.
std::optional<std::string> CommitFile(const std::filesystem::path& path, std::string_view bytes,
                                      const CommitCheck& beforeReplace = {});

// As CommitFile, but a file made new is readable and writable by its owner only: drafts hold
// passwords and text not yet published.
std::optional<std::string> CommitPrivateFile(const std::filesystem::path& path,
                                             std::string_view bytes);
