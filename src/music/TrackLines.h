#pragma once

#include "music/MusicTrack.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A length rounded to the nearest second: "M:SS", or "H:MM:SS" from one hour on.
std::string LengthText(std::int64_t milliseconds);

// The Play List of ordered tracks whose `disc` is set: one line per track laid out by
// `trackLine` (%n number, %a track artist, %t title, %l length, %% a percent sign), with a line
// "CD n" before each disc's tracks when there are several discs. When some track's artist is not
// `albumArtist` and `trackLine` has no %a, %t stands for "Artist - Title".
std::vector<std::string> PlayListLines(std::span<const MusicTrack> tracks,
                                       std::string_view trackLine, std::string_view albumArtist);

// A track's artist: its own, else the album's artist.
const std::string& TrackArtist(const MusicTrack& track);
