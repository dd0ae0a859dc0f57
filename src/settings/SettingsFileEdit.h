#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Changes the settings file's text (without a byte order mark, which stays) in place; false, with
// the reason in the second argument, refuses the change.
using SettingsEdit = std::function<bool(std::string& text, std::string& error)>;

// Reads the settings file, applies `edit` and commits the result as one step against other
// writers: other Sleevescribe processes wait for the lock on the file, and a change by anyone
// else between the read and the rename (an editor saving by rename or in place) makes the edit
// start again on the new bytes. A text the edit leaves unchanged writes nothing. Returns the
// reason when nothing was written.
std::optional<std::string> EditSettingsFile(const std::filesystem::path& path,
                                            const SettingsEdit& edit);
