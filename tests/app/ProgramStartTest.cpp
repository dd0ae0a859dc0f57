/*
 * Starts the built program as a child process and compares its exit status, standard output and
 * standard error. The tests go through the fixture's Run, which gives the child a home and a
 * configuration folder inside a temporary folder, so that the settings of whoever runs the tests
 * play no part. The tests expect status 0 for help and version, 2 for a wrong command line, and 1
 * for a folder that is missing or cannot be made.
 */
#include "support/CaseName.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <QProcessEnvironment>
#include <string>
#include <vector>

// Runs the built sleevescribe with command lines that end before any window opens.

namespace {

namespace fs = std::filesystem;

ProgramRun RunSleevescribe(const std::vector<std::string>& arguments,
                           const QProcessEnvironment& environment)
{
    ProgramSetup setup;
    setup.environment = environment;
    // A command line taken wrongly would open the form, which never ends by itself.
    setup.timeout = std::chrono::seconds(20);
    return RunProgram(SLEEVESCRIBE_PROGRAM, arguments, setup);
}

class ProgramStart : public testing::Test
{
protected:
    ProgramRun Run(const std::vector<std::string>& arguments) const
    {
        // The child keeps the rest of the environment, such as a library search path; insert
        // replaces an inherited value of the same name.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt's offscreen platform needs no display server.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(home_.string()));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(config_));
        return RunSleevescribe(arguments, environment);
    }

    // Declared before the two paths below, which are initialised from it in order of declaration.
    TempFolder temp_;
    fs::path home_ = temp_.Path();
    // Only a path: nothing is made there, so a test can put a file in its place.
    std::string config_ = (temp_.Path() / "config").string();
};

TEST_F(ProgramStart, HelpAndVersionPrintAndEnd)
{
    const ProgramRun help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: sleevescribe [FOLDER | --user-folder]\n")) << help.out;
    EXPECT_EQ(help.err, "");

    const ProgramRun version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "sleevescribe " SLEEVESCRIBE_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

struct UsageCase
{
    std::string name;
    std::vector<std::string> arguments;
    std::string message;
};

// ProgramStart already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ProgramUsageError : public ProgramStart, public testing::WithParamInterface<UsageCase>
{};

TEST_P(ProgramUsageError, ExitsWithStatusTwoAndSaysWhyOnStandardError)
{
    const ProgramRun run = Run(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "sleevescribe: " + GetParam().message +
                           "\nTry 'sleevescribe --help' for more information.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramUsageError,
    testing::Values(UsageCase{"UnknownOption", {"--bogus"}, "unknown option '--bogus'"},
                    UsageCase{
                        "QtPlatformOption", {"-platform", "xcb"}, "unknown option '-platform'"},
                    UsageCase{"QtReverseOption", {"-reverse"}, "unknown option '-reverse'"},
                    UsageCase{"TwoFolders", {"/tmp", "/"}, "more than one folder given"}),
    CaseName());

TEST_F(ProgramStart, AFolderThatIsNotThereIsNamed)
{
    const fs::path missing = temp_.Path() / "no such folder";
    const ProgramRun run = Run({missing.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "sleevescribe: the folder '" + missing.string() + "' does not exist\n");

    // An existing file gets another message than a missing path.
    const fs::path file = temp_.Write("Sleevescribe.ini", "");
    EXPECT_EQ(Run({file.string()}).err, "sleevescribe: '" + file.string() + "' is not a folder\n");
}

TEST_F(ProgramStart, AUserFolderThatCannotBeMadeIsNamedWithTheReason)
{
    // The program must make config/sleevescribe, but config is a file, so the system refuses with
    // "Not a directory".
    temp_.Write("config", "a file where the folder should be");
    const ProgramRun run = Run({"--user-folder"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "sleevescribe: can't create the folder " + config_ +
                           "/sleevescribe: Not a directory\n");
}

} // namespace
