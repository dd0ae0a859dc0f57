/*
 * Builds the path from the environment alone; nothing is created or looked up on disk.
 */
#include "io/UserStateFolder.h"

#include <cstdlib>

std::filesystem::path UserStateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    // An empty value is not absolute either, so it falls through to HOME.
    if (state != nullptr && std::filesystem::path(state).is_absolute()) {
        return std::filesystem::path(state) / "sleevescribe";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        return {};
    }
    return std::filesystem::path(home) / ".local" / "state" / "sleevescribe";
}
