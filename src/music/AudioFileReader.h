#pragma once

#include "music/MusicTrack.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct AudioFileResult
{
    std::optional<MusicTrack> track;
    std::string error; // set when `track` is not: why the file gives no track
};

// Reads the tags and the stream information of one audio file through TagLib; the audio data
// itself is never read.
AudioFileResult ReadAudioFile(const std::filesystem::path& file);

// Whether the file name ends in the extension of a format the reader takes (any case).
bool IsAudioFileName(const std::filesystem::path& file);

// The extensions of those formats, lowercase with their dot.
std::span<const std::string_view> AudioFileExtensions();
