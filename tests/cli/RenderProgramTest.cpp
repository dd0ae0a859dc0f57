/*
 * Checks the exit code, both output streams and the files of a program run, mostly byte for byte
 * against golden files. RunRender hands the arguments and a RunSetup to RunProgram, and the tests
 * examine the ProgramRun that comes back. Two parameterized suites run shared test bodies over the
 * sites and over a table of failures; the plain tests after them cover cases that need their own
 * preparation. Files that a test writes go into the fixture's temporary folder, while the worked
 * example and its settings are read from the data tree.
 */
#include "support/CaseName.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

// Runs the built sleevescribe-render as a user would and checks what it leaves behind.

namespace {

namespace fs = std::filesystem;

// Both roots are macros that must be defined when this is compiled. Constants in one source file
// are initialised from top to bottom, so kData has to stay above the paths built from it.
const fs::path kData = SLEEVESCRIBE_TEST_DATA;
const fs::path kExamples = SLEEVESCRIBE_EXAMPLES;
const fs::path kWorkedExample = kData / "cli" / "worked-example.json";
// A folder, not a file: it holds the Sleevescribe.ini that goes with the worked example, and
// serves as the working directory wherever that file should be found without --settings.
const fs::path kWorkedExampleSettings = kData / "cli" / "worked-example";

// The tests fill this by position, as in {Temp(), {}, {}}, so the order of the members matters to
// every call of RunRender.
struct RunSetup
{
    fs::path workingDirectory;
    // Reaches the program as standard input; the test that gives "-" as the release file relies on
    // it.
    std::string input;
    QString outputFile; // standard output goes there instead of into ProgramRun::out
};

ProgramRun RunRender(const std::vector<std::string>& arguments, const RunSetup& setup)
{
    ProgramSetup program;
    program.workingDirectory = setup.workingDirectory;
    program.input = setup.input;
    program.outputFile = setup.outputFile;
    return RunProgram(SLEEVESCRIBE_RENDER_PROGRAM, arguments, program);
}

// Binary mode keeps the CR LF line ends as they are in the file. A file that can't be opened is
// noted as a failure and gives an empty string; ASSERT_TRUE can't be used here because it needs a
// function that returns void.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.is_open()) << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held before. ASSERT_TRUE returns from this helper only, so after a
// failed write the calling test still goes on.
void WriteBytes(const fs::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << path;
}

std::string Golden(const std::string& name)
{
    return ReadBytes(kData / "posts" / name);
}

// GoogleTest builds a new fixture object for each test, so each one has its own temporary folder
// and no test sees the files of another.
class RenderProgram : public testing::Test
{
protected:
    // Without a name this gives the folder with a separator at its end, because path's operator/
    // adds one before an empty name.
    fs::path Temp(const std::string& name = {}) const { return temp_.Path() / name; }

    TempFolder temp_;
};

struct SiteCase
{
    std::string name;
    std::string site;
    // A file in the posts folder of the test data, read through Golden.
    std::string workedExample;
    // A file in the cli folder of the test data, unlike workedExample.
    std::string shippedExample;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SiteCase; otherwise a failure would print the raw bytes of the struct.
void PrintTo(const SiteCase& siteCase, std::ostream* out)
{
    *out << siteCase.name;
}

// RenderProgram already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class RenderProgramSite : public RenderProgram, public testing::WithParamInterface<SiteCase>
{};

TEST_P(RenderProgramSite, WritesThePostToStandardOutputWithTheSettingsOfTheWorkingDirectory)
{
    const ProgramRun run = RunRender({"--site", GetParam().site, kWorkedExample.string()},
                                     {kWorkedExampleSettings, {}, {}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, Golden(GetParam().workedExample));
}

// The working directory is the temporary folder, which has no settings file, so the expected post
// can come out only if the option is followed.
TEST_P(RenderProgramSite, ReadsTheSettingsFileNamedOnTheCommandLine)
{
    const fs::path settings = kWorkedExampleSettings / "Sleevescribe.ini";
    const ProgramRun run = RunRender(
        {"--site", GetParam().site, "--settings", settings.string(), kWorkedExample.string()},
        {Temp(), {}, {}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, Golden(GetParam().workedExample));
}

// The release file's bytes are passed as standard input and its path is not given, so the same
// golden post shows that "-" is read from there.
TEST_P(RenderProgramSite, ReadsTheReleaseFromStandardInput)
{
    const ProgramRun run = RunRender({"--site", GetParam().site, "-"},
                                     {kWorkedExampleSettings, ReadBytes(kWorkedExample), {}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Golden(GetParam().workedExample));
}

// Takes both the release and the settings from the examples folder, so editing either of them can
// call for new expected files in the cli folder.
TEST_P(RenderProgramSite, RendersTheShippedExample)
{
    const ProgramRun run = RunRender({"--site", GetParam().site, "--settings",
                                      (kExamples / "Sleevescribe.ini").string(),
                                      (kExamples / "release.json").string()},
                                     {Temp(), {}, {}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadBytes(kData / "cli" / GetParam().shippedExample));
}

TEST_P(RenderProgramSite, WritesTheOutputFileWholeAndPrintsNothing)
{
    const fs::path output = Temp("post.txt");
    // The old content is there to be replaced: any of these 5000 bytes left after a shorter post
    // would break the comparison at the end.
    WriteBytes(output, std::string(5000, 'o'));
    const ProgramRun run =
        RunRender({"--site", GetParam().site, "--output", output.string(), kWorkedExample.string()},
                  {kWorkedExampleSettings, {}, {}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadBytes(output), Golden(GetParam().workedExample));
}

// Two sites and five test bodies make ten tests. A new site needs its own golden file in posts and
// another in cli.
INSTANTIATE_TEST_SUITE_P(
    Sites, RenderProgramSite,
    testing::Values(SiteCase{"CorvidHall", "corvid-hall", "corvid-hall-worked-example.txt",
                             "example-corvid-hall.txt"},
                    SiteCase{"LanternSquare", "lantern-square", "lantern-square-worked-example.txt",
                             "example-lantern-square.txt"}),
    CaseName());

// Each failure: its exit status and its whole standard error, and an old output file untouched.
struct FailureCase
{
    std::string name;
    // Arguments before "--output FILE"; "{temp}" stands for the test's own folder.
    std::vector<std::string> arguments;
    // Decides between kWorkedExampleSettings and the temporary folder as the working directory.
    bool inSettingsFolder; // else the working directory has no settings file
    std::string release;   // written to {temp}/release.json unless empty
    // In the table, 1 goes with an incomplete release or a missing settings file, and 2 with a
    // release that can't be read or parsed or with a wrong command line.
    int exitCode;
    // Compared in full, after "{temp}" has been replaced here as well.
    std::string err;
};

void PrintTo(const FailureCase& failure, std::ostream* out)
{
    *out << failure.name;
}

// Replaces each mark, 6 being the length of "{temp}". For a folder "/t/" the text
// "{temp}/release.json" becomes "/t//release.json"; the doubled slash does no harm to the
// comparison, because arguments and expected messages both pass through here.
std::string Expand(std::string text, const fs::path& temp)
{
    for (std::size_t at = text.find("{temp}"); at != std::string::npos; at = text.find("{temp}")) {
        text.replace(at, 6, temp.string());
    }
    return text;
}

class RenderProgramFailure : public RenderProgram, public testing::WithParamInterface<FailureCase>
{};

TEST_P(RenderProgramFailure, ReportsAndLeavesTheOldOutputFileAlone)
{
    const FailureCase& failure = GetParam();
    const fs::path temp = Temp();
    // An empty release means that no file is made, which the count of files at the end depends on.
    if (!failure.release.empty()) {
        WriteBytes(temp / "release.json", failure.release);
    }
    const fs::path output = Temp("post.txt");
    const std::string old = "the old post\r\n";
    // Written before the run, so that a program that opened or cut the output file too early would
    // be found out.
    WriteBytes(output, old);
    std::vector<std::string> arguments;
    for (const std::string& argument : failure.arguments) {
        arguments.push_back(Expand(argument, temp));
    }
    // Added to the end of each case's arguments, so the table rows don't name an output file
    // themselves.
    arguments.insert(arguments.end(), {"--output", output.string()});

    const ProgramRun run =
        RunRender(arguments, {failure.inSettingsFolder ? kWorkedExampleSettings : temp, {}, {}});

    EXPECT_EQ(run.exitCode, failure.exitCode);
    EXPECT_EQ(run.err, Expand(failure.err, temp));
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadBytes(output), old);
    // Counts the entries of the folder: post.txt alone makes 1, and release.json beside it makes
    // 2. A temporary file left by the program would raise the number.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp), fs::directory_iterator()),
              failure.release.empty() ? 1 : 2)
        << "no other file may be left behind";
}

// Some rows depend on details. The release without an artist appears twice, and the second time,
// with the settings file missing too, the release must still be reported first. BinaryRelease
// passes the length 7 because its text has a zero byte inside, and its literal is split so that
// the E and F after \x7F aren't read as further hex digits. SettingsFileOfAnotherName points at
// post.txt, which does exist, so it is the name that is refused.
INSTANTIATE_TEST_SUITE_P(
    Failures, RenderProgramFailure,
    testing::Values(
        FailureCase{"IncompleteRelease",
                    {"--site", "corvid-hall", (kData / "cli" / "no-artist.json").string()},
                    true,
                    {},
                    1,
                    "sleevescribe-render: The Field 'Artist' is empty\n"},
        FailureCase{"IncompleteReleaseIsReportedBeforeAMissingSettingsFile",
                    {"--site", "lantern-square", (kData / "cli" / "no-artist.json").string()},
                    false,
                    {},
                    1,
                    "sleevescribe-render: The Field 'Artist' is empty\n"},
        FailureCase{"NoSettingsFileInTheWorkingDirectory",
                    {"--site", "corvid-hall", kWorkedExample.string()},
                    false,
                    {},
                    1,
                    "sleevescribe-render: The File Sleevescribe.ini not found!\n"},
        FailureCase{"NoSettingsFileWhereTheCommandLineSays",
                    {"--site", "lantern-square", "--settings", "{temp}/Sleevescribe.ini",
                     kWorkedExample.string()},
                    true,
                    {},
                    1,
                    "sleevescribe-render: The File Sleevescribe.ini not found!\n"},
        FailureCase{"MalformedRelease",
                    {"--site", "corvid-hall", "{temp}/release.json"},
                    true,
                    "{\"artist\": \"A\",\n}",
                    2,
                    "sleevescribe-render: {temp}/release.json: not valid JSON: parse error at "
                    "line 2, column 1: syntax error while parsing object key - unexpected '}'; "
                    "expected string literal\n"},
        FailureCase{"UnknownField",
                    {"--site", "corvid-hall", "{temp}/release.json"},
                    true,
                    "{\"artists\": \"A\"}",
                    2,
                    "sleevescribe-render: {temp}/release.json: unknown field 'artists'\n"},
        FailureCase{"WrongType",
                    {"--site", "corvid-hall", "{temp}/release.json"},
                    true,
                    "{\"options\": {\"urlsHorizontal\": \"yes\"}}",
                    2,
                    "sleevescribe-render: {temp}/release.json: field 'options.urlsHorizontal' "
                    "must be true or false\n"},
        FailureCase{"BinaryRelease",
                    {"--site", "corvid-hall", "{temp}/release.json"},
                    true,
                    std::string("\x7F"
                                "ELF\0\x01\xFF",
                                7),
                    2,
                    "sleevescribe-render: {temp}/release.json: not valid JSON: parse error at "
                    "line 1, column 1: syntax error while parsing value - invalid literal; last "
                    "read: '<U+007F>'\n"},
        FailureCase{"MissingReleaseFile",
                    {"--site", "corvid-hall", "{temp}/absent.json"},
                    true,
                    {},
                    2,
                    "sleevescribe-render: can't read {temp}/absent.json: No such file or "
                    "directory\n"},
        FailureCase{"ReleaseFileIsAFolder",
                    {"--site", "corvid-hall", "{temp}"},
                    true,
                    {},
                    2,
                    "sleevescribe-render: can't read {temp}: it is a folder\n"},
        FailureCase{"UnknownSite",
                    {"--site", "raven-yard", kWorkedExample.string()},
                    true,
                    {},
                    2,
                    "sleevescribe-render: unknown site 'raven-yard' (use corvid-hall or "
                    "lantern-square)\nRun 'sleevescribe-render --help' for the options.\n"},
        FailureCase{
            "SettingsFileOfAnotherName",
            {"--site", "corvid-hall", "--settings", "{temp}/post.txt", kWorkedExample.string()},
            true,
            {},
            2,
            "sleevescribe-render: the settings file must be called Sleevescribe.ini, not "
            "'{temp}/post.txt'\nRun 'sleevescribe-render --help' for the options.\n"}),
    CaseName());

// The parent folder is missing and must not be created on the way. The test fixes only the start
// of the message and leaves the reason after it open.
TEST_F(RenderProgram, OutputThatCannotBeWrittenFailsAndCreatesNothing)
{
    const fs::path output = Temp("missing-folder/post.txt");
    const ProgramRun run =
        RunRender({"--site", "corvid-hall", "--output", output.string(), kWorkedExample.string()},
                  {kWorkedExampleSettings, {}, {}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("sleevescribe-render: The File " + output.string() +
                                    " can't be written: "))
        << run.err;
    EXPECT_FALSE(fs::exists(Temp("missing-folder")));
}

TEST_F(RenderProgram, OutputThatIsAFolderFailsAndKeepsTheFolder)
{
    const fs::path output = Temp("posts");
    fs::create_directory(output);
    // A file inside shows that the folder was neither emptied nor replaced.
    WriteBytes(output / "kept.txt", "kept");
    const ProgramRun run = RunRender(
        {"--site", "lantern-square", "--output", output.string(), kWorkedExample.string()},
        {kWorkedExampleSettings, {}, {}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.starts_with("sleevescribe-render: The File " + output.string() +
                                    " can't be written: "))
        << run.err;
    EXPECT_EQ(ReadBytes(output / "kept.txt"), "kept");
}

// On Linux each write to /dev/full fails as if the disk had no room left. The output goes to that
// device, so only the exit code and the error text can be checked.
TEST_F(RenderProgram, AFullStandardOutputIsAFailure)
{
    const ProgramRun run = RunRender({"--site", "corvid-hall", kWorkedExample.string()},
                                     {kWorkedExampleSettings, {}, QStringLiteral("/dev/full")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "sleevescribe-render: can't write the post to standard output\n");
}

// Puts characters outside Windows-1251 into two fields and expects one warning for each field, one
// "?" for each character, and still exit code 0.
TEST_F(RenderProgram, WarnsAboutEachFieldWithCharactersWindows1251CannotHold)
{
    std::string release = ReadBytes(kWorkedExample);
    // The search includes the quotes, so it finds a whole value and not a letter within another
    // text. If the worked example no longer had it, replace would throw and the test would fail.
    release.replace(release.find("\"A\""), 3, "\"A \xE2\x99\xAB\""); // A ♫
    // Each of these characters takes four bytes in UTF-8 and two units in UTF-16, yet the warning
    // must count 2, so whole characters are counted.
    release.replace(release.find("\"Good\""), 6, "\"Good \xF0\x9F\x8E\xB7\xF0\x9F\x8E\xB7\""); // 🎷🎷
    WriteBytes(Temp("release.json"), release);

    const ProgramRun run = RunRender({"--site", "corvid-hall", Temp("release.json").string()},
                                     {kWorkedExampleSettings, {}, {}});

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "sleevescribe-render: warning: field 'artist': 1 character has no "
                       "Windows-1251 form and was written as '?'\n"
                       "sleevescribe-render: warning: field 'review': 2 characters have no "
                       "Windows-1251 form and were written as '?'\n");
    std::string expected = Golden("corvid-hall-worked-example.txt");
    expected.replace(expected.find(": A\r\n"), 5, ": A ?\r\n");
    expected.replace(expected.find("Good "), 5, "Good ?? ");
    EXPECT_EQ(run.out, expected);
}

// Runs in a folder without a settings file and names no site, so the help must not depend on
// either.
TEST_F(RenderProgram, HelpPrintsTheUsageAndSucceeds)
{
    const ProgramRun run = RunRender({"--help"}, {Temp(), {}, {}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("Usage: sleevescribe-render --site corvid-hall|lantern-square"))
        << run.out;
}

// The complaint and the hint go to standard error while standard output stays empty, with the same
// exit code 2 as the wrong command lines in the table.
TEST_F(RenderProgram, NoArgumentsIsAUsageError)
{
    const ProgramRun run = RunRender({}, {Temp(), {}, {}});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "sleevescribe-render: option --site is required\n"
                       "Run 'sleevescribe-render --help' for the options.\n");
}

} // namespace
