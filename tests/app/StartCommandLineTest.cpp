/*
 * Hands argument lists, without the program's name, to ParseStartCommandLine and checks what comes
 * back: a request, an error text, or the help or version flag. No process is started. One table
 * holds command lines that give a request and another those that are refused, while single tests
 * cover help, version and the usage text.
 */
#include "app/StartCommandLine.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A row's namedFolder is empty unless folder is Named. The views in arguments point into string
// literals, which outlive the copies that the test framework makes of a row.
struct StartCase
{
    std::string name;
    std::vector<std::string_view> arguments;
    SettingsFolder folder;
    std::string namedFolder;
};

class StartCommandLineRequest : public testing::TestWithParam<StartCase>
{};

TEST_P(StartCommandLineRequest, NamesTheFolderAskedFor)
{
    const StartCase& row = GetParam();
    const ParsedStartCommandLine parsed = ParseStartCommandLine(row.arguments);
    // Ends the test here on failure, as the lines below dereference the optional.
    ASSERT_TRUE(parsed.request.has_value()) << parsed.error;
    EXPECT_EQ(parsed.request->folder, row.folder);
    EXPECT_EQ(parsed.request->namedFolder, std::filesystem::path(row.namedFolder));
    EXPECT_FALSE(parsed.help);
    EXPECT_FALSE(parsed.version);
}

// A lone "-" is a folder's name, not an option. After "--" the same holds for what looks like an
// option: "--user-folder" alone asks for User, but {"--", "--user-folder"} asks for Named with the
// folder "--user-folder".
INSTANTIATE_TEST_SUITE_P(
    Table, StartCommandLineRequest,
    testing::Values(StartCase{"Nothing", {}, SettingsFolder::Working, ""},
                    StartCase{"AFolder", {"posts/jazz"}, SettingsFolder::Named, "posts/jazz"},
                    StartCase{"UserFolder", {"--user-folder"}, SettingsFolder::User, ""},
                    StartCase{"DashIsAFolder", {"-"}, SettingsFolder::Named, "-"},
                    StartCase{"AfterTheOptionsEnd",
                              {"--", "--user-folder"},
                              SettingsFolder::Named,
                              "--user-folder"}),
    CaseName());

// The error is the bare reason; the program's own output puts its name before it and a hint about
// --help after it.
struct ErrorCase
{
    std::string name;
    std::vector<std::string_view> arguments;
    std::string error;
};

class StartCommandLineError : public testing::TestWithParam<ErrorCase>
{};

TEST_P(StartCommandLineError, SaysWhatIsWrong)
{
    const ErrorCase& row = GetParam();
    const ParsedStartCommandLine parsed = ParseStartCommandLine(row.arguments);
    // A refused command line yields no request at all, not even for the part before the mistake,
    // as with "a" in {"a", "b"}.
    EXPECT_FALSE(parsed.request.has_value());
    EXPECT_EQ(parsed.error, row.error);
}

// Qt's own options are unknown options here, so no argument is ever handed to Qt.
INSTANTIATE_TEST_SUITE_P(
    Table, StartCommandLineError,
    testing::Values(ErrorCase{"TwoFolders", {"a", "b"}, "more than one folder given"},
                    ErrorCase{"FolderThenUserFolder",
                              {"a", "--user-folder"},
                              "give a folder or --user-folder, not both"},
                    ErrorCase{"UserFolderThenFolder",
                              {"--user-folder", "a"},
                              "give a folder or --user-folder, not both"},
                    ErrorCase{"UserFolderTwice",
                              {"--user-folder", "--user-folder"},
                              "option --user-folder given more than once"},
                    ErrorCase{"UnknownOption", {"--folder=a"}, "unknown option '--folder=a'"},
                    ErrorCase{
                        "QtPlatform", {"-platform", "offscreen"}, "unknown option '-platform'"},
                    ErrorCase{"QtStyle", {"-style=fusion"}, "unknown option '-style=fusion'"},
                    ErrorCase{"QtReverse", {"-reverse"}, "unknown option '-reverse'"}),
    CaseName());

// The folder stands before --help but after --version, so neither order lets it win. With
// --version the request stays empty, so a caller must look at the flags before using it.
TEST(StartCommandLine, HelpAndVersionWinOverAFolder)
{
    const std::vector<std::string_view> help = {"posts", "--help"};
    EXPECT_TRUE(ParseStartCommandLine(help).help);
    EXPECT_TRUE(ParseStartCommandLine(std::vector<std::string_view>{"-h"}).help);
    const ParsedStartCommandLine version =
        ParseStartCommandLine(std::vector<std::string_view>{"--version", "posts"});
    EXPECT_TRUE(version.version);
    EXPECT_FALSE(version.request.has_value());
}

TEST(StartCommandLine, UsageNamesEveryOption)
{
    for (const std::string_view option : {"FOLDER", "--user-folder", "--help", "--version"}) {
        // The option is printed on failure, since the loop's checks share one line.
        EXPECT_NE(StartUsageText().find(option), std::string_view::npos) << option;
    }
}

} // namespace
