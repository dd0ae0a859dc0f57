#pragma once

#include "music/MusicTrack.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The single-line fields as ordered tracks give them. Each is "" when the files do not give it.

// ALBUMARTIST, else the ARTIST every track shares, else "Various Artists" when any has one.
std::string AlbumArtistOf(std::span<const MusicTrack> tracks);

// The first run of four digits: "1961" of "1961-06-25" or of "25.06.1961".
std::string YearOf(std::string_view date);

// The year of the first ORIGINALDATE, else of the first DATE.
std::string IssueYearOf(std::span<const MusicTrack> tracks);
std::string RecordingYearOf(std::span<const MusicTrack> tracks);

// The codec and quality of each kind of stream, joined with " + ": "FLAC (tracks), 16 bit /
// 44.1 kHz", "MP3, 320 kbps", "MP3, VBR ~245 kbps", "Opus, ~128 kbps"; ", log" after all when the
// archive holds a log.
std::string FormatTextOf(std::span<const MusicTrack> tracks, bool hasLog);

// The codec names in the order they first appear: "FLAC", "FLAC + MP3".
std::string CodecNamesOf(std::span<const MusicTrack> tracks);

// "Artist - Album Name (Year) [Codec]", each missing part left out with its brackets.
std::string AlbumTitleOf(std::string_view artist, std::string_view album, std::string_view year,
                         std::string_view codecs);

// As file managers show a size: bytes / 2^20 rounded, "247 MB"; from 1,024 MB on, "1.23 GB".
std::string ArchiveSizeText(std::uintmax_t bytes);

// 44100 as "44.1 kHz", 96000 as "96 kHz".
std::string SampleRateText(int hertz);
