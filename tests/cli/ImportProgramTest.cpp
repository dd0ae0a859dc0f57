/*
 * Runs the import program on folders of tagged audio files and checks its exit status, standard
 * output and standard error. The fixture builds a small album on disk, and the program prints a
 * JSON release for it. One test adds the fields a user types by hand and feeds the result to the
 * render program, which shows that the two programs fit together. Others cover the layout of track
 * lines, lost characters and failures.
 */
#include "music/MusicFixtures.h"
#include "support/ProgramRun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Runs the built sleevescribe-import as a user would, and renders what it prints.

namespace {

namespace fs = std::filesystem;

// Sets the working directory for each run, since relative paths and the settings file looked up
// without --settings depend on it.
ProgramRun RunIn(const char* program, const std::vector<std::string>& arguments,
                 const fs::path& workingDirectory)
{
    ProgramSetup setup;
    setup.workingDirectory = workingDirectory;
    return RunProgram(program, arguments, setup);
}

ProgramRun Import(const std::vector<std::string>& arguments, const fs::path& workingDirectory)
{
    return RunIn(SLEEVESCRIBE_IMPORT_PROGRAM, arguments, workingDirectory);
}

class ImportProgram : public testing::Test
{
protected:
    // Lays out two tracks in Sunday and a log file beside them; the log accounts for the closing
    // "log" in the expected format line.
    ImportProgram()
    {
        album_.Add("silence.flac", "Sunday/1.flac", AlbumTrack("1", "Gloria's Step"));
        album_.Add("silence.flac", "Sunday/2.flac", AlbumTrack("2", "Solar"));
        album_.Write("Sunday/rip.log", "log");
    }

    // The folder given to the program. Most runs start one level above it, in album_.Path(), where
    // no settings file lies.
    fs::path Album() const { return album_.Path() / "Sunday"; }

    MusicFolder album_;
};

// Compared as text and not as parsed JSON, so the order of the keys, the indent of two spaces and
// the final line end all count.
const std::string kAlbumRelease = R"({
  "albumTitle": "Bill Evans Trio - Sunday at the Village Vanguard (1961) [FLAC]",
  "artist": "Bill Evans Trio",
  "albumName": "Sunday at the Village Vanguard",
  "issueDate": "1961",
  "label": "Riverside",
  "format": "FLAC (tracks), 16 bit / 44.1 kHz, log",
  "archiveSize": "0 MB",
  "trackList": [
    "01. Gloria's Step - 0:01",
    "02. Solar - 0:01"
  ]
}
)";

} // namespace

TEST_F(ImportProgram, PrintsTheReleaseFileOfAFolder)
{
    const ProgramRun run = Import({Album().string()}, album_.Path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, kAlbumRelease);
}

TEST_F(ImportProgram, ItsReleaseRendersOnceTheUrlsAndTheSourceAreTyped)
{
    const ProgramRun imported = Import({Album().string()}, album_.Path());
    // Stops here with the program's own message, before the parser meets output that may be empty.
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    nlohmann::json release = nlohmann::json::parse(imported.out);
    release["coverUrl"] = "https://img.example.org/cover.jpg";
    release["from"] = "CD";
    // The braces make a JSON array holding one string.
    release["archiveUrls"] = {"https://files.example.org/sunday.rar"};
    const fs::path file = album_.Write("release.json", release.dump());

    const fs::path settings = fs::path(SLEEVESCRIBE_EXAMPLES) / "Sleevescribe.ini";
    // The same release goes to both sites, whose posts must both carry the track and format lines
    // unchanged.
    for (const char* site : {"corvid-hall", "lantern-square"}) {
        const ProgramRun rendered =
            RunIn(SLEEVESCRIBE_RENDER_PROGRAM,
                  {"--site", site, "--settings", settings.string(), file.string()}, album_.Path());
        EXPECT_EQ(rendered.exitCode, 0) << site << ": " << rendered.err;
        EXPECT_NE(rendered.out.find("02. Solar - 0:01"), std::string::npos) << site;
        EXPECT_NE(rendered.out.find("FLAC (tracks), 16 bit / 44.1 kHz, log"), std::string::npos)
            << site;
    }
}

TEST_F(ImportProgram, LaysOutLinesByTheSettingsFile)
{
    // The pattern leaves out the dot and the length, so the first track becomes 01 Gloria's Step
    // instead of 01. Gloria's Step - 0:01.
    const fs::path settings =
        album_.Write("settings/Sleevescribe.ini", "[Import]\nTrackLine=%n %t\n");
    const ProgramRun named =
        Import({"--settings", settings.string(), Album().string()}, album_.Path());
    EXPECT_EQ(named.exitCode, 0) << named.err;
    // The JSON quotes are part of the text searched for, so a line with something added at either
    // end would not match.
    EXPECT_NE(named.out.find("\"01 Gloria's Step\""), std::string::npos) << named.out;

    // Without --settings, the settings file of the working directory.
    const ProgramRun found = Import({Album().string()}, settings.parent_path());
    // The settings folder is now the working directory and the album is passed by its full path,
    // so the layout can come only from the file found there.
    EXPECT_NE(found.out.find("\"02 Solar\""), std::string::npos) << found.out;
}

TEST_F(ImportProgram, CharactersWindows1251LacksBecomeQuestionMarks)
{
    // Ō takes two bytes in UTF-8 but must become a single '?', so the replacement has to work by
    // characters and not by bytes.
    album_.Add("silence.flac", "Sunday/3.flac", AlbumTrack("3", "Ōsaka"));
    const ProgramRun run = Import({Album().string()}, album_.Path());
    // A lost character is a warning and not a failure: the release is still printed. The warning
    // goes to standard error, so redirected output stays valid JSON, and it names the third entry
    // of the list.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\"03. ?saka - 0:01\""), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "sleevescribe-import: warning: trackList line 3: the character 'Ō' has no "
                       "Windows-1251 form and becomes '?'\n");
}

// Tells three results apart: 0 for success or help, 1 when the input yields no release, and 2 when
// the command line or the settings file is at fault.
TEST_F(ImportProgram, ExitStatus)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        int exitCode;
        // Just the start is compared, so a case may leave out the rest of a longer message.
        const char* err; // the start of standard error
    };
    const fs::path empty = album_.Path() / "empty";
    // The folder must exist, or the case would test a missing path and not a folder without music.
    fs::create_directories(empty);
    // The damaged file is written while this list is built, so it is there before the first run.
    // It lies beside Sunday and not in it. The option --site belongs to the render program and is
    // refused here.
    const std::vector<Case> cases = {
        {"a folder without music",
         {empty.string()},
         1,
         "sleevescribe-import: warning: No track was read"},
        {"a damaged file",
         {album_.Write("bad.flac", "garbage").string()},
         1,
         "sleevescribe-import: warning: "},
        {"nothing to read", {}, 2, "sleevescribe-import: no folder or file given\n"},
        {"an unknown option",
         {"--site", Album().string()},
         2,
         "sleevescribe-import: unknown option '--site'\n"},
        {"a missing settings file",
         {"--settings", "nowhere.ini", Album().string()},
         2,
         "sleevescribe-import: can't read the settings file nowhere.ini\n"},
        {"help", {"--help"}, 0, ""},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Import(c.arguments, album_.Path());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        EXPECT_TRUE(run.err.starts_with(c.err)) << c.name << ": " << run.err;
        // A failed run must print nothing to standard output, so a redirected file can't end up
        // with half a release.
        if (c.exitCode != 0) {
            EXPECT_EQ(run.out, "") << c.name;
        }
    }
}
