#pragma once

#include "music/MusicImport.h"

#include <span>
#include <string>

// The music reader as a module that the form loads at its first import, so that a start pays
// nothing for TagLib and libcue; the command-line programs link the reader instead.
struct MusicReaderModule
{
    // The version of the program the module was built with. A module of another build (the
    // package upgraded under a running program) is refused: its types may differ.
    const char* version;
    decltype(&ImportMusic) importMusic;
};

// The module's one exported function, and its name.
extern "C" const MusicReaderModule* sleevescribe_music_reader();
inline constexpr const char* kMusicReaderEntry = "sleevescribe_music_reader";

// The module, loaded at the first call that finds it and kept until the program ends; nullptr,
// with why in `error`, when it cannot be loaded.
const MusicReaderModule* LoadMusicReaderModule(std::string& error);

// The first of `candidates` (file names or paths, as dlopen takes them) that loads as the module
// of this build; nullptr, with why the first failed in `error` (it names where the module
// belongs), when none does. Empty names are passed over.
const MusicReaderModule* OpenMusicReaderModule(std::span<const std::string> candidates,
                                               std::string& error);
