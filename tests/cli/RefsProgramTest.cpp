/*
 * Drives the refs program from outside, as a child process, and judges it by exit code, both
 * output streams, the bytes of the settings file and the number of renames. SetUp writes kSettings
 * into the fixture's temporary folder; Run puts --settings before the arguments, preloads a
 * library that logs renames and turns the log into a count of commits. Two tables cover single
 * changes and refusals, and the tests after them import and export. Expected files are joined from
 * kHead, the reference lines and kTail, so a change outside the references fails too.
 */
#include "support/CaseName.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <QProcessEnvironment>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Runs the built sleevescribe-refs as a user would and compares the whole settings file after.

namespace {

namespace fs = std::filesystem;

// A run of sleevescribe-refs, with the commits it made.
struct RefsRun : ProgramRun
{
    int commits = 0;
};

// The Personnel section between the two site sections, CR LF, as users keep it; Анна Петрова.
const std::string kHead = "[XXBB]\r\nTitleBeg=[b]\r\n\r\n[Personnel]\r\n";
// Windows-1251 bytes with underscores for the blanks in names, as the file stores them; arguments
// and output give the same name in UTF-8. The comment line between the keys shows whether a change
// leaves it in place.
const std::string kRefs = "Ann_Smith=http://a\r\n; kept\r\nZoe=http://z\r\n"
                          "\xC0\xED\xED\xE0_\xCF\xE5\xF2\xF0\xEE\xE2\xE0=http://anna\r\n";
// Starts with an empty line, so a new key has to go above that line, straight after the last key.
const std::string kTail = "\r\n[UCOZ]\r\nTitleBeg=[size=4]\r\n";
// Must stay below the three parts: strings at namespace scope are built in the order of their
// definitions.
const std::string kSettings = kHead + kRefs + kTail;

class RefsProgramTest : public testing::Test
{
protected:
    fs::path Settings() const { return folder_.Path() / "Sleevescribe.ini"; }

    RefsRun Run(const std::vector<std::string>& arguments, const std::string& input = {}) const
    {
        std::vector<std::string> command{"--settings", Settings().string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const fs::path log = folder_.Path() / "renames.log";
        // A test may call Run more than once; without this the log of the run before could be
        // counted again.
        fs::remove(log);
        ProgramSetup setup;
        // The dynamic loader loads the counter ahead of the program's other libraries, and the
        // second variable tells it where to log. No log after the run counts as no commit.
        setup.environment.insert(QStringLiteral("LD_PRELOAD"),
                                 QString::fromUtf8(SLEEVESCRIBE_RENAME_COUNTER));
        setup.environment.insert(QStringLiteral("SLEEVESCRIBE_RENAME_LOG"),
                                 QString::fromStdString(log.string()));
        // The sanitizer build wants its runtime first; the counter only adds a function.
        setup.environment.insert(QStringLiteral("ASAN_OPTIONS"),
                                 setup.environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                     QStringLiteral(":verify_asan_link_order=0"));
        setup.workingDirectory = folder_.Path();
        setup.input = input;
        setup.timeout = std::chrono::minutes(2);
        // The braces fill the ProgramRun base, and commits keeps its default of 0.
        RefsRun run{RunProgram(SLEEVESCRIBE_REFS_PROGRAM, command, setup)};
        if (fs::exists(log)) {
            const std::string renames = ReadBytes(log);
            run.commits = static_cast<int>(std::count(renames.begin(), renames.end(), '\n'));
        }
        return run;
    }

    void SetUp() override { WriteBytes(Settings(), kSettings); }

    TempFolder folder_;
};

TEST_F(RefsProgramTest, ListsAndExportsWhatTheFormsListHolds)
{
    const RefsRun list = Run({"list"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    // Names come out in UTF-8 with blanks for underscores. The list parts name and URL with a tab
    // and ends lines with LF; the export is CSV with CR LF.
    EXPECT_EQ(list.out, "Ann Smith\thttp://a\nZoe\thttp://z\n"
                        "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0 "
                        "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB0\thttp://anna\n");
    const RefsRun exported = Run({"export"});
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out,
              "Ann Smith,http://a\r\nZoe,http://z\r\n"
              "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0 "
              "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB0,http://anna\r\n");
    EXPECT_EQ(list.commits + exported.commits, 0);
    EXPECT_EQ(ReadBytes(Settings()), kSettings);
}

struct ChangeCase
{
    const char* name;
    std::vector<std::string> arguments;
    std::string refs; // the Personnel lines after
};

// RefsProgramTest also serves plain TEST_F tests, so it takes no parameter itself;
// WithParamInterface adds one here.
class RefsChangeTest : public RefsProgramTest, public testing::WithParamInterface<ChangeCase>
{};

TEST_P(RefsChangeTest, ChangesOnlyTheLinesItMustInOneCommit)
{
    const RefsRun run = Run(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // A rename of an artist done as a removal and then an addition, with a commit for both, would
    // fail here.
    EXPECT_EQ(run.commits, 1);
    EXPECT_EQ(ReadBytes(Settings()), kHead + GetParam().refs + kTail);
}

// Blanks round a name or URL are dropped and inner ones become underscores: "  Paul Motian " is
// stored as Paul_Motian. Names match without regard to case, and set keeps the stored spelling, so
// "ann smith" changes the URL of Ann_Smith. A rename that changes case alone finds its own entry
// and must not be refused as a known name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefsChangeTest,
    testing::Values(
        ChangeCase{"AddAfterTheLastKey",
                   {"add", "  Paul Motian ", " http://pm "},
                   kRefs + "Paul_Motian=http://pm\r\n"},
        ChangeCase{"SetReplacesInPlace",
                   {"set", "ann smith", "http://new"},
                   "Ann_Smith=http://new\r\n; kept\r\nZoe=http://z\r\n"
                   "\xC0\xED\xED\xE0_\xCF\xE5\xF2\xF0\xEE\xE2\xE0=http://anna\r\n"},
        ChangeCase{"SetAddsANewName", {"set", "Bob", "http://b"}, kRefs + "Bob=http://b\r\n"},
        ChangeCase{"RemoveTakesItsLine",
                   {"remove", "ZOE"},
                   "Ann_Smith=http://a\r\n; kept\r\n"
                   "\xC0\xED\xED\xE0_\xCF\xE5\xF2\xF0\xEE\xE2\xE0=http://anna\r\n"},
        ChangeCase{"RemoveByCyrillicName",
                   {"remove", "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0 "
                              "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB0"},
                   "Ann_Smith=http://a\r\n; kept\r\nZoe=http://z\r\n"},
        ChangeCase{"RenameKeepsPlaceAndUrl",
                   {"rename", "Ann Smith", "Ann Smyth"},
                   "Ann_Smyth=http://a\r\n; kept\r\nZoe=http://z\r\n"
                   "\xC0\xED\xED\xE0_\xCF\xE5\xF2\xF0\xEE\xE2\xE0=http://anna\r\n"},
        ChangeCase{"RenameOfCaseOnly",
                   {"rename", "zoe", "ZOE"},
                   "Ann_Smith=http://a\r\n; kept\r\nZOE=http://z\r\n"
                   "\xC0\xED\xED\xE0_\xCF\xE5\xF2\xF0\xEE\xE2\xE0=http://anna\r\n"}),
    CaseName());

struct RefusalCase
{
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    std::string err;
};

class RefsRefusalTest : public RefsProgramTest, public testing::WithParamInterface<RefusalCase>
{};

TEST_P(RefsRefusalTest, ExplainsAndLeavesTheFile)
{
    const RefsRun run = Run(GetParam().arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.out, "");
    // Comparing bytes is not enough: replacing the file with an identical copy would pass that
    // check but still count as a commit.
    EXPECT_EQ(run.commits, 0);
    EXPECT_EQ(ReadBytes(Settings()), kSettings);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefsRefusalTest,
    testing::Values(
        RefusalCase{"KnownName",
                    {"add", "ANN SMITH", "http://x"},
                    1,
                    "sleevescribe-refs: Artist ANN SMITH exist!\n"},
        RefusalCase{"NameWithEquals",
                    {"add", "AC=DC", "http://x"},
                    1,
                    "sleevescribe-refs: Artist AC=DC can't be stored in Sleevescribe.ini: '=' "
                    "(character 3) would end the name there.\n"},
        RefusalCase{"NameShownAsTyped",
                    {"add", "Bj\xC3\xB6rk", "http://x"},
                    1,
                    "sleevescribe-refs: Artist Bj\xC3\xB6rk can't be stored in "
                    "Sleevescribe.ini: character 3 has no Windows-1251 form.\n"},
        RefusalCase{"EmptyName",
                    {"set", "  ", "http://x"},
                    1,
                    "sleevescribe-refs: Field 'Artistname' is empty\n"},
        RefusalCase{
            "EmptyUrl", {"add", "Bob", " \t "}, 1, "sleevescribe-refs: Field 'URL' is empty\n"},
        RefusalCase{"LongUrl",
                    {"add", "Bob", "http://" + std::string(249, 'u')},
                    1,
                    "sleevescribe-refs: The URL is longer than 255 characters\n"},
        RefusalCase{"RemoveUnknown",
                    {"remove", "Bob"},
                    1,
                    "sleevescribe-refs: Artist Bob is not in Sleevescribe.ini!\n"},
        RefusalCase{"RenameUnknown",
                    {"rename", "Bob", "Rob"},
                    1,
                    "sleevescribe-refs: Artist Bob is not in Sleevescribe.ini!\n"},
        RefusalCase{"RenameOntoKnown",
                    {"rename", "Zoe", "ann smith"},
                    1,
                    "sleevescribe-refs: Artist ann smith exist!\n"},
        RefusalCase{"Usage",
                    {"add", "Bob"},
                    2,
                    "sleevescribe-refs: usage: sleevescribe-refs add NAME URL\n"
                    "Run 'sleevescribe-refs --help' for the commands.\n"}),
    CaseName());

TEST_F(RefsProgramTest, WithoutTheSettingsFileSaysSo)
{
    fs::remove(Settings());
    const RefsRun run = Run({"add", "Bob", "http://b"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "sleevescribe-refs: The File Sleevescribe.ini not found!\n");
    // A missing settings file is reported, not created by add.
    EXPECT_FALSE(fs::exists(Settings()));
}

TEST_F(RefsProgramTest, ImportsNewNamesInOrderAndKeepsKnownOnes)
{
    // The byte-order mark must not become part of the first name, and doubled quotes inside a
    // quoted field stand for one. The last row repeats the first name in another case: the earlier
    // URL wins, and the row counts as kept along with zoe, which makes 2.
    const std::string csv = "\xEF\xBB\xBF"
                            "New One,http://1\r\n"
                            "\"Quoted, Name\",\"http://2?a=\"\"b\"\"\"\r\n"
                            "zoe,http://zz\r\n"
                            "new one,http://again\r\n";
    const RefsRun run = Run({"import", "-"}, csv);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "added 2, replaced 0, skipped 2 (known names kept: 2, already as given: 0, "
                       "bad rows: 0)\n");
    EXPECT_EQ(run.commits, 1);
    EXPECT_EQ(ReadBytes(Settings()),
              kHead + kRefs + "New_One=http://1\r\nQuoted,_Name=http://2?a=\"b\"\r\n" + kTail);
}

TEST_F(RefsProgramTest, ImportWithReplaceTakesTheUrlsOfKnownNames)
{
    // One row for each outcome: Zoe gets a new URL and keeps its place, Ann Smith already has the
    // URL given, and Bob is new and goes after the last key.
    folder_.Write("refs.tsv", "Zoe\thttp://zz\nAnn Smith\thttp://a\nBob\thttp://b\n");
    const RefsRun run = Run({"import", "--replace", (folder_.Path() / "refs.tsv").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "added 1, replaced 1, skipped 1 (known names kept: 0, already as given: 1, "
                       "bad rows: 0)\n");
    EXPECT_EQ(ReadBytes(Settings()),
              kHead +
                  "Ann_Smith=http://a\r\n; kept\r\nZoe=http://zz\r\n"
                  "\xC0\xED\xED\xE0_\xCF\xE5\xF2\xF0\xEE\xE2\xE0=http://anna\r\n"
                  "Bob=http://b\r\n" +
                  kTail);
}

// The file to import may be a regular file, one another program holds open for writing (no
// lease can be had on it, so it is read rather than mapped) or a named pipe that a writer feeds
// (never mapped): each imports the same.
TEST_F(RefsProgramTest, ImportsFromAFileOfAnyKind)
{
    const std::string rows = "Zoe\thttp://zz\nAnn Smith\thttp://a\nBob\thttp://b\n";
    const std::string imported = kHead +
                                 "Ann_Smith=http://a\r\n; kept\r\nZoe=http://zz\r\n"
                                 "\xC0\xED\xED\xE0_\xCF\xE5\xF2\xF0\xEE\xE2\xE0=http://anna\r\n"
                                 "Bob=http://b\r\n" +
                                 kTail;
    enum class Source
    {
        Regular,
        OpenForWriting,
        Pipe
    };
    for (const Source source : {Source::Regular, Source::OpenForWriting, Source::Pipe}) {
        SCOPED_TRACE(static_cast<int>(source));
        // SetUp runs once for the whole test, so the settings are put back here for each kind of
        // file.
        WriteBytes(Settings(), kSettings);
        const fs::path file = folder_.Path() / "refs.tsv";
        // mkfifo fails when the path exists, and the round before has left its file there.
        fs::remove(file);
        int writer = -1;
        // Joins when the round ends. It is declared after `file`, so it is destroyed first and the
        // reference its lambda holds stays valid.
        std::jthread feeder;
        if (source == Source::Pipe) {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            // Opening a pipe for writing blocks until a reader opens it, and the reader is the
            // program started further down, so the writer needs its own thread.
            feeder = std::jthread([&file, &rows] {
                const int pipe = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
                if (pipe >= 0) {
                    // The rows are 46 bytes, few enough for a pipe to take in one write.
                    static_cast<void>(::write(pipe, rows.data(), rows.size()));
                    ::close(pipe);
                }
            });
        } else {
            WriteBytes(file, rows);
        }
        if (source == Source::OpenForWriting) {
            // Opened without O_TRUNC, so the rows just written stay. The descriptor is held until
            // the run is over, and O_CLOEXEC keeps the child from inheriting it.
            writer = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            ASSERT_GE(writer, 0);
        }
        const RefsRun run = Run({"import", "--replace", file.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadBytes(Settings()), imported);
        if (writer >= 0) {
            ::close(writer);
        }
    }
}

TEST_F(RefsProgramTest, ABadRowChangesNothingUnlessSkipped)
{
    const fs::path csv = folder_.Write("refs.csv", "Bob,http://b\r\nAC=DC,http://x\r\n"
                                                   "just a name\r\nRob,http://r\r\n");
    const RefsRun refused = Run({"import", csv.string()});
    EXPECT_EQ(refused.exitCode, 1);
    // Both runs must print these two messages; the summary line below follows them only when the
    // import is refused.
    const std::string named =
        "sleevescribe-refs: " + csv.string() +
        ": line 2: Artist AC=DC can't be stored in Sleevescribe.ini: '=' (character 3) would end "
        "the name there.\n"
        "sleevescribe-refs: " +
        csv.string() + ": line 3: the row has 1 column, not 2 (name and URL)\n";
    EXPECT_EQ(refused.err, named + "sleevescribe-refs: bad rows: 2; nothing imported (--skip-bad "
                                   "leaves them out)\n");
    EXPECT_EQ(refused.commits, 0);
    EXPECT_EQ(ReadBytes(Settings()), kSettings);

    // With --skip-bad the bad rows are still reported, yet the exit code is 0 and the two good
    // rows go in with one commit.
    const RefsRun skipped = Run({"import", "--skip-bad", csv.string()});
    EXPECT_EQ(skipped.exitCode, 0);
    EXPECT_EQ(skipped.err, named);
    EXPECT_EQ(skipped.commits, 1);
    EXPECT_EQ(ReadBytes(Settings()), kHead + kRefs + "Bob=http://b\r\nRob=http://r\r\n" + kTail);
}

TEST_F(RefsProgramTest, AMalformedFileNamesItsLine)
{
    // The line named is the one where the open quote starts. Bob's row before it is well formed
    // but must not be imported either.
    const RefsRun run = Run({"import", "-"}, "Bob,http://b\n\"Rob,http://r\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "sleevescribe-refs: -: line 2: a quoted field has no closing quote; "
                       "nothing imported\n");
    EXPECT_EQ(ReadBytes(Settings()), kSettings);
}

TEST_F(RefsProgramTest, ExportImportedIntoAnEmptySectionGivesTheSameReferences)
{
    const std::string before = Run({"list"}).out;
    const RefsRun exported = Run({"export"});
    // Leaves the section's heading with no keys, so what the second list shows can come only from
    // the import. The lists are compared, not the files, because the comment line is not exported.
    WriteBytes(Settings(), kHead + kTail);
    const RefsRun imported = Run({"import", "-"}, exported.out);
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(Run({"list"}).out, before);
}

TEST_F(RefsProgramTest, ImportsAHundredThousandRowsInOneCommit)
{
    constexpr int kRows = 100000;
    std::string csv;
    std::string lines;
    for (int i = 0; i < kRows; ++i) {
        const std::string number = std::to_string(i);
        csv += "Artist " + number + ",http://example.org/bio/" + number + "\r\n";
        lines += "Artist_" + number + "=http://example.org/bio/" + number + "\r\n";
    }
    const RefsRun run = Run({"import", "-"}, csv);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "added 100000, replaced 0, skipped 0 (known names kept: 0, already as "
                       "given: 0, bad rows: 0)\n");
    EXPECT_EQ(run.commits, 1);
    // EXPECT_TRUE on purpose: on a mismatch EXPECT_EQ would print both texts, a hundred thousand
    // lines each.
    EXPECT_TRUE(ReadBytes(Settings()) == kHead + kRefs + lines + kTail);
    // Also shows that the run leaves no temporary file beside the settings.
    EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"Sleevescribe.ini", "renames.log"}));
}

} // namespace
