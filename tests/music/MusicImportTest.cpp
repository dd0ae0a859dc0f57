/*
 * Checks what ImportMusic makes of files on disk: play list lines, form fields and warnings. A
 * test lays out a release in its own MusicFolder from tagged fixture copies, then passes the paths
 * of folders, tracks or cue sheets to Import, which reports a missing result as a failure.
 * Expected lines and fields are literals, so a change in their wording or order shows here. One
 * test hands made-up tracks straight to DescribeTracks, and another calls ImportMusic itself to
 * watch progress and stopping.
 */
#include "music/MusicImport.h"

#include "music/MusicFixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Fields = std::vector<ImportedField>;
using Lines = std::vector<std::string>;

// ImportMusic gives no value when it is stopped, which these calls never ask for. If it does so
// anyway, the expectation fails and an empty release is returned, so the caller's own checks still
// run without touching an empty optional.
ImportedRelease Import(const std::vector<fs::path>& paths, const ImportOptions& options = {})
{
    std::optional<ImportedRelease> release = ImportMusic(paths, options);
    EXPECT_TRUE(release);
    return release ? std::move(*release) : ImportedRelease{};
}

bool HasWarning(const ImportedRelease& release, std::string_view part)
{
    return std::any_of(release.warnings.begin(), release.warnings.end(),
                       [part](const std::string& w) { return w.find(part) != std::string::npos; });
}

// Goes into the messages of failed expectations, as a wrong count of warnings alone would not tell
// which ones came.
std::string AllWarnings(const ImportedRelease& release)
{
    std::string text;
    for (const std::string& warning : release.warnings) {
        text += warning + "\n";
    }
    return text;
}

Tags Track(std::string number, std::string title, std::string artist = "Bill Evans Trio")
{
    return {{"TRACKNUMBER", std::move(number)},
            {"TITLE", std::move(title)},
            {"ARTIST", std::move(artist)},
            {"ALBUM", "Sunday at the Village Vanguard"},
            {"DATE", "1961-06-25"},
            {"LABEL", "Riverside"}};
}

// Three tracks of the image of 200 seconds: 1:12.49, 1:28.49 and the 39.01 seconds left.
std::string Sheet(const std::string& performer, const std::string& title,
                  const std::string& image = "image.flac")
{
    // The last part of an INDEX time counts frames, 75 to the second. 01:12:37 is 72 + 37/75 =
    // 72.49 seconds and 02:40:74 is 160 + 74/75 = 160.99, so the second track lasts 88.49 seconds.
    // The last track has no following INDEX and takes its end from the length of the image.
    return "REM DATE 1876\r\nPERFORMER \"" + performer + "\"\r\nTITLE \"" + title +
           "\"\r\nFILE \"" + image +
           "\" WAVE\r\n"
           "  TRACK 01 AUDIO\r\n    TITLE \"January\"\r\n    INDEX 01 00:00:00\r\n"
           "  TRACK 02 AUDIO\r\n    TITLE \"February\"\r\n    INDEX 01 01:12:37\r\n"
           "  TRACK 03 AUDIO\r\n    TITLE \"March\"\r\n    INDEX 01 02:40:74\r\n";
}

// Every fraction of a second in these lengths is below a half (72.49, 88.49, 39.01), so the lines
// are the same whether seconds are cut or rounded.
const Lines kSheetLines = {"01. January - 1:12", "02. February - 1:28", "03. March - 0:39"};

// The year 1876 comes from the sheet's REM DATE line, and the artist and album from its PERFORMER
// and TITLE lines above the first TRACK.
Fields SheetFields(const std::string& sizeText)
{
    return {{"albumTitle", "Пётр Чайковский - Времена года (1876) [FLAC]"},
            {"artist", "Пётр Чайковский"},
            {"albumName", "Времена года"},
            {"issueDate", "1876"},
            {"format", "FLAC (image + .cue), 24 bit / 96 kHz"},
            {"archiveSize", sizeText}};
}

} // namespace

// Tracks are added out of order and must come back sorted. A number such as "2/3" counts as 2, the
// full date is cut to its year, and the artist, being the same on all tracks, is left out of the
// lines.
TEST(MusicImport, FolderOfFlacTracks)
{
    MusicFolder folder;
    folder.Add("silence.flac", "Sunday/02 My Man's Gone Now.flac",
               Track("2/3", "My Man's Gone Now"));
    folder.Add("silence.flac", "Sunday/01 Gloria's Step.flac", Track("1/3", "Gloria's Step"));
    folder.Add("silence.flac", "Sunday/03 Solar.flac", Track("3/3", "Solar"));
    // Neither of these files is music, yet both change the result: the log adds ", log" to the
    // format, and the 2 MiB picture makes up the "2 MB" of the archive size. Neither may cause a
    // warning.
    folder.Write("Sunday/rip.log", "Exact Audio Copy\n");
    folder.Write("Sunday/folder.jpg", std::string(std::size_t{2} * 1024 * 1024, 'j'));

    const ImportedRelease release = Import({folder.Path() / "Sunday"});

    EXPECT_EQ(release.trackList, (Lines{"01. Gloria's Step - 0:01", "02. My Man's Gone Now - 0:01",
                                        "03. Solar - 0:01"}));
    EXPECT_EQ(
        release.fields,
        (Fields{{"albumTitle", "Bill Evans Trio - Sunday at the Village Vanguard (1961) [FLAC]"},
                {"artist", "Bill Evans Trio"},
                {"albumName", "Sunday at the Village Vanguard"},
                {"issueDate", "1961"},
                {"label", "Riverside"},
                {"format", "FLAC (tracks), 16 bit / 44.1 kHz, log"},
                {"archiveSize", "2 MB"}}));
    EXPECT_EQ(release.trackCount, 3U);
    EXPECT_TRUE(release.warnings.empty()) << AllWarnings(release);
}

// Competing tags show which one wins: ORIGINALDATE over DATE for issueDate (1959, not 1999), and
// ORGANIZATION over PUBLISHER for the label. RECORDINGDATE fills recDate alone. There is no ALBUM
// tag, so albumName is absent and the title goes from the artist straight to the year.
TEST(MusicImport, DatesAndLabelsFallBackInTheirOrder)
{
    MusicFolder folder;
    folder.Add("silence.flac", "a.flac",
               {{"ALBUMARTIST", "The Band"},
                {"ARTIST", "The Band"},
                {"ORIGINALDATE", "1959"},
                {"DATE", "1999-01-01"},
                {"RECORDINGDATE", "1958-03-02"},
                {"ORGANIZATION", "Columbia"},
                {"PUBLISHER", "Sony"}});
    const ImportedRelease release = Import({folder.Path()});
    EXPECT_EQ(release.fields, (Fields{{"albumTitle", "The Band (1959) [FLAC]"},
                                      {"artist", "The Band"},
                                      {"recDate", "1958"},
                                      {"issueDate", "1959"},
                                      {"label", "Columbia"},
                                      {"format", "FLAC (tracks), 16 bit / 44.1 kHz"},
                                      {"archiveSize", "0 MB"}}));
}

// The first album has no disc or track numbers in its tags, so the folders CD1 and CD2 give the
// discs and the file names give the order. 2.flac must precede 10.flac, which plain text order
// would reverse, and numbering starts again at 01 on each disc.
TEST(MusicImport, DiscsFromSubFoldersOrFromTags)
{
    MusicFolder folders;
    folders.Add("silence.flac", "Album/CD2/1.flac", {{"TITLE", "Third"}});
    folders.Add("silence.flac", "Album/CD1/10.flac", {{"TITLE", "Second"}});
    folders.Add("silence.flac", "Album/CD1/2.flac", {{"TITLE", "First"}});
    EXPECT_EQ(Import({folders.Path() / "Album"}).trackList,
              (Lines{"CD 1", "01. First - 0:01", "02. Second - 0:01", "CD 2", "01. Third - 0:01"}));

    // Here the file names run against the tags: c.flac holds the first track of disc 1 and a.flac
    // is the only one of disc 2. Sorting by name would give C, B, A.
    MusicFolder tagged;
    tagged.Add("silence.flac", "a.flac",
               {{"DISCNUMBER", "2/2"}, {"TRACKNUMBER", "1"}, {"TITLE", "C"}});
    tagged.Add("silence.flac", "b.flac",
               {{"DISCNUMBER", "1/2"}, {"TRACKNUMBER", "2"}, {"TITLE", "B"}});
    tagged.Add("silence.flac", "c.flac",
               {{"DISCNUMBER", "1/2"}, {"TRACKNUMBER", "1"}, {"TITLE", "A"}});
    EXPECT_EQ(Import({tagged.Path()}).trackList,
              (Lines{"CD 1", "01. A - 0:01", "02. B - 0:01", "CD 2", "01. C - 0:01"}));
}

// The artists differ and no ALBUMARTIST settles the matter, so the release gets "Various Artists"
// and each line names its own artist. The paths are given in reverse and the track numbers restore
// the order. Only the first track has a date, which is enough for the release.
TEST(MusicImport, VariousArtistsMp3)
{
    MusicFolder folder;
    folder.Add("silence-cbr320.mp3", "1.mp3",
               {{"TRACKNUMBER", "1"},
                {"TITLE", "So What"},
                {"ARTIST", "Miles Davis"},
                {"ALBUM", "Jazz Sampler"},
                {"DATE", "2003"}});
    folder.Add("silence-cbr320.mp3", "2.mp3",
               {{"TRACKNUMBER", "2"},
                {"TITLE", "Blue Monk"},
                {"ARTIST", "Thelonious Monk"},
                {"ALBUM", "Jazz Sampler"}});
    const ImportedRelease release = Import({folder.Path() / "2.mp3", folder.Path() / "1.mp3"});
    EXPECT_EQ(release.trackList, (Lines{"01. Miles Davis - So What - 0:00",
                                        "02. Thelonious Monk - Blue Monk - 0:00"}));
    EXPECT_EQ(release.fields, (Fields{{"albumTitle", "Various Artists - Jazz Sampler (2003) [MP3]"},
                                      {"artist", "Various Artists"},
                                      {"albumName", "Jazz Sampler"},
                                      {"issueDate", "2003"},
                                      {"format", "MP3, 320 kbps"},
                                      {"archiveSize", "0 MB"}}));
}

// Untagged files take their titles from their names without the extension, and are sorted as
// numbers, 2 before 10. With neither artist nor album, the title shrinks to the bracketed codec.
TEST(MusicImport, MissingTagsAndADamagedFile)
{
    MusicFolder folder;
    folder.Add("silence.wav", "10.wav");
    folder.Add("silence.wav", "2.wav");
    folder.Write("damaged.flac", "fLaC this is not a stream");
    folder.Write("notes.txt", "not music");

    const ImportedRelease release = Import({folder.Path()});

    EXPECT_EQ(release.trackList, (Lines{"01. 2 - 0:00", "02. 10 - 0:00"}));
    EXPECT_EQ(release.fields, (Fields{{"albumTitle", "[WAV]"},
                                      {"format", "WAV (tracks), 16 bit / 44.1 kHz"},
                                      {"archiveSize", "0 MB"}}));
    // Exactly one warning: the damaged file is named, while notes.txt is passed over in silence.
    ASSERT_EQ(release.warnings.size(), 1U) << AllWarnings(release);
    EXPECT_TRUE(HasWarning(release, "damaged.flac: skipped: TagLib cannot read it"));
}

// Unreadable input is not the same as a stopped import: a release still comes back, empty but for
// its warnings. The damaged file must not keep the missing path from being reported too.
TEST(MusicImport, NothingToRead)
{
    MusicFolder folder;
    folder.Write("damaged.mp3", std::string(100, '\0'));
    const ImportedRelease release = Import({folder.Path(), folder.Path() / "missing"});
    EXPECT_EQ(release.trackCount, 0U);
    EXPECT_TRUE(release.trackList.empty());
    EXPECT_TRUE(release.fields.empty());
    EXPECT_TRUE(HasWarning(release, "damaged.mp3: skipped"));
    EXPECT_TRUE(HasWarning(release, "missing: no such file or folder"));
}

// All four sheets must give the same lines and fields, so the encoding has to be recognised from
// the bytes, and a byte order mark must not spoil the first line. In the last case the sheet names
// image.wav while the folder holds image.flac, which must be accepted without a warning.
TEST(MusicImport, ImageWithCueSheetInEachEncoding)
{
    const std::string composer1251 = "\xCF\xB8\xF2\xF0 \xD7\xE0\xE9\xEA\xEE\xE2\xF1\xEA\xE8\xE9";
    const std::string album1251 = "\xC2\xF0\xE5\xEC\xE5\xED\xE0 \xE3\xEE\xE4\xE0";
    struct Case
    {
        const char* name;
        std::string sheet;
    };
    const std::vector<Case> cases = {
        {"UTF-8", Sheet("Пётр Чайковский", "Времена года")},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + Sheet("Пётр Чайковский", "Времена года")},
        {"Windows-1251", Sheet(composer1251, album1251)},
        // Rippers often keep the name of the WAV they compressed.
        {"image named .wav", Sheet("Пётр Чайковский", "Времена года", "image.wav")},
    };
    for (const Case& c : cases) {
        MusicFolder folder;
        folder.Add("image-24-96.flac", "Seasons/image.flac");
        const fs::path sheet = folder.Write("Seasons/image.cue", c.sheet);

        // The sheet alone must lead to its image, and the folder must not list the image a second
        // time as a track of its own. Both ways the archive size is the same.
        for (const fs::path& path : {folder.Path() / "Seasons", sheet}) {
            const ImportedRelease release = Import({path});
            EXPECT_EQ(release.trackList, kSheetLines) << c.name << ", " << path;
            EXPECT_EQ(release.fields, SheetFields("0 MB")) << c.name << ", " << path;
            EXPECT_TRUE(release.warnings.empty()) << c.name << ": " << AllWarnings(release);
        }
    }
}

// A sheet whose image is gone costs only that sheet: the warning names the absent file, and the
// other track in the folder is still imported.
TEST(MusicImport, SheetWithoutItsImage)
{
    MusicFolder folder;
    folder.Add("silence.flac", "other.flac", {{"TITLE", "Other"}});
    folder.Write("image.cue", Sheet("A", "B", "gone.flac"));
    const ImportedRelease release = Import({folder.Path()});
    EXPECT_EQ(release.trackList, (Lines{"01. Other - 0:01"}));
    EXPECT_TRUE(
        HasWarning(release, "image.cue: skipped: its image 'gone.flac' is not in its folder"))
        << AllWarnings(release);
}

// Lossless codecs show sample size and rate, lossy ones a bit rate, with "~" where it is an
// average. The two .m4a fixtures share an extension but expect AAC and ALAC, so the codec must
// come from the stream. Each case has a folder to itself, because several formats in one release
// would be joined into one text.
TEST(MusicImport, EveryFormatNamesItsCodecAndQuality)
{
    struct Case
    {
        const char* fixture;
        const char* format;
    };
    const std::vector<Case> cases = {
        {"silence.flac", "FLAC (tracks), 16 bit / 44.1 kHz"},
        {"image-24-96.flac", "FLAC (tracks), 24 bit / 96 kHz"},
        {"silence-cbr320.mp3", "MP3, 320 kbps"},
        {"tone-vbr.mp3", "MP3, VBR ~80 kbps"},
        {"silence.ogg", "Ogg Vorbis, ~2 kbps"},
        {"silence.opus", "Opus, ~3 kbps"},
        {"silence-aac.m4a", "AAC, ~3 kbps"},
        {"silence-alac.m4a", "ALAC (tracks), 16 bit / 44.1 kHz"},
        {"silence.wav", "WAV (tracks), 16 bit / 44.1 kHz"},
        {"silence.aiff", "AIFF (tracks), 16 bit / 44.1 kHz"},
        {"silence.wv", "WavPack (tracks), 16 bit / 44.1 kHz"},
        {"silence.tta", "TTA (tracks), 16 bit / 44.1 kHz"},
        {"silence.wma", "WMA, 128 kbps"},
    };
    for (const Case& c : cases) {
        MusicFolder folder;
        folder.Add(c.fixture, c.fixture, {{"TITLE", "Tagged"}});
        const ImportedRelease release = Import({folder.Path()});
        ASSERT_EQ(release.trackList.size(), 1U) << c.fixture << ": " << AllWarnings(release);
        // Only the start is compared, since the lengths of the fixtures differ.
        EXPECT_TRUE(release.trackList.front().starts_with("01. Tagged - ")) << c.fixture;
        const std::string* format = release.Field("format");
        // Stops the test here, as the next line dereferences the pointer.
        ASSERT_NE(format, nullptr) << c.fixture;
        EXPECT_EQ(*format, c.format) << c.fixture;
    }
}

// A character is reported once for its line, though 'Ō' stands there twice. The 'Ё' of the artist
// has a Windows-1251 form and gets no warning.
TEST(MusicImport, CharactersWindows1251LacksAreNamed)
{
    MusicFolder folder;
    folder.Add("silence.flac", "1.flac", {{"TITLE", "Ōsaka Ōsaka ☂"}, {"ARTIST", "Ёлка"}});
    const ImportedRelease release = Import({folder.Path()});
    // The text stays as the tags hold it: the form and the release file replace it as typed.
    EXPECT_EQ(release.trackList, (Lines{"01. Ōsaka Ōsaka ☂ - 0:01"}));
    EXPECT_EQ(
        release.warnings,
        (Lines{"trackList line 1: the character 'Ō' has no Windows-1251 form and becomes '?'",
               "trackList line 1: the character '☂' has no Windows-1251 form and becomes '?'"}));
}

TEST(MusicImport, TrackLineFromTheSettingsFile)
{
    MusicFolder folder;
    folder.Add("silence.flac", "1.flac", {{"TITLE", "Solar"}, {"ARTIST", "Bill Evans"}});
    // "%n) %t — %a" with a dash of Windows-1251 (0x97).
    const fs::path settings =
        folder.Write("Sleevescribe.ini", "[XXBB]\r\nTitleBeg=x\r\n[Import]\r\n"
                                         "TrackLine=%n) %t \x97 %a\r\n");
    // The byte 0x97 must arrive as a UTF-8 dash, as options hold UTF-8 text. In the literal above,
    // the space after \x97 also ends the escape: a hex digit directly behind it would be read as
    // part of the number. The [XXBB] section comes first to show that only [Import] is searched
    // for the key.
    const ImportOptions options = ReadImportOptions(settings);
    EXPECT_EQ(options.trackLine, "%n) %t — %a");
    EXPECT_EQ(Import({folder.Path() / "1.flac"}, options).trackList,
              (Lines{"01) Solar — Bill Evans"}));

    // A missing file and an empty value both fall back to the default line; an empty pattern would
    // otherwise leave every track line blank.
    EXPECT_EQ(ReadImportOptions(folder.Path() / "missing.ini").trackLine, kDefaultTrackLine);
    const fs::path empty = folder.Write("empty/Sleevescribe.ini", "[Import]\r\nTrackLine=\r\n");
    EXPECT_EQ(ReadImportOptions(empty).trackLine, kDefaultTrackLine);
}

// Disc headings count towards the limit. Two headings and 2 * 50 tracks make 102 lines, so the
// last two tracks are dropped. The first heading and its 50 tracks take indexes 0 to 50, "CD 2" is
// at 51, and indexes 52 to 99 hold 48 tracks, which is why the last line is number 48.
TEST(MusicImport, PlayListKeepsAHundredLines)
{
    std::vector<MusicTrack> tracks;
    for (int disc = 1; disc <= 2; ++disc) {
        for (int n = 1; n <= 50; ++n) {
            MusicTrack track;
            track.file = "/rip/t.flac";
            track.disc = disc;
            track.number = n;
            track.title = "T";
            track.lengthMs = 1000;
            track.quality.codec = "FLAC";
            tracks.push_back(track);
        }
    }
    const ImportedRelease release = DescribeTracks(tracks, {}, 0, false);
    ASSERT_EQ(release.trackList.size(), 100U);
    EXPECT_EQ(release.trackList[51], "CD 2");
    EXPECT_EQ(release.trackList.back(), "48. T - 0:01");
    EXPECT_EQ(release.warnings, (Lines{"2 lines left out: the Play List holds 100"}));
}

// Progress is reported before a file is read, with the number already done. The stop requested
// during the first report must therefore prevent a second one, and the import returns no value
// rather than half a release.
TEST(MusicImport, StopsWhenAsked)
{
    MusicFolder folder;
    folder.Add("silence.flac", "1.flac");
    folder.Add("silence.flac", "2.flac");
    std::vector<std::pair<std::size_t, std::size_t>> steps;
    std::stop_source stop;
    const std::vector<fs::path> paths = {folder.Path()};
    const auto progress = [&](std::size_t done, std::size_t total) {
        steps.emplace_back(done, total);
        stop.request_stop();
    };
    EXPECT_FALSE(ImportMusic(paths, {}, stop.get_token(), progress));
    EXPECT_EQ(steps, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}}));

    steps.clear();
    const auto count = [&](std::size_t done, std::size_t total) {
        steps.emplace_back(done, total);
    };
    // A default stop token can never ask for a stop, so this run goes to its end. Two files give
    // two reports, {0, 2} and {1, 2}; no {2, 2} follows the last file.
    EXPECT_TRUE(ImportMusic(paths, {}, {}, count));
    EXPECT_EQ(steps, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}, {1, 2}}));
}
