/*
 * Feeds cue sheets as strings to ParseCueSheet and checks the parsed sheet or the error it
 * returns. Sheet builds a three-track text around a given performer and title, and ExpectSheet
 * compares the result with the same values in UTF-8, so one pair of helpers serves the different
 * encodings. Further tests cover refused input, a missing last line break, overlong texts and
 * parsing one sheet after another, which matters because the parser underneath keeps state between
 * calls.
 */
#include "music/CueSheetReader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// "Времена года" and "Пётр Чайковский" in Windows-1251 and in UTF-8.
const std::string kAlbum1251 = "\xC2\xF0\xE5\xEC\xE5\xED\xE0 \xE3\xEE\xE4\xE0";
const std::string kComposer1251 = "\xCF\xB8\xF2\xF0 \xD7\xE0\xE9\xEA\xEE\xE2\xF1\xEA\xE8\xE9";
const std::string kAlbumUtf8 = "Времена года";
const std::string kComposerUtf8 = "Пётр Чайковский";

// The tracks differ on purpose: the first has no performer, the second has its own performer and a
// pregap, and the third has no title.
std::string Sheet(const std::string& performer, const std::string& title)
{
    return "REM GENRE Classical\r\n"
           "REM DATE 1876\r\n"
           "PERFORMER \"" +
           performer +
           "\"\r\n"
           "TITLE \"" +
           title +
           "\"\r\n"
           "FILE \"image.flac\" WAVE\r\n"
           "  TRACK 01 AUDIO\r\n"
           "    TITLE \"January\"\r\n"
           "    INDEX 01 00:00:00\r\n"
           "  TRACK 02 AUDIO\r\n"
           "    TITLE \"February\"\r\n"
           "    PERFORMER \"Someone Else\"\r\n"
           "    INDEX 00 01:10:00\r\n"
           "    INDEX 01 01:12:37\r\n"
           "  TRACK 03 AUDIO\r\n"
           "    INDEX 01 02:40:74\r\n";
}

void ExpectSheet(const CueSheetResult& result, const std::string& performer,
                 const std::string& title)
{
    // Stops before the empty result is dereferenced, but returns only from this helper; the
    // calling test carries on.
    ASSERT_TRUE(result.sheet) << result.error;
    const CueSheet& sheet = *result.sheet;
    EXPECT_EQ(sheet.imageName, "image.flac");
    EXPECT_EQ(sheet.performer, performer);
    EXPECT_EQ(sheet.title, title);
    EXPECT_EQ(sheet.date, "1876");
    ASSERT_EQ(sheet.tracks.size(), 3U);
    EXPECT_EQ(sheet.tracks[0].title, "January");
    // A track without a PERFORMER line takes the sheet's performer.
    EXPECT_EQ(sheet.tracks[0].performer, performer);
    EXPECT_EQ(sheet.tracks[0].startFrames, 0);
    EXPECT_EQ(sheet.tracks[1].title, "February");
    EXPECT_EQ(sheet.tracks[1].performer, "Someone Else");
    // INDEX 01, not the pregap's INDEX 00.
    EXPECT_EQ(sheet.tracks[1].startFrames, (60 + 12) * 75 + 37);
    EXPECT_EQ(sheet.tracks[2].title, "");
    // 74 is the last frame number within a second, so 02:40:74 gives 12074.
    EXPECT_EQ(sheet.tracks[2].startFrames, (2 * 60 + 40) * 75 + 74);
}

} // namespace

TEST(CueSheetReader, Utf8)
{
    ExpectSheet(ParseCueSheet(Sheet(kComposerUtf8, kAlbumUtf8)), kComposerUtf8, kAlbumUtf8);
}

TEST(CueSheetReader, Utf8WithByteOrderMark)
{
    ExpectSheet(ParseCueSheet("\xEF\xBB\xBF" + Sheet(kComposerUtf8, kAlbumUtf8)), kComposerUtf8,
                kAlbumUtf8);
}

TEST(CueSheetReader, Windows1251)
{
    // The input is Windows-1251 but the expected values are UTF-8, so the reader has to recognise
    // the encoding and convert it.
    ExpectSheet(ParseCueSheet(Sheet(kComposer1251, kAlbum1251)), kComposerUtf8, kAlbumUtf8);
}

TEST(CueSheetReader, RefusesWhatIsNotASheetOfOneImage)
{
    struct Case
    {
        const char* name;
        std::string text;
    };
    // The binary text is given its length of 10 because it contains zero bytes, and a plain
    // literal would end at the first one.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"binary", std::string("fLaC\0\0\0\x22\x12\x00", 10)},
        {"no tracks", "TITLE \"x\"\r\nFILE \"a.flac\" WAVE\r\n"},
        {"two files", "FILE \"1.flac\" WAVE\r\n  TRACK 01 AUDIO\r\n    INDEX 01 00:00:00\r\n"
                      "FILE \"2.flac\" WAVE\r\n  TRACK 02 AUDIO\r\n    INDEX 01 00:00:00\r\n"},
    };
    for (const Case& c : cases) {
        const CueSheetResult result = ParseCueSheet(c.text);
        EXPECT_FALSE(result.sheet) << c.name;
        EXPECT_FALSE(result.error.empty()) << c.name;
    }
}

TEST(CueSheetReader, LastLineNeedsNoLineBreak)
{
    std::string text = Sheet(kComposerUtf8, kAlbumUtf8);
    // Removes the final carriage return and line feed, so the text ends right after the last INDEX
    // time.
    text.erase(text.size() - 2);
    // Parsing the same text repeatedly shows that the unfinished last line leaves nothing behind
    // that alters the next result.
    for (int parse = 0; parse < 3; ++parse) {
        ExpectSheet(ParseCueSheet(text), kComposerUtf8, kAlbumUtf8);
    }
}

// The parser underneath keeps state from one sheet to the next; a broken sheet must not change
// how the next one reads.
TEST(CueSheetReader, ASheetReadsAfterABrokenOneAsItDoesAlone)
{
    // Most of these stop in the middle of a command, such as a keyword without its value or a
    // quote left open.
    const std::vector<std::string> broken = {
        "TITLE",
        "PERFORMER",
        "FILE",
        "REM",
        "REM REPLAYGAIN_ALBUM_GAIN",
        "REM REPLAYGAIN_ALBUM_GAIN -6.5 dB",
        "FILE \"other.wav\" WAVE\n",
        "TRACK 01 AUDIO\nINDEX",
        "\"unterminated",
        "TITLE \"x\"\nFILE \"a.flac\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\nTITLE",
    };
    // What a broken sheet leaves behind swallows the start of the next one, so the sheet's first
    // line is one that is read.
    const std::string sheet = "PERFORMER \"Night Trains\"\nFILE \"image.flac\" WAVE\n"
                              "TRACK 01 AUDIO\nTITLE \"One\"\nINDEX 01 00:00:00\n";
    for (const std::string& before : broken) {
        SCOPED_TRACE(before);
        // The result is ignored; the call is made only for the state it may leave in the parser.
        ParseCueSheet(before);
        const CueSheetResult result = ParseCueSheet(sheet);
        ASSERT_TRUE(result.sheet) << result.error;
        EXPECT_EQ(result.sheet->performer, "Night Trains");
        EXPECT_EQ(result.sheet->imageName, "image.flac");
        ASSERT_EQ(result.sheet->tracks.size(), 1U);
        EXPECT_EQ(result.sheet->tracks[0].title, "One");
        EXPECT_EQ(result.sheet->tracks[0].performer, "Night Trains");
    }
}

// libcue keeps at most about a kilobyte of a text, cut at a byte; the reader keeps whole
// characters of its first kilobyte.
TEST(CueSheetReader, ALongTextIsCutBetweenCharacters)
{
    // These take 2, 3 and 4 bytes in UTF-8. A cut at 1000 bytes falls between characters for 2 and
    // 4, but for 3 the last whole character ends at 999.
    for (const std::string character : {"ё", "€", "𝄞"}) {
        std::string title;
        while (title.size() < 3000) {
            title += character;
        }
        const CueSheetResult result = ParseCueSheet(Sheet(kComposerUtf8, title));
        ASSERT_TRUE(result.sheet) << result.error;
        const std::string& read = result.sheet->title;
        // The lower bound catches a reader that drops far more than the one character that was
        // cut.
        EXPECT_GT(read.size(), 990U) << character;
        EXPECT_LE(read.size(), 1000U) << character;
        EXPECT_EQ(read.size() % character.size(), 0U) << character;
        EXPECT_TRUE(title.starts_with(read)) << character;
    }
}
