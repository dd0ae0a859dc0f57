#pragma once

#include <filesystem>

// The program's folder for state kept between runs, "sleevescribe" under $XDG_STATE_HOME, or under
// ~/.local/state where that is not set to an absolute path. Empty when neither can be found.
std::filesystem::path UserStateFolder();
