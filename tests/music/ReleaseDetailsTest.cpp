/*
 * Checks the functions that turn track data into form texts, without any files. The helpers build
 * tracks holding just the fields a test needs: Coded, with Lossless, Cbr or Average, for formats
 * and codecs, and Tagged for artists. The expected texts pin down rounding, separators and what is
 * left out when a value is missing.
 */
#include "music/ReleaseDetails.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr std::uintmax_t kMiB = std::uintmax_t{1024} * 1024;

MusicTrack Coded(AudioQuality quality, std::int64_t ms = 60'000, bool image = false)
{
    MusicTrack track;
    track.quality = std::move(quality);
    track.lengthMs = ms;
    track.fromCueSheet = image;
    return track;
}

AudioQuality Lossless(const char* codec, int bits, int rate)
{
    // The braces fill AudioQuality by position, here and in the next two helpers, so a field moved
    // or inserted there must be followed in all three.
    return {codec, true, false, false, bits, rate, 0};
}

AudioQuality Cbr(const char* codec, int kbps)
{
    return {codec, false, false, false, 0, 44100, kbps};
}

AudioQuality Average(const char* codec, int kbps, bool marksVbr)
{
    return {codec, false, true, marksVbr, 0, 44100, kbps};
}

MusicTrack Tagged(std::string artist, std::string albumArtist = {})
{
    MusicTrack track;
    track.artist = std::move(artist);
    track.albumArtist = std::move(albumArtist);
    return track;
}

} // namespace

TEST(ReleaseDetails, ArchiveSizeAsFileManagersShowIt)
{
    struct Case
    {
        std::uintmax_t bytes;
        const char* text;
    };
    // The cases sit on both sides of each rounding step. Half a MiB already rounds up to 1 MB.
    // 1023.5 MiB would round to 1024 MB, so it moves to the next unit: 1023.5 / 1024 = 0.9995,
    // shown as "1.00 GB".
    const std::vector<Case> cases = {
        {0, "0 MB"},
        {kMiB / 2 - 1, "0 MB"},
        {kMiB / 2, "1 MB"},
        {247 * kMiB + 100, "247 MB"},
        {1023 * kMiB + kMiB / 2 - 1, "1023 MB"},
        {1023 * kMiB + kMiB / 2, "1.00 GB"},
        {static_cast<std::uintmax_t>(1.23 * 1024 * kMiB), "1.23 GB"},
        {std::uintmax_t{20} * 1024 * kMiB, "20.00 GB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArchiveSizeText(c.bytes), c.text) << c.bytes;
    }
}

// A year is four digits wherever they stand in the date; the "61" of "June 61" is too short and
// gives an empty text. Rates keep only the decimals they need, so 22050 becomes 22.05 and 96000 a
// bare 96.
TEST(ReleaseDetails, YearsAndRates)
{
    EXPECT_EQ(YearOf("1961-06-25"), "1961");
    EXPECT_EQ(YearOf("25.06.1961"), "1961");
    EXPECT_EQ(YearOf("June 61"), "");
    EXPECT_EQ(YearOf(""), "");
    EXPECT_EQ(SampleRateText(44100), "44.1 kHz");
    EXPECT_EQ(SampleRateText(96000), "96 kHz");
    EXPECT_EQ(SampleRateText(22050), "22.05 kHz");
    EXPECT_EQ(SampleRateText(11025), "11.025 kHz");
}

TEST(ReleaseDetails, AlbumTitleLeavesOutMissingPartsWithTheirBrackets)
{
    EXPECT_EQ(AlbumTitleOf("Bill Evans Trio", "Sunday at the Village Vanguard", "1961", "FLAC"),
              "Bill Evans Trio - Sunday at the Village Vanguard (1961) [FLAC]");
    EXPECT_EQ(AlbumTitleOf("Bill Evans Trio", "", "", "FLAC + MP3"),
              "Bill Evans Trio [FLAC + MP3]");
    EXPECT_EQ(AlbumTitleOf("", "Solar", "1961", ""), "Solar (1961)");
    EXPECT_EQ(AlbumTitleOf("", "", "", "MP3"), "[MP3]");
    EXPECT_EQ(AlbumTitleOf("", "", "", ""), "");
}

// One track with an album artist decides for the whole release, even if the others lack it.
// Without one, the track artists must all agree, and an empty artist beside "A" counts as a
// different one. Only when every artist is empty is the result empty too.
TEST(ReleaseDetails, AlbumArtist)
{
    EXPECT_EQ(AlbumArtistOf(std::vector{Tagged("A", "The Band"), Tagged("B")}), "The Band");
    EXPECT_EQ(AlbumArtistOf(std::vector{Tagged("A"), Tagged("A")}), "A");
    EXPECT_EQ(AlbumArtistOf(std::vector{Tagged("A"), Tagged("B")}), "Various Artists");
    EXPECT_EQ(AlbumArtistOf(std::vector{Tagged("A"), Tagged("")}), "Various Artists");
    EXPECT_EQ(AlbumArtistOf(std::vector{Tagged(""), Tagged("")}), "");
}

TEST(ReleaseDetails, FormatNamesEachKindOfStream)
{
    struct Case
    {
        const char* name;
        std::vector<MusicTrack> tracks;
        bool log;
        const char* format;
        const char* codecs;
    };
    // Equal streams are named once and different ones joined by " + ", with the log added a single
    // time at the end. Codec names ignore quality, so two FLAC sample sizes give two format parts
    // but one "FLAC". An average rate carries "VBR" only if marksVbr is set, and a rate of 0
    // leaves just the codec.
    const std::vector<Case> cases = {
        {"FLAC tracks",
         {Coded(Lossless("FLAC", 16, 44100)), Coded(Lossless("FLAC", 16, 44100))},
         false,
         "FLAC (tracks), 16 bit / 44.1 kHz",
         "FLAC"},
        {"FLAC image with a log",
         {Coded(Lossless("FLAC", 24, 96000), 1'000, true)},
         true,
         "FLAC (image + .cue), 24 bit / 96 kHz, log",
         "FLAC"},
        {"CBR", {Coded(Cbr("MP3", 320)), Coded(Cbr("MP3", 320))}, false, "MP3, 320 kbps", "MP3"},
        {"two CBR rates",
         {Coded(Cbr("MP3", 320)), Coded(Cbr("MP3", 192))},
         false,
         "MP3, 320 kbps + MP3, 192 kbps",
         "MP3"},
        // The average weighs each stream by its length: (260 * 3 + 200 * 1) / 4.
        {"VBR",
         {Coded(Average("MP3", 260, true), 180'000), Coded(Average("MP3", 200, true))},
         false,
         "MP3, VBR ~245 kbps",
         "MP3"},
        {"Opus", {Coded(Average("Opus", 128, false))}, false, "Opus, ~128 kbps", "Opus"},
        {"mixed",
         {Coded(Lossless("FLAC", 16, 44100)), Coded(Cbr("MP3", 320))},
         true,
         "FLAC (tracks), 16 bit / 44.1 kHz + MP3, 320 kbps, log",
         "FLAC + MP3"},
        {"two sample sizes",
         {Coded(Lossless("FLAC", 16, 44100)), Coded(Lossless("FLAC", 24, 96000))},
         false,
         "FLAC (tracks), 16 bit / 44.1 kHz + FLAC (tracks), 24 bit / 96 kHz",
         "FLAC"},
        {"nothing known", {Coded(Average("WMA", 0, false))}, false, "WMA", "WMA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTextOf(c.tracks, c.log), c.format) << c.name;
        EXPECT_EQ(CodecNamesOf(c.tracks), c.codecs) << c.name;
    }
}
