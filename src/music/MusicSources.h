#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// What a list of paths asks to import: the audio files and CUE sheets to read, and what the
// release's archive would hold.
struct MusicSources
{
    std::vector<std::filesystem::path> audioFiles;
    std::vector<std::filesystem::path> cueSheets;
    // Paths given as such, not found in a folder: their sheets are read even when they fail.
    std::vector<std::filesystem::path> givenCueSheets;
    std::uintmax_t archiveBytes = 0; // every file of the folders, or the files given
    bool hasLog = false;             // a rip log is among them
    std::vector<std::string> warnings;
};

// A folder stands for every file under it; a .cue file for the files of its folder, of which it
// reads itself; any other file for itself. Files are listed once however often they are reached.
MusicSources CollectMusicSources(std::span<const std::filesystem::path> paths);

// The same text for the names by which paths reach one file, but for links: the absolute path
// without "." and "..", which costs no look-up in the file system.
std::string FileIdentity(const std::filesystem::path& file);

// The image a sheet's FILE line names, in the sheet's folder: the exact name, else the same name
// with the extension of an audio file that is there (rippers often keep ".wav" after compressing
// the image). Empty when there is none.
std::filesystem::path FindCueImage(const std::filesystem::path& sheet, const std::string& name);
