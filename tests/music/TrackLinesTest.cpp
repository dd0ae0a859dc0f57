/*
 * Checks the text a track listing is made of: LengthText turns milliseconds into a clock text, and
 * PlayListLines turns a list of tracks, a layout and an album artist into one string per output
 * line. Track builds the input, so a test spells out just the values it depends on. The tests
 * compare finished strings, so a change in padding, rounding or separators shows up as a different
 * line.
 */
#include "music/TrackLines.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

MusicTrack Track(int disc, int number, std::string title, std::int64_t ms,
                 std::string artist = "Bill Evans Trio")
{
    MusicTrack track;
    // The file name starts with the number and holds blanks, which lets a test check the title
    // taken from it: number 0 gives "/rip/0 file name.flac", and the title becomes "0 file name",
    // without folder and extension.
    track.file = "/rip/" + std::to_string(number) + " file name.flac";
    track.disc = disc;
    track.number = number;
    track.title = std::move(title);
    track.artist = std::move(artist);
    track.lengthMs = ms;
    return track;
}

} // namespace

TEST(TrackLines, LengthIsRoundedToTheNearestSecond)
{
    struct Case
    {
        std::int64_t ms;
        const char* text;
    };
    // Rounding comes before the split into units. 369'400 ms is 369 s, or 6:09, while 369'500 ms
    // becomes 370 s, or 6:10, and 3'599'500 ms carries all the way to 1:00:00. A negative length
    // reads as 0:00.
    const std::vector<Case> cases = {
        {0, "0:00"},       {499, "0:00"},        {500, "0:01"},          {369'400, "6:09"},
        {369'500, "6:10"}, {3'599'499, "59:59"}, {3'599'500, "1:00:00"}, {36'061'000, "10:01:01"},
        {-20, "0:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LengthText(c.ms), c.text) << c.ms;
    }
}

TEST(TrackLines, OneArtistGivesNumberTitleAndLength)
{
    const std::vector<MusicTrack> tracks = {
        Track(1, 1, "Gloria's Step (take 2)", 369'000),
        Track(1, 2, "My Man's Gone Now", 380'400),
    };
    EXPECT_EQ(PlayListLines(tracks, "%n. %t - %l", "Bill Evans Trio"),
              (std::vector<std::string>{"01. Gloria's Step (take 2) - 6:09",
                                        "02. My Man's Gone Now - 6:20"}));
}

TEST(TrackLines, VariousArtistsPutTheArtistBeforeTheTitle)
{
    const std::vector<MusicTrack> tracks = {
        Track(1, 1, "So What", 545'000, "Miles Davis"),
        Track(1, 2, "Blue Monk", 451'000, "Thelonious Monk"),
    };
    EXPECT_EQ(PlayListLines(tracks, "%n. %t - %l", "Various Artists"),
              (std::vector<std::string>{"01. Miles Davis - So What - 9:05",
                                        "02. Thelonious Monk - Blue Monk - 7:31"}));
    // A layout that places the artist itself gets the bare title.
    EXPECT_EQ(PlayListLines(tracks, "%n) %t [%a] %l", "Various Artists"),
              (std::vector<std::string>{"01) So What [Miles Davis] 9:05",
                                        "02) Blue Monk [Thelonious Monk] 7:31"}));
}

TEST(TrackLines, SeveralDiscsEachStartWithTheirLine)
{
    // Two disc numbers in one list bring out the "CD" lines; the lists with a single disc in the
    // other tests get none.
    const std::vector<MusicTrack> tracks = {
        Track(1, 1, "A", 60'000),
        Track(1, 2, "B", 61'000),
        Track(2, 1, "C", 62'000),
    };
    EXPECT_EQ(
        PlayListLines(tracks, "%n. %t - %l", "Bill Evans Trio"),
        (std::vector<std::string>{"CD 1", "01. A - 1:00", "02. B - 1:01", "CD 2", "01. C - 1:02"}));
}

TEST(TrackLines, MissingNumbersAndTitlesComeFromPositionAndFileName)
{
    std::vector<MusicTrack> tracks = {Track(1, 0, "", 1'000), Track(1, 0, "Named", 2'000)};
    EXPECT_EQ(PlayListLines(tracks, "%n. %t - %l", "Bill Evans Trio"),
              (std::vector<std::string>{"01. 0 file name - 0:01", "02. Named - 0:02"}));
}

TEST(TrackLines, ADiscOfAHundredTracksHasThreeDigits)
{
    std::vector<MusicTrack> tracks;
    for (int n = 1; n <= 100; ++n) {
        tracks.push_back(Track(1, n, "T", 1'000));
    }
    // The width follows the size of the list, so the first track is padded to "001" as well.
    const std::vector<std::string> lines = PlayListLines(tracks, "%n", "Bill Evans Trio");
    ASSERT_EQ(lines.size(), 100U);
    EXPECT_EQ(lines.front(), "001");
    EXPECT_EQ(lines.back(), "100");
}

TEST(TrackLines, LayoutCodes)
{
    const std::vector<MusicTrack> tracks = {Track(1, 7, "Solar", 534'000)};
    struct Case
    {
        const char* layout;
        const char* line;
    };
    // "%%" is consumed as a pair, so the n after it stays text. An unknown code and a lone percent
    // sign at the end are copied as they stand, and an empty layout still gives one, empty, line
    // for the track.
    const std::vector<Case> cases = {
        {"%n. %t - %l", "07. Solar - 8:54"},
        {"%%n is %n, 100%%", "%n is 07, 100%"},
        {"%x %", "%x %"},
        {"%a: %t (%l)", "Bill Evans Trio: Solar (8:54)"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayListLines(tracks, c.layout, "Bill Evans Trio").front(), c.line) << c.layout;
    }
}
