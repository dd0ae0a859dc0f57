/*
 * Loads the music reader as a shared library at run time and checks that it works like the reader
 * linked into the test. The first test covers the search through a list of candidates and its
 * error text; the second imports one folder both ways and compares the results.
 */
#include "music/MusicReaderModule.h"

#include "MusicFixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string kModule = SLEEVESCRIBE_MUSIC_MODULE_FILE;
const std::string kMissing = "/nonexistent/libsleevescribe-music.so";
// A shared library of the system that is not the reader.
const std::string kOther = "libz.so.1";

} // namespace

TEST(MusicReaderModule, OpensTheFirstCandidateThatIsTheReader)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> candidates;
        bool opens;
        std::string errorNames; // what the error must contain when nothing opens
    };
    // Missing files and empty names are passed over, but a library that loads without being the
    // reader ends the search, even with the real module next in the list.
    const std::vector<Case> cases = {
        {"the module itself", {kModule}, true, ""},
        {"after a missing file and an empty name", {kMissing, "", kModule}, true, ""},
        {"only missing files: the first is named", {kMissing, "/also/missing.so"}, false, kMissing},
        {"another library", {kOther, kModule}, false, "is not the music reader"},
        {"nothing to try", {}, false, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Old text in the string shows that success clears it.
        std::string error = "left from before";
        const MusicReaderModule* module = OpenMusicReaderModule(test.candidates, error);
        EXPECT_EQ(module != nullptr, test.opens);
        if (test.opens) {
            EXPECT_EQ(error, "");
        } else {
            // An empty errorNames is found in any string, so for the empty list only the null
            // result counts.
            EXPECT_NE(error.find(test.errorNames), std::string::npos) << error;
        }
    }
}

TEST(MusicReaderModule, ReadsAsTheLinkedReaderDoes)
{
    MusicFolder folder;
    folder.Add("silence.flac", "Disc/01 One.flac", AlbumTrack("1/2", "One"));
    folder.Add("silence-cbr320.mp3", "Disc/02 Two.mp3", AlbumTrack("2/2", "Two"));
    folder.Write("Disc/album.cue", "not a sheet\n");
    const std::vector<std::filesystem::path> paths = {folder.Path() / "Disc"};
    std::string error;
    const MusicReaderModule* module = OpenMusicReaderModule(std::vector{kModule}, error);
    ASSERT_NE(module, nullptr) << error;

    const std::optional<ImportedRelease> loaded = module->importMusic(paths, {}, {}, {});
    const std::optional<ImportedRelease> linked = ImportMusic(paths, {});

    ASSERT_TRUE(loaded && linked);
    // Guards the comparisons below, which two equally empty results would also pass.
    EXPECT_EQ(loaded->trackCount, 2U);
    EXPECT_EQ(loaded->trackList, linked->trackList);
    EXPECT_EQ(loaded->fields, linked->fields);
    EXPECT_EQ(loaded->warnings, linked->warnings);
}
