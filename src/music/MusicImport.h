#pragma once

#include "music/MusicTrack.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

// One single-line field the files give a value for. Text is UTF-8: the form takes it as typed
// text and the release file as it is, so that each names a character Windows-1251 lacks as it
// always does.
struct ImportedField
{
    std::string_view name; // the field's name in kSingleLineFields
    std::string text;

    friend bool operator==(const ImportedField&, const ImportedField&) = default;
};

// What the files fill: the Play List lines and the single-line fields, with the warnings of the
// whole import in the order they arose.
struct ImportedRelease
{
    std::vector<std::string> trackList;
    std::vector<ImportedField> fields; // in the order of kSingleLineFields
    std::vector<std::string> warnings;
    std::size_t trackCount = 0;

    // The field's text, or nullptr when the files gave none.
    const std::string* Field(std::string_view name) const;
};

inline constexpr std::string_view kDefaultTrackLine = "%n. %t - %l";

struct ImportOptions
{
    std::string trackLine = std::string(kDefaultTrackLine); // UTF-8
};

// The options of section [Import] of the settings file; a missing file, section or key gives the
// defaults.
ImportOptions ReadImportOptions(const std::filesystem::path& settingsFile);

// Told the number of files read so far and the number to read.
using ImportProgress = std::function<void(std::size_t done, std::size_t total)>;

// Reads the folders, audio files and CUE sheets of `paths` and makes what they fill. Nothing when
// `stop` was requested before the end.
std::optional<ImportedRelease> ImportMusic(std::span<const std::filesystem::path> paths,
                                           const ImportOptions& options, std::stop_token stop = {},
                                           const ImportProgress& progress = {});

// The lines and fields of tracks already read and ordered (see ImportMusic), with the archive's
// size and whether it holds a log.
ImportedRelease DescribeTracks(std::span<const MusicTrack> tracks, const ImportOptions& options,
                               std::uintmax_t archiveBytes, bool hasLog);
