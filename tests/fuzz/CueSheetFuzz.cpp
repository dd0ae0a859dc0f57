/*
 * Feeds the raw input to the cue sheet parser and checks the outcome's shape, then compares a
 * second parse with the first, field by field and track by track.
 */
#include "FuzzCheck.h"
#include "io/Windows1251.h"
#include "music/CueSheetReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool SameTrack(const CueTrack& a, const CueTrack& b)
{
    return a.title == b.title && a.performer == b.performer && a.startFrames == b.startFrames;
}

bool SameResult(const CueSheetResult& a, const CueSheetResult& b)
{
    // Past this test both results hold a sheet or neither does, so looking at one of them is
    // enough before both are dereferenced.
    if (a.sheet.has_value() != b.sheet.has_value() || a.error != b.error) {
        return false;
    }
    if (!a.sheet) {
        return true;
    }
    const CueSheet& x = *a.sheet;
    const CueSheet& y = *b.sheet;
    // The range comparison also fails when the track counts differ, so an extra or lost track is
    // caught.
    return x.imageName == y.imageName && x.title == y.title && x.performer == y.performer &&
           x.date == y.date && std::ranges::equal(x.tracks, y.tracks, SameTrack);
}

bool AllUtf8(const CueSheet& sheet)
{
    const auto utf8 = [](const CueTrack& track) {
        return IsValidUtf8(track.title) && IsValidUtf8(track.performer);
    };
    return IsValidUtf8(sheet.imageName) && IsValidUtf8(sheet.title) &&
           IsValidUtf8(sheet.performer) && IsValidUtf8(sheet.date) &&
           std::ranges::all_of(sheet.tracks, utf8);
}

} // namespace

// The sheet parser keeps its state in globals between calls, so each input is parsed twice: a
// sheet read after a broken one must read as it does alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CueSheetResult first = ParseCueSheet(text);
    // Comparing the two flags with != acts as an exclusive or: a sheet with an empty error gives
    // true != false and passes, while a sheet with an error gives true != true and fails.
    Require(first.sheet.has_value() != !first.error.empty(), "a sheet or a reason, never both");
    if (first.sheet) {
        Require(!first.sheet->tracks.empty(), "a sheet has tracks");
        Require(!first.sheet->imageName.empty(), "a sheet names its image");
        Require(AllUtf8(*first.sheet), "the sheet's texts are UTF-8");
    }
    Require(SameResult(first, ParseCueSheet(text)), "parsing again gives the same sheet");
    return 0;
}
