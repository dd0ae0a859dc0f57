/*
 * Checks how the refs command line is parsed, without running the program. Parse hands over the
 * arguments with no program name in front; a good line must give a request, a bad one an error
 * text and no request. The refusals form a table of UsageCase rows that one parameterised test
 * goes through.
 */
#include "cli/RefsCommandLine.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

ParsedRefsCommandLine Parse(const std::vector<std::string_view>& arguments)
{
    return ParseRefsCommandLine(arguments);
}

TEST(RefsCommandLineTest, ReadsEachCommandWithItsArguments)
{
    const ParsedRefsCommandLine add =
        Parse({"--settings", "dir/Sleevescribe.ini", "add", "Ann Smith", "http://a"});
    // ASSERT rather than EXPECT, because the lines below dereference the optional, which is
    // undefined when it holds nothing.
    ASSERT_TRUE(add.request.has_value()) << add.error;
    EXPECT_EQ(add.request->command, RefsCommand::Add);
    EXPECT_EQ(add.request->settingsFile, std::filesystem::path("dir/Sleevescribe.ini"));
    EXPECT_EQ(add.request->arguments, (std::vector<std::string>{"Ann Smith", "http://a"}));

    const ParsedRefsCommandLine import = Parse({"import", "--replace", "--skip-bad", "refs.TSV"});
    ASSERT_TRUE(import.request.has_value()) << import.error;
    EXPECT_TRUE(import.request->replace);
    EXPECT_TRUE(import.request->skipBad);
    // The tab follows from the file's ending, whatever its case; the name - has no ending to go by
    // and gives a comma.
    EXPECT_EQ(import.request->separator, '\t');
    EXPECT_EQ(Parse({"import", "-"}).request->separator, ',');

    // After -- a word with a leading dash is an argument, not an option, so a name such as -x can
    // still be given.
    const ParsedRefsCommandLine dashed =
        Parse({"--settings=Sleevescribe.ini", "remove", "--", "-x"});
    ASSERT_TRUE(dashed.request.has_value()) << dashed.error;
    EXPECT_EQ(dashed.request->arguments, std::vector<std::string>{"-x"});
    EXPECT_TRUE(Parse({"list", "--help"}).help);
}

struct UsageCase
{
    const char* name;
    std::vector<std::string_view> arguments;
    std::string error;
};

class RefsUsageTest : public testing::TestWithParam<UsageCase>
{};

TEST_P(RefsUsageTest, RefusesWithAReason)
{
    const ParsedRefsCommandLine parsed = Parse(GetParam().arguments);
    EXPECT_FALSE(parsed.request.has_value());
    EXPECT_EQ(parsed.error, GetParam().error);
}

// In ImportOptionElsewhere the option stands before the command, so it can be judged only once the
// command is known. The generator in last place names the tests, and gtest needs those names to be
// unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefsUsageTest,
    testing::Values(
        UsageCase{"NoCommand", {}, "no command given"},
        UsageCase{"UnknownCommand", {"delete", "x"}, "unknown command 'delete'"},
        UsageCase{"MissingArgument", {"add", "Ann"}, "usage: sleevescribe-refs add NAME URL"},
        UsageCase{"ExtraArgument", {"list", "x"}, "usage: sleevescribe-refs list"},
        UsageCase{"UnknownOption", {"list", "--all"}, "unknown option '--all'"},
        UsageCase{"ImportOptionElsewhere",
                  {"--replace", "list"},
                  "--replace and --skip-bad belong to import"},
        UsageCase{"ImportOfOtherKind",
                  {"import", "refs.txt"},
                  "the file to import must end in .csv or .tsv, or be - for CSV on standard "
                  "input"},
        UsageCase{"SettingsOfOtherName",
                  {"--settings", "x.ini", "list"},
                  "the settings file must be called Sleevescribe.ini, not 'x.ini'"},
        UsageCase{
            "SettingsWithoutValue", {"list", "--settings"}, "option --settings needs a value"},
        UsageCase{"SettingsTwice",
                  {"--settings", "Sleevescribe.ini", "--settings=Sleevescribe.ini", "list"},
                  "option --settings given more than once"}),
    CaseName());

} // namespace
