/*
 * Lays out a play list as text lines from ordered tracks and a user-given line layout.
 * PlayListLines first looks at all tracks to decide whether artists must be shown and whether
 * discs need headings, then walks one disc at a time. For each track it fills a LineValues with
 * finished texts, and Expand puts them in place of the layout's % codes. Tracks of one disc must
 * stand next to each other, because a change of disc number starts a new group.
 */
#include "music/TrackLines.h"

#include <algorithm>
#include <string>

namespace {

std::string TwoDigits(std::int64_t value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// A number longer than the width is kept whole; the comparison keeps the unsigned subtraction from
// wrapping.
std::string Padded(int number, std::size_t width)
{
    std::string text = std::to_string(number);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

struct LineValues
{
    std::string number;
    std::string artist;
    std::string title;
    std::string length;
};

// Goes over the layout once and never looks at inserted text again, so a title that holds "%n"
// comes out as it is. An unknown code such as "%x", or a '%' at the very end, is copied unchanged.
std::string Expand(std::string_view layout, const LineValues& values)
{
    std::string line;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const char next = i + 1 < layout.size() ? layout[i + 1] : '\0';
        const std::string* value = nullptr;
        if (layout[i] == '%') {
            switch (next) {
            case 'n':
                value = &values.number;
                break;
            case 'a':
                value = &values.artist;
                break;
            case 't':
                value = &values.title;
                break;
            case 'l':
                value = &values.length;
                break;
            case '%':
                line += '%';
                ++i;
                continue;
            default:
                break;
            }
        }
        if (value != nullptr) {
            line += *value;
            ++i;
        } else {
            line += layout[i];
        }
    }
    return line;
}

std::string TitleOf(const MusicTrack& track)
{
    return track.title.empty() ? track.file.stem().string() : track.title;
}

} // namespace

std::string LengthText(std::int64_t milliseconds)
{
    // Rounding comes before the split into units, so a carry reaches the hours: 3,599,500 ms is
    // 3,600 seconds and gives "1:00:00", not "59:60". Negative lengths count as zero.
    const std::int64_t seconds = (std::max<std::int64_t>(milliseconds, 0) + 500) / 1000;
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::string rest = TwoDigits(seconds % 60);
    if (hours > 0) {
        return std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + rest;
    }
    return std::to_string(minutes) + ":" + rest;
}

// The result refers to a string inside the track, so it is valid only as long as the track is.
const std::string& TrackArtist(const MusicTrack& track)
{
    return track.artist.empty() ? track.albumArtist : track.artist;
}

std::vector<std::string> PlayListLines(std::span<const MusicTrack> tracks,
                                       std::string_view trackLine, std::string_view albumArtist)
{
    // Tracks with no artist at all do not count as a difference, since there would be no name to
    // show.
    const bool sharedArtist = std::all_of(tracks.begin(), tracks.end(), [&](const MusicTrack& t) {
        return TrackArtist(t).empty() || TrackArtist(t) == albumArtist;
    });
    const bool artistInTitle = !sharedArtist && trackLine.find("%a") == std::string_view::npos;
    // Comparing the two ends is enough because the tracks are ordered by disc.
    const bool severalDiscs = !tracks.empty() && tracks.front().disc != tracks.back().disc;

    std::vector<std::string> lines;
    for (auto discBegin = tracks.begin(); discBegin != tracks.end();) {
        const auto discEnd = std::find_if(discBegin, tracks.end(), [&](const MusicTrack& t) {
            return t.disc != discBegin->disc;
        });
        const int count = static_cast<int>(discEnd - discBegin);
        // The group holds at least the track at discBegin, so there is always an element to
        // dereference.
        const int highest = std::max_element(discBegin, discEnd, [](const auto& a, const auto& b) {
                                return a.number < b.number;
                            })->number;
        // Both numbers matter: untagged tracks are numbered by position, up to the count, while
        // tags may run higher. Twelve tracks with a highest tag of 105 get three digits, so 7
        // becomes "007".
        const std::size_t width =
            std::max<std::size_t>(2, std::to_string(std::max(count, highest)).size());
        if (severalDiscs) {
            lines.push_back("CD " + std::to_string(discBegin->disc));
        }
        int position = 0;
        for (auto track = discBegin; track != discEnd; ++track) {
            // Tagged tracks advance the position too, so an untagged third track is numbered 3.
            ++position;
            LineValues values;
            values.number = Padded(track->number > 0 ? track->number : position, width);
            values.artist = TrackArtist(*track);
            values.title = TitleOf(*track);
            if (artistInTitle && !values.artist.empty()) {
                values.title = values.artist + " - " + values.title;
            }
            values.length = LengthText(track->lengthMs);
            lines.push_back(Expand(trackLine, values));
        }
        discBegin = discEnd;
    }
    return lines;
}
