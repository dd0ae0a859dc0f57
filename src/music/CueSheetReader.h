#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CueTrack
{
    std::string title;     // UTF-8; empty when the sheet gives none
    std::string performer; // the track's own, else the sheet's
    long startFrames = 0;  // INDEX 01, in CD frames (1/75 s)
};

// A CUE sheet of one image file. Text is UTF-8 whatever the sheet's code page was.
struct CueSheet
{
    std::string imageName; // as the FILE line names it
    std::string title;
    std::string performer;
    std::string date; // REM DATE
    std::vector<CueTrack> tracks;
};

struct CueSheetResult
{
    std::optional<CueSheet> sheet;
    std::string error; // set when `sheet` is not
};

inline constexpr long kCueFramesPerSecond = 75;

// Parses the text of a CUE sheet through libcue. Text that is valid UTF-8, with or without a byte
// order mark, reads as UTF-8; anything else as Windows-1251.
CueSheetResult ParseCueSheet(std::string_view text);

// Reads and parses the sheet in the file.
CueSheetResult ReadCueSheet(const std::filesystem::path& file);
