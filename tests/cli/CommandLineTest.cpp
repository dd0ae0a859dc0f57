/*
 * Checks how command line arguments turn into a render request, a help flag or an error text. The
 * tests pass the arguments without the program name to Parse and look at the one result it
 * returns. A usable line fills the request and a faulty one leaves it empty and sets the error. In
 * the tables of faulty lines the wording is compared in full, because users read it as it stands.
 */
#include "cli/CommandLine.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Takes a vector so that tests can write the arguments as a braced list. The views point at string
// literals, which outlive the vector.
ParsedCommandLine Parse(std::vector<std::string_view> arguments)
{
    return ParseCommandLine(arguments);
}

// Mixes both spellings, a value as the next argument and a value after '=', and puts the release
// file last.
TEST(CommandLine, TakesEveryOptionInEitherSpelling)
{
    const ParsedCommandLine parsed =
        Parse({"--site", "lantern-square", "--settings=cfg/Sleevescribe.ini", "--output",
               "out/post.txt", "release.json"});
    // Has to be an ASSERT: the lines below dereference the request, which is empty after an error.
    ASSERT_TRUE(parsed.request.has_value()) << parsed.error;
    EXPECT_EQ(parsed.request->site, Site::LanternSquare);
    EXPECT_EQ(parsed.request->settingsFile, std::filesystem::path("cfg/Sleevescribe.ini"));
    EXPECT_EQ(parsed.request->outputFile, std::filesystem::path("out/post.txt"));
    EXPECT_EQ(parsed.request->releaseFile, std::filesystem::path("release.json"));
    EXPECT_FALSE(parsed.help);
}

// The release file comes before the option here, so the order of the two is free. Options left out
// stay empty and are not filled with a default at this stage.
TEST(CommandLine, SettingsAndOutputAreOptional)
{
    const ParsedCommandLine parsed = Parse({"release.json", "--site=corvid-hall"});
    ASSERT_TRUE(parsed.request.has_value()) << parsed.error;
    EXPECT_EQ(parsed.request->site, Site::CorvidHall);
    EXPECT_FALSE(parsed.request->settingsFile.has_value());
    EXPECT_FALSE(parsed.request->outputFile.has_value());
}

TEST(CommandLine, ReleaseFileMayBeStandardInputOrStartWithADashAfterTheOptions)
{
    // A single dash is taken as the release file and not as an option without a name.
    EXPECT_EQ(Parse({"--site", "corvid-hall", "-"}).request->releaseFile, "-");
    // After "--" nothing is read as an option any more, so a file name may start with a dash.
    EXPECT_EQ(Parse({"--site", "corvid-hall", "--", "-odd.json"}).request->releaseFile,
              "-odd.json");
}

TEST(CommandLine, HelpWinsOverEverythingAfterIt)
{
    EXPECT_TRUE(Parse({"--help"}).help);
    // The site before -h is unknown and --bogus is no option, yet help is what comes back. A
    // parser that refused the site name as soon as it read it would fail here.
    EXPECT_TRUE(Parse({"--site", "nowhere", "-h", "--bogus"}).help);
}

// A faulty command line and the exact error expected for it.
struct UsageCase
{
    std::string name;
    std::vector<std::string_view> arguments;
    std::string error;
};

// GoogleTest finds this through the namespace of UsageCase and prints the name in place of the raw
// contents of the struct.
void PrintTo(const UsageCase& usage, std::ostream* out)
{
    *out << usage.name;
}

class CommandLineUsageError : public testing::TestWithParam<UsageCase>
{};

TEST_P(CommandLineUsageError, SaysWhatIsWrong)
{
    const ParsedCommandLine parsed = Parse(GetParam().arguments);
    EXPECT_FALSE(parsed.request.has_value());
    // A faulty line must not be mistaken for a request for help, which is a separate result.
    EXPECT_FALSE(parsed.help);
    EXPECT_EQ(parsed.error, GetParam().error);
}

// With neither a site nor a release file, the site is the one reported. An empty value, as in
// --output=, counts as missing. An option must match as a whole, so --sites is unknown and not
// --site with something left over. Site names are matched with their case. The settings path is
// judged by its last part: cfg/other.ini has the wrong one and cfg/ has none, so both are refused,
// and the message repeats the path as typed.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineUsageError,
    testing::Values(UsageCase{"Nothing", {}, "option --site is required"},
                    UsageCase{"NoSite", {"release.json"}, "option --site is required"},
                    UsageCase{"UnknownSite",
                              {"--site", "raven-yard", "r.json"},
                              "unknown site 'raven-yard' (use corvid-hall or lantern-square)"},
                    UsageCase{"SiteNamesMatchCase",
                              {"--site", "Corvid-Hall", "r.json"},
                              "unknown site 'Corvid-Hall' (use corvid-hall or lantern-square)"},
                    UsageCase{"NoReleaseFile", {"--site", "corvid-hall"}, "no release file given"},
                    UsageCase{"TwoReleaseFiles",
                              {"--site", "corvid-hall", "a.json", "b.json"},
                              "more than one release file given"},
                    UsageCase{"MissingValue", {"r.json", "--site"}, "option --site needs a value"},
                    UsageCase{"EmptyValue",
                              {"--output=", "--site", "corvid-hall", "r.json"},
                              "option --output needs a value"},
                    UsageCase{"RepeatedOption",
                              {"--site", "corvid-hall", "--site", "lantern-square", "r.json"},
                              "option --site given more than once"},
                    UsageCase{"UnknownOption",
                              {"--site", "corvid-hall", "--verbose", "r.json"},
                              "unknown option '--verbose'"},
                    UsageCase{"OptionWithAnotherOptionsPrefix",
                              {"--sites", "corvid-hall", "r.json"},
                              "unknown option '--sites'"},
                    UsageCase{
                        "SettingsFileOfAnotherName",
                        {"--site", "corvid-hall", "--settings", "cfg/other.ini", "r.json"},
                        "the settings file must be called Sleevescribe.ini, not 'cfg/other.ini'"},
                    UsageCase{"SettingsFolder",
                              {"--site", "corvid-hall", "--settings", "cfg/", "r.json"},
                              "the settings file must be called Sleevescribe.ini, not 'cfg/'"}),
    CaseName());

// Looks for each word in the help text without fixing its layout, so the text can be reworded as
// long as no option or site drops out.
TEST(CommandLine, UsageNamesEveryOption)
{
    const std::string_view usage = UsageText();
    for (const std::string_view option : {"--site", "corvid-hall", "lantern-square", "--settings",
                                          "--output", "--help", "RELEASE.json"}) {
        EXPECT_NE(usage.find(option), std::string_view::npos) << option;
    }
}

} // namespace
