/*
 * Exercises CSettingsFile against real files: locating one, reading keys and whole sections, and
 * changing it through WriteKey and Edit. Most tests put known bytes into a temporary folder, point
 * the accessor there with SetPath, choose a section with SetSection, then compare returned values
 * or the file's exact bytes. Two tables run one test body over named cases from the test data.
 * Failed writes are checked by the false return, the text of WriteError and the unchanged file.
 * The last tests cover GetProgramDirectory and LocateSettingsFile and restore the working
 * directory they change.
 */
#include "settings/SettingsFile.h"

#include "support/CaseName.h"
#include "support/RecordedMessages.h"
#include "support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNotFound = "The File Sleevescribe.ini not found!";

// An accessor located at a copy of a file in its own folder.
class SettingsFileTest : public testing::Test
{
protected:
    // Writes the bytes and points settings_ at them. A failed ASSERT returns from this helper
    // only, so the calling test records the failure but carries on.
    void Use(std::string_view bytes)
    {
        path_ = folder_.Write("Sleevescribe.ini", bytes);
        ASSERT_TRUE(settings_.SetPath(path_));
    }

    TempFolder folder_;
    fs::path path_;
    CSettingsFile settings_;
};

TEST(SettingsFileStateTest, NewAccessorHasNoPathAndTheUnusedSection)
{
    const CSettingsFile settings;
    EXPECT_FALSE(settings.exists);
    EXPECT_TRUE(settings.path.empty());
    EXPECT_EQ(settings.section, "_");
}

// The path is stored even when the result is false, so a caller can still see which file was
// looked for. The last check makes sure that looking for a file does not create it.
TEST_F(SettingsFileTest, SetPathTestsExistenceAndKeepsThePathEitherWay)
{
    const fs::path missing = folder_.Path() / "missing.ini";
    EXPECT_FALSE(settings_.SetPath(missing));
    EXPECT_FALSE(settings_.exists);
    EXPECT_EQ(settings_.path, missing);

    const fs::path present = folder_.Write("Sleevescribe.ini", "");
    EXPECT_TRUE(settings_.SetPath(present));
    EXPECT_TRUE(settings_.exists);
    EXPECT_EQ(settings_.path, present);
    EXPECT_FALSE(fs::exists(missing));
}

// One read from the fixture: value is what ReadKey must return for key in section. An empty value
// stands for an empty entry as well as for a missing one, since ReadKey does not tell them apart.
struct KeyCase
{
    const char* name;
    std::string section;
    std::string key;
    std::string value;
};

class ReadKeyTest : public testing::TestWithParam<KeyCase>
{};

TEST_P(ReadKeyTest, ReadsTheHandEditedFile)
{
    const KeyCase& c = GetParam();
    CSettingsFile settings;
    // The fixture is used in place and not copied, so this test must only read. The tests that
    // write work on a copy.
    ASSERT_TRUE(settings.SetPath(fs::path(SLEEVESCRIBE_TEST_DATA) / "settings/Sleevescribe.ini"));
    settings.SetSection(c.section);
    EXPECT_EQ(settings.ReadKey(c.key), c.value);
}

// A commented-out key, a key of another section and a missing section all read as the empty
// string. Windows-1251 bytes come back unconverted, blanks survive inside quotes, and names match
// in either case: ANN_SMITH in personnel finds Ann_Smith in Personnel.
INSTANTIATE_TEST_SUITE_P(
    Fixture, ReadKeyTest,
    testing::Values(
        KeyCase{"Template", "XXBB", "TitleBeg", "[size=5][b]"},
        KeyCase{"BlanksAroundEquals", "UCOZ", "TitleBeg", "[center][size=4]"},
        KeyCase{"QuotedBlanksKept", "UCOZ", "ReviewBeg", " [quote]"},
        KeyCase{"Windows1251Bytes", "UCOZ", "PersonnelWord", "\xD1\xEE\xF1\xF2\xE0\xE2:"},
        KeyCase{"EmptyValue", "XXBB", "PersonnelWord", ""},
        KeyCase{"MissingKey", "XXBB", "ReviewBeg", ""},
        KeyCase{"KeyOfAnotherSection", "Personnel", "TitleBeg", ""},
        KeyCase{"CommentedKey", "Personnel", "Smith", ""},
        KeyCase{"MissingSection", "Nope", "TitleBeg", ""},
        KeyCase{"InitialSection", "_", "TitleBeg", ""},
        KeyCase{"CaseOfNames", "personnel", "ANN_SMITH", "http://example.org/bio/ann-smith"}),
    CaseName());

TEST_F(SettingsFileTest, ReadKeyCutsAValueTo99Bytes)
{
    // The letter changes exactly at the limit: of 150 bytes the first 99 are 'a', so a cut one
    // byte too late would show a 'b' and one too early would lose an 'a'.
    const std::string value = std::string(99, 'a') + std::string(51, 'b');
    Use("[UCOZ]\r\nTitleBeg=" + value + "\r\n");
    settings_.SetSection("UCOZ");
    EXPECT_EQ(settings_.ReadKey("TitleBeg"), value.substr(0, 99));
}

// The accessor is not located again between the reads, so a copy cached by SetPath or by the first
// ReadKey would fail here. Once the file is gone, reads give empty results.
TEST_F(SettingsFileTest, EveryReadSeesTheFileAsItIsNow)
{
    Use("[XXBB]\r\nTitleBeg=old\r\n");
    settings_.SetSection("XXBB");
    EXPECT_EQ(settings_.ReadKey("TitleBeg"), "old");
    WriteBytes(path_, "[XXBB]\r\nTitleBeg=edited by hand\r\n");
    EXPECT_EQ(settings_.ReadKey("TitleBeg"), "edited by hand");
    fs::remove(path_);
    EXPECT_EQ(settings_.ReadKey("TitleBeg"), "");
    EXPECT_TRUE(settings_.ListKeys("XXBB").empty());
}

// SetPath only asks whether something exists at the path, so a directory passes. The failure to
// read it then shows as a file without keys or sections.
TEST_F(SettingsFileTest, AFileThatCannotBeReadCountsAsFoundAndReadsEmpty)
{
    const fs::path directory = folder_.Path() / "Sleevescribe.ini";
    fs::create_directory(directory);
    ASSERT_TRUE(settings_.SetPath(directory));
    settings_.SetSection("XXBB");
    EXPECT_EQ(settings_.ReadKey("TitleBeg"), "");
    EXPECT_TRUE(settings_.ListKeys("XXBB").empty());
    EXPECT_TRUE(settings_.ReadSection("XXBB", 99).empty());
    EXPECT_FALSE(settings_.HasSection("XXBB"));
}

TEST_F(SettingsFileTest, AnUnreadableFileReadsEmpty)
{
    // Permission bits do not stop root, so the read below would succeed and the test would fail
    // for no fault of the accessor.
    if (RunningAsRoot()) {
        GTEST_SKIP() << "root reads any file";
    }
    Use("[XXBB]\r\nTitleBeg=x\r\n");
    // Finding the file needs rights on its folder only, so SetPath still returns true although the
    // contents can't be read.
    fs::permissions(path_, fs::perms::none);
    settings_.SetSection("XXBB");
    EXPECT_TRUE(settings_.SetPath(path_));
    EXPECT_EQ(settings_.ReadKey("TitleBeg"), "");
    EXPECT_TRUE(settings_.ListKeys("XXBB").empty());
}

// An editor may save the file with a UTF-8 byte order mark in front; the first section is still
// found, and a write keeps the mark where it was.
TEST_F(SettingsFileTest, AByteOrderMarkIsReadPastAndKept)
{
    Use("\xEF\xBB\xBF[Personnel]\r\nAnn=U1\r\n");
    settings_.SetSection("Personnel");
    EXPECT_EQ(settings_.ReadKey("Ann"), "U1");
    EXPECT_TRUE(settings_.HasSection("Personnel"));
    EXPECT_EQ(settings_.ListKeys("Personnel"), std::vector<std::string>{"Ann"});
    ASSERT_TRUE(settings_.WriteKey("Bob", "U2")) << settings_.WriteError();
    EXPECT_EQ(ReadBytes(path_), "\xEF\xBB\xBF[Personnel]\r\nAnn=U1\r\nBob=U2\r\n");
}

// What cannot be a settings file is refused with a message when the file is located, and reads
// and writes of it end at once instead of waiting on a FIFO or reading a device without end.
TEST_F(SettingsFileTest, AFifoADeviceOrAHugeFileIsRefused)
{
    // Each file gets its own folder because all three must carry the one name that
    // LocateSettingsFile looks for.
    const fs::path fifo = folder_.Path() / "fifo" / "Sleevescribe.ini";
    fs::create_directory(fifo.parent_path());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = folder_.Path() / "huge" / "Sleevescribe.ini";
    fs::create_directory(huge.parent_path());
    WriteBytes(huge, "[Personnel]\r\n");
    // One megabyte over the 256 MB limit. The size is set without writing data, so on file systems
    // with sparse files it takes almost no space.
    fs::resize_file(huge, std::uintmax_t{257} * 1024 * 1024);
    const fs::path device = folder_.Path() / "device";
    fs::create_directory(device);
    fs::create_symlink("/dev/zero", device / "Sleevescribe.ini");

    const std::vector<std::pair<fs::path, std::string>> refused{
        {fifo.parent_path(), "Not a regular file"},
        {device, "Not a regular file"},
        {huge.parent_path(), "Larger than 256 MB"}};
    for (const auto& [folder, reason] : refused) {
        SCOPED_TRACE(folder.string());
        RecordedMessages messages;
        CSettingsFile settings;
        EXPECT_FALSE(LocateSettingsFile(settings, folder, messages));
        EXPECT_EQ(messages.shown,
                  std::vector<std::string>{"The File Sleevescribe.ini can't be read: " + reason});
        // The refused path stays set, so these calls run against the same file: the read gives an
        // empty value, and the write fails with the reason the message gave.
        settings.SetSection("Personnel");
        EXPECT_EQ(settings.ReadKey("Ann"), "");
        EXPECT_FALSE(settings.WriteKey("Ann", "U1"));
        EXPECT_EQ(settings.WriteError(), reason);
    }
    // The size is unchanged, so the refused write neither truncated nor replaced the file.
    EXPECT_EQ(fs::file_size(huge), std::uintmax_t{257} * 1024 * 1024);
}

TEST_F(SettingsFileTest, ListKeysNamesItsSectionAndLeavesTheCurrentOne)
{
    Use(ReadTestData("settings/Sleevescribe.ini"));
    settings_.SetSection("UCOZ");
    // The section is passed by name and the current one, UCOZ, stays selected, which the ReadKey
    // below confirms. Keys come back with the spelling and raw bytes they have in the file.
    EXPECT_EQ(settings_.ListKeys("Personnel"),
              (std::vector<std::string>{"Ann_Smith", "Miles_Davis",
                                        "\xCE\xF0\xEA\xE5\xF1\xF2\xF0_\xD0\xE0\xE4\xE8\xEE",
                                        "Empty_Link"}));
    EXPECT_EQ(settings_.section, "UCOZ");
    EXPECT_EQ(settings_.ReadKey("TitleEnd"), "[/size][/center]");
    EXPECT_TRUE(settings_.ListKeys("Notes").size() == 1);
    EXPECT_TRUE(settings_.ListKeys("Missing").empty());
}

// The names have 15 to 18 bytes each and 34,890 in total, more than a fixed buffer of 32 KB would
// hold. Comparing the vectors also pins the file's order.
TEST_F(SettingsFileTest, ListKeysHasNoSizeLimit)
{
    std::string ini = "[Personnel]\r\n";
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i) {
        names.push_back("Artist_Number_" + std::to_string(i));
        ini += names.back() + "=u\r\n";
    }
    Use(ini);
    EXPECT_EQ(settings_.ListKeys("Personnel"), names);
}

TEST_F(SettingsFileTest, ReadSectionGivesWhatReadKeyGivesCutToTheLength)
{
    // 19 bytes of prefix and 281 of filler make 300, so both lengths used below, 255 and 99, cut
    // it.
    const std::string longUrl = "http://example.org/" + std::string(281, 'u');
    Use("[Personnel]\r\nAnn=" + longUrl + "\r\nBob=\"  b  \"\r\nann=second\r\n[Next]\r\nX=1");
    const std::vector<IniEntry> whole = settings_.ReadSection("personnel", 255);
    // The third entry repeats the first key in another case. ReadKey finds the first match, so
    // ReadSection lists the duplicate under its own spelling but with the first one's value, not
    // "second".
    EXPECT_EQ(whole, (std::vector<IniEntry>{{"Ann", longUrl.substr(0, 255)},
                                            {"Bob", "  b  "},
                                            {"ann", longUrl.substr(0, 255)}}));
    // 99 is the length at which ReadKey cuts, so with it the two ways of reading must agree on
    // each entry.
    const std::vector<IniEntry> cut = settings_.ReadSection("Personnel", 99);
    settings_.SetSection("Personnel");
    ASSERT_EQ(cut.size(), 3U);
    for (const IniEntry& entry : cut) {
        EXPECT_EQ(entry.value, settings_.ReadKey(entry.key));
    }
    EXPECT_TRUE(settings_.HasSection("NEXT"));
    EXPECT_FALSE(settings_.HasSection("X"));
}

TEST_F(SettingsFileTest, ReadKeysGivesWhatReadKeyGivesForEachKey)
{
    const std::string longValue(150, 'v');
    // The same key stands in another section, twice in [XXBB] in different case, and [XXBB] itself
    // appears twice. The first [XXBB] and the first match in it count: TitleBeg is the long value,
    // neither "p" nor "second", and CoverBeg in the repeated section is not found.
    Use("[Personnel]\r\nTitleBeg=p\r\n[XXBB]\r\ntitlebeg=" + longValue +
        "\r\nTitleEnd= \"  e  \" \r\nTITLEBEG=second\r\n[XXBB]\r\nCoverBeg=hidden\r\n");
    settings_.SetSection("xxbb");
    // Answers come in the order asked, not in file order, and a key asked for twice is answered
    // twice. The empty key matches nothing.
    const std::vector<std::string_view> keys = {"TitleEnd", "CoverBeg", "TitleBeg", "", "TitleEnd"};
    const std::vector<std::string> values = settings_.ReadKeys(keys);
    EXPECT_EQ(values,
              (std::vector<std::string>{"  e  ", "", longValue.substr(0, 99), "", "  e  "}));
    for (std::size_t k = 0; k < keys.size(); ++k) {
        EXPECT_EQ(values[k], settings_.ReadKey(keys[k])) << keys[k];
    }

    // Even without a file there is one empty string per key, so callers may index the result by
    // the key's position.
    settings_.SetPath(folder_.Path() / "missing.ini");
    EXPECT_EQ(settings_.ReadKeys(keys), std::vector<std::string>(keys.size()));
}

struct WriteCase
{
    const char* name;
    std::string section;
    std::string key;
    std::string value;
    const char* expected; // a file of the test data
};

class WriteKeyGoldenTest : public testing::TestWithParam<WriteCase>
{};

// The whole file is compared byte for byte with the expected one, so a change to any other line,
// comment or line end fails.
TEST_P(WriteKeyGoldenTest, ChangesOnlyTheOneLine)
{
    const WriteCase& c = GetParam();
    const TempFolder folder;
    CSettingsFile settings;
    ASSERT_TRUE(settings.SetPath(
        folder.Write("Sleevescribe.ini", ReadTestData("settings/Sleevescribe.ini"))));
    settings.SetSection(c.section);
    ASSERT_TRUE(settings.WriteKey(c.key, c.value)) << settings.WriteError();
    EXPECT_EQ(settings.WriteError(), "");
    EXPECT_EQ(ReadBytes(settings.path), ReadTestData("settings/" + std::string(c.expected)));
    EXPECT_EQ(settings.ReadKey(c.key), c.value);
    // A temporary file left behind by the write would appear as a second name.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Sleevescribe.ini"});
}

// The second key differs from the fixture's Miles_Davis only in case, so it has to change that
// entry instead of adding another.
INSTANTIATE_TEST_SUITE_P(Fixture, WriteKeyGoldenTest,
                         testing::Values(WriteCase{"NewReference", "Personnel", "New_Artist",
                                                   "http://example.org/bio/new-artist",
                                                   "Sleevescribe.new-reference.ini"},
                                         WriteCase{"ChangedReference", "Personnel", "miles_davis",
                                                   "https://example.net/miles",
                                                   "Sleevescribe.changed-reference.ini"}),
                         CaseName());

TEST_F(SettingsFileTest, WriteKeyCreatesAMissingSectionAndKeepsTheWholeUrl)
{
    // The last line has no line end, so the write must add one before the new section header, or
    // the header would become part of TitleBeg's value.
    Use("; no references yet\r\n[XXBB]\r\nTitleBeg=[b]");
    // 19 + 236 = 255 bytes. ReadKey would cut this to 99, so the value is read back through
    // ReadSection with a length of 255.
    const std::string url = "http://example.org/" + std::string(236, 'u');
    settings_.SetSection("Personnel");
    ASSERT_TRUE(settings_.WriteKey("Ann_Smith", url));
    EXPECT_EQ(ReadBytes(path_),
              "; no references yet\r\n[XXBB]\r\nTitleBeg=[b]\r\n[Personnel]\r\nAnn_Smith=" + url +
                  "\r\n");
    EXPECT_EQ(settings_.ReadSection("Personnel", 255), (std::vector<IniEntry>{{"Ann_Smith", url}}));
}

// The new value is compared with the parsed one: key ann with U1 equals the line Ann = "U1", so
// its blanks, quotes and spelling stay as they are.
TEST_F(SettingsFileTest, WriteKeyOfTheValueAlreadyThereRewritesNothing)
{
    Use("[Personnel]\r\nAnn = \"U1\"\r\n");
    // A write to a read-only file is refused, as the ReadOnlyFile case below shows, so success
    // here means none was tried. The inode would also change if a new file took this one's place.
    fs::permissions(path_, fs::perms(0444));
    const auto inode = [this] {
        struct stat status
        {};
        EXPECT_EQ(::stat(path_.c_str(), &status), 0);
        return status.st_ino;
    };
    const auto before = inode();
    settings_.SetSection("Personnel");
    EXPECT_TRUE(settings_.WriteKey("ann", "U1"));
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(ReadBytes(path_), "[Personnel]\r\nAnn = \"U1\"\r\n");
}

TEST_F(SettingsFileTest, WriteKeyCreatesNoMissingFile)
{
    settings_.SetPath(folder_.Path() / "Sleevescribe.ini");
    settings_.SetSection("Personnel");
    EXPECT_FALSE(settings_.WriteKey("Ann", "U1"));
    EXPECT_EQ(settings_.WriteError(), "No such file or directory");
    EXPECT_TRUE(folder_.Names().empty());
}

// Each pair would read back as something else: blanks around a key are trimmed, '=' ends the key
// early, '[' starts a section, ';' starts a comment, and a line break in a value could begin a new
// section. The message wording is left open; there just has to be one.
TEST_F(SettingsFileTest, WriteKeyRefusesWhatTheFileCouldNotHold)
{
    const std::string before = "[Personnel]\r\nAnn=U1\r\n";
    Use(before);
    const std::vector<std::pair<std::string, std::string>> refused{
        {"", "U"},     {" Ann", "U"},   {"Ann\t", "U"},         {"A=B", "U"},   {"[Evil]", "U"},
        {";Ann", "U"}, {"A\r\nB", "U"}, {"Ann", "U\r\n[Evil]"}, {"Ann", "U\rx"}};
    settings_.SetSection("Personnel");
    for (const auto& [key, value] : refused) {
        SCOPED_TRACE(testing::PrintToString(key) + "=" + testing::PrintToString(value));
        EXPECT_FALSE(settings_.WriteKey(key, value));
        EXPECT_FALSE(settings_.WriteError().empty());
    }
    // The ']' would end the section name early in its header line.
    settings_.SetSection("Per]sonnel");
    EXPECT_FALSE(settings_.WriteKey("Ann", "U"));
    EXPECT_EQ(ReadBytes(path_), before);
}

// The callback gets the file's current bytes to change in place and a string for its reason.
// Returning false drops the changed bytes, even "half-edited", and makes that reason the
// WriteError.
TEST_F(SettingsFileTest, EditAppliesTheEditToTheCurrentBytesOrKeepsTheFileOnRefusal)
{
    const std::string before = "[Personnel]\r\nAnn=U1\r\n";
    Use(before);
    std::string seen;
    EXPECT_FALSE(settings_.Edit([&](std::string& bytes, std::string& error) {
        seen = bytes;
        bytes = "half-edited";
        error = "The reference is already there";
        return false;
    }));
    EXPECT_EQ(seen, before);
    EXPECT_EQ(settings_.WriteError(), "The reference is already there");
    EXPECT_EQ(ReadBytes(path_), before);

    EXPECT_TRUE(settings_.Edit([](std::string& bytes, std::string& /*error*/) {
        bytes += "Bob=U2\r\n";
        return true;
    }));
    // A successful edit clears the error left by the refused one.
    EXPECT_EQ(settings_.WriteError(), "");
    EXPECT_EQ(ReadBytes(path_), before + "Bob=U2\r\n");
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"Sleevescribe.ini"});
}

TEST_F(SettingsFileTest, EditThatChangesNothingWritesNothing)
{
    Use("[Personnel]\r\nAnn=U1\r\n");
    // The read-only mode would turn a needless write into an error, so the true result shows that
    // unchanged bytes are not written back.
    fs::permissions(path_, fs::perms(0444));
    EXPECT_TRUE(
        settings_.Edit([](std::string& /*bytes*/, std::string& /*error*/) { return true; }));
    EXPECT_EQ(settings_.WriteError(), "");
}

// A settings file that cannot be replaced. `prepare` makes it in the folder and returns its path.
struct WriteFailureCase
{
    const char* name;
    // A function and not a path, because the temporary folder exists only once the test body runs.
    std::function<fs::path(const TempFolder&)> prepare;
    std::string reason;
    // Set where only the folder's permission bits block the write, which root passes; the case is
    // then skipped. ReadOnlyFile leaves it false, so that write must be refused for root too.
    bool rootWritesIt = false;
};

class WriteKeyFailureTest : public testing::TestWithParam<WriteFailureCase>
{};

TEST_P(WriteKeyFailureTest, ReturnsFalseAndLeavesTheFileAsItWas)
{
    const WriteFailureCase& c = GetParam();
    if (c.rootWritesIt && RunningAsRoot()) {
        GTEST_SKIP() << "root may write here";
    }
    const TempFolder folder;
    const fs::path path = c.prepare(folder);
    const std::string before = ReadBytes(path);
    const std::vector<std::string> names = folder.Names();
    CSettingsFile settings;
    ASSERT_TRUE(settings.SetPath(path));
    settings.SetSection("Personnel");

    const fs::path parent = path.parent_path();
    // True only when prepare put the file in a subfolder. With mode 0555 no file can be created or
    // renamed there, while the file itself stays writable.
    const bool lockParent = parent != folder.Path();
    if (lockParent) {
        fs::permissions(parent, fs::perms(0555));
    }
    // EXPECT and not ASSERT, because a failure must still reach the lines that unlock the folder.
    // While it is locked, the file inside can't be deleted by an ordinary user.
    EXPECT_FALSE(settings.WriteKey("New_Artist", "http://example.org/new"));
    if (lockParent) {
        fs::permissions(parent, fs::perms(0755));
    }

    EXPECT_EQ(settings.WriteError(), c.reason);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(folder.Names(), names);
}

const std::string kPersonnel = "[Personnel]\r\nAnn_Smith=http://example.org/ann\r\n";

INSTANTIATE_TEST_SUITE_P(
    Places, WriteKeyFailureTest,
    testing::Values(WriteFailureCase{"ReadOnlyFile",
                                     [](const TempFolder& folder) {
                                         fs::path path =
                                             folder.Write("Sleevescribe.ini", kPersonnel);
                                         // The mode changes after the bytes are written, since the
                                         // file has to be filled while it is still writable.
                                         fs::permissions(path, fs::perms(0444));
                                         return path;
                                     },
                                     "Permission denied"},
                    WriteFailureCase{"ReadOnlyFolder",
                                     [](const TempFolder& folder) {
                                         fs::create_directory(folder.Path() / "locked");
                                         return folder.Write("locked/Sleevescribe.ini", kPersonnel);
                                     },
                                     "Permission denied", true}),
    CaseName());

TEST_F(SettingsFileTest, WriteKeyToADirectoryFails)
{
    fs::create_directory(folder_.Path() / "Sleevescribe.ini");
    ASSERT_TRUE(settings_.SetPath(folder_.Path() / "Sleevescribe.ini"));
    settings_.SetSection("Personnel");
    EXPECT_FALSE(settings_.WriteKey("Ann", "U1"));
    EXPECT_EQ(settings_.WriteError(), "Is a directory");
    // Nothing, such as a temporary file, may have been put inside the directory by the failed
    // write.
    EXPECT_TRUE(fs::is_empty(folder_.Path() / "Sleevescribe.ini"));
}

// Restores the working directory that a test changes.
class WorkingDirectoryTest : public testing::Test
{
protected:
    // The destructor body runs before the members are destroyed, so the process has left folder_
    // by the time that object goes away.
    ~WorkingDirectoryTest() override { fs::current_path(saved_); }

    fs::path saved_ = fs::current_path();
    TempFolder folder_;
};

TEST_F(WorkingDirectoryTest, ProgramDirectoryEndsInOneSeparator)
{
    fs::current_path(folder_.Path());
    // Compared with current_path() and not with folder_.Path(), because the system reports the
    // working directory with symbolic links resolved and the two texts may differ.
    EXPECT_EQ(GetProgramDirectory().native(), fs::current_path().native() + "/");
    fs::current_path("/");
    // The root already ends in a separator, so adding one unconditionally would give "//".
    EXPECT_EQ(GetProgramDirectory().native(), "/");
}

TEST_F(WorkingDirectoryTest, LocatingLooksInTheProgramDirectoryNotTheWorkingOne)
{
    fs::current_path(folder_.Path());
    // Taken while the working directory is still the folder. The later change to "/" must not
    // affect where LocateSettingsFile looks.
    const fs::path programDirectory = GetProgramDirectory();
    WriteBytes(folder_.Path() / "Sleevescribe.ini", "[XXBB]\r\n");
    fs::current_path("/");

    CSettingsFile settings;
    RecordedMessages messages;
    EXPECT_TRUE(LocateSettingsFile(settings, programDirectory, messages));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(settings.path.native(), programDirectory.native() + "Sleevescribe.ini");
    EXPECT_TRUE(settings.HasSection("XXBB"));
}

TEST_F(WorkingDirectoryTest, AMissingFileIsReportedOnceAndNotCreated)
{
    CSettingsFile settings;
    RecordedMessages messages;
    // Appending an empty name adds a trailing separator, the form GetProgramDirectory returns.
    const fs::path programDirectory = folder_.Path() / "";
    EXPECT_FALSE(LocateSettingsFile(settings, programDirectory, messages));
    EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kNotFound)});
    EXPECT_FALSE(settings.exists);
    EXPECT_EQ(settings.path, folder_.Path() / "Sleevescribe.ini");
    EXPECT_TRUE(folder_.Names().empty());
}

} // namespace
