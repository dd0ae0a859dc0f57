#pragma once

#include "music/MusicTrack.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct AudioFileResult
{
    std::optional<MusicTrack> track;
    std::string error; // set when `track` is not: why the file gives no track
};

// Reads the tags and the stream information of audio files through TagLib; the audio data itself
// is never read. One reader serves a whole import: it keeps the memory of a file's largest tag
// block for the next file's.
class AudioFileReader
{
public:
    AudioFileReader();
    ~AudioFileReader();
    AudioFileReader(const AudioFileReader&) = delete;
    AudioFileReader& operator=(const AudioFileReader&) = delete;

    AudioFileResult Read(const std::filesystem::path& file);

private:
    struct KeptMemory;
    std::unique_ptr<KeptMemory> kept_;
};
