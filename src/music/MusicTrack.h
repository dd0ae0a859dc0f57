#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// How a stream is coded, as its header or stream information says.
struct AudioQuality
{
    std::string codec;     // "FLAC", "MP3", "Opus", ...
    bool lossless = false; // the size of a sample says more than a bit rate
    bool variable = false; // the bit rate is an average, not the stream's one rate
    bool marksVbr = false; // written "VBR ~N kbps" rather than "~N kbps" (MP3 with a VBR header)
    int bitsPerSample = 0;
    int sampleRate = 0; // Hz
    int bitrate = 0;    // kbit/s

    friend bool operator==(const AudioQuality&, const AudioQuality&) = default;
};

// One track as the files describe it. Text is UTF-8, as tags hold it; an empty string is a value
// the files do not give.
struct MusicTrack
{
    std::filesystem::path file; // for a track of a CUE sheet, the image
    int disc = 0;               // 0: not tagged
    int number = 0;             // 0: not tagged
    std::string title;
    std::string artist;
    std::string albumArtist;
    std::string album;
    std::string originalDate;
    std::string date;
    std::string recordingDate;
    std::string label;
    std::int64_t lengthMs = 0;
    AudioQuality quality;
    bool fromCueSheet = false;
};
