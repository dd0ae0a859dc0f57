/*
 * Matches a file name's extension against one fixed list, which callers can also get as a span;
 * the file is never opened.
 */
#include "music/AudioFileNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

// The formats of TagLib 1.13 a release is ripped to. Ogg FLAC reads as FLAC.
constexpr std::array<std::string_view, 15> kAudioExtensions = {
    ".flac", ".oga", ".mp3", ".ogg", ".opus", ".m4a", ".wav", ".aif",
    ".aiff", ".ape", ".wv",  ".mpc", ".tta",  ".wma", ".mp4",
};

std::string Lowercase(std::string text)
{
    // tolower is undefined for negative values other than EOF, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::span<const std::string_view> AudioFileExtensions()
{
    // The span views static storage, so it stays valid after the return.
    return kAudioExtensions;
}

bool IsAudioFileName(const std::filesystem::path& file)
{
    // Only the last extension counts: "a.flac.PART" gives ".part", no match, and a file named just
    // ".mp3" has none.
    const std::string extension = Lowercase(file.extension().string());
    return std::find(kAudioExtensions.begin(), kAudioExtensions.end(), extension) !=
           kAudioExtensions.end();
}
