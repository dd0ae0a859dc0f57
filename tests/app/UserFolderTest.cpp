/*
 * Checks where the user's settings folder lies, how it is made and filled at the first start, and
 * where the installed example is expected. The location is worked out from two strings passed as
 * arguments, so no test changes the environment. The making of the folder runs on real files under
 * a temporary folder, and the returned flag and texts are compared with what is then on disk.
 */
#include "app/UserFolder.h"

#include "support/CaseName.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A null pointer stands for a variable that is not set, as getenv reports it, and differs from an
// empty string. No folder is expected when neither value gives an absolute path.
struct FolderCase
{
    std::string name;
    const char* xdgConfigHome;
    const char* home;
    std::optional<std::string> folder;
};

class UserSettingsFolderTable : public testing::TestWithParam<FolderCase>
{};

TEST_P(UserSettingsFolderTable, FollowsTheXdgRules)
{
    const FolderCase& row = GetParam();
    const std::optional<fs::path> folder = UserSettingsFolder(row.xdgConfigHome, row.home);
    ASSERT_EQ(folder.has_value(), row.folder.has_value());
    if (folder) {
        // Compared as text, so the slash at the end counts too.
        EXPECT_EQ(folder->native(), *row.folder);
    }
}

// An unset, empty or relative first value falls back to .config under the home: "cfg" with
// "/home/ann" gives "/home/ann/.config/sleevescribe/". With "cfg" and "ann" both are relative, so
// there is no folder.
INSTANTIATE_TEST_SUITE_P(
    Table, UserSettingsFolderTable,
    testing::Values(FolderCase{"ConfigHome", "/srv/cfg", "/home/ann", "/srv/cfg/sleevescribe/"},
                    FolderCase{"Unset", nullptr, "/home/ann", "/home/ann/.config/sleevescribe/"},
                    FolderCase{"Empty", "", "/home/ann", "/home/ann/.config/sleevescribe/"},
                    FolderCase{"RelativeIsIgnored", "cfg", "/home/ann",
                               "/home/ann/.config/sleevescribe/"},
                    FolderCase{"NoHome", nullptr, nullptr, std::nullopt},
                    FolderCase{"RelativeHome", "cfg", "ann", std::nullopt}),
    CaseName());

class PrepareUserFolderTest : public testing::Test
{
protected:
    TempFolder temp_;
    // The empty last part ends the path with a slash, as in the table above. Neither config nor
    // sleevescribe exists yet, so a first start has two levels to make.
    const fs::path folder_ = temp_.Path() / "config" / "sleevescribe" / "";
    const fs::path example_ = temp_.Write("example.ini", "[Personnel]\r\nAnn_Smith=http://a\r\n");
};

TEST_F(PrepareUserFolderTest, FirstStartMakesTheFolderWithTheExample)
{
    const PreparedUserFolder prepared = PrepareUserFolder(folder_, example_);
    EXPECT_TRUE(prepared.created);
    EXPECT_EQ(prepared.error, "");
    EXPECT_EQ(prepared.warning, "");
    // Compared byte for byte, so the CR LF line ends must survive the copying.
    EXPECT_EQ(ReadBytes(folder_ / "Sleevescribe.ini"), ReadBytes(example_));
}

TEST_F(PrepareUserFolderTest, AFolderThatIsThereIsNeverChanged)
{
    fs::create_directories(folder_);
    // The user deleted the settings file: a later start must not bring the example back.
    PreparedUserFolder prepared = PrepareUserFolder(folder_, example_);
    EXPECT_FALSE(prepared.created);
    EXPECT_FALSE(fs::exists(folder_ / "Sleevescribe.ini"));

    WriteBytes(folder_ / "Sleevescribe.ini", "[Personnel]\r\nMine=http://m\r\n");
    prepared = PrepareUserFolder(folder_, example_);
    EXPECT_FALSE(prepared.created);
    EXPECT_EQ(prepared.error, "");
    EXPECT_EQ(ReadBytes(folder_ / "Sleevescribe.ini"), "[Personnel]\r\nMine=http://m\r\n");
}

TEST_F(PrepareUserFolderTest, WithoutTheExampleTheFolderIsMadeEmptyAndTheWarningSaysWhere)
{
    const fs::path missing = temp_.Path() / "share" / "Sleevescribe.ini";
    // A missing example is only a warning: created is true and error stays empty.
    const PreparedUserFolder prepared = PrepareUserFolder(folder_, missing);
    EXPECT_TRUE(prepared.created);
    EXPECT_EQ(prepared.error, "");
    EXPECT_EQ(prepared.warning, "no example settings file at " + missing.string());
    EXPECT_TRUE(fs::is_directory(folder_));
    EXPECT_FALSE(fs::exists(folder_ / "Sleevescribe.ini"));
}

TEST_F(PrepareUserFolderTest, AFileInTheWayIsAnError)
{
    // The first parent_path drops just the closing slash, the second gives config, which is made
    // so that a file can take the place of sleevescribe inside it.
    fs::create_directories(folder_.parent_path().parent_path());
    WriteBytes(folder_.parent_path(), "not a folder");
    const PreparedUserFolder prepared = PrepareUserFolder(folder_, example_);
    EXPECT_FALSE(prepared.created);
    // Searched for rather than compared whole, because the message may go on after the path.
    EXPECT_NE(prepared.error.find("can't create the folder " + folder_.parent_path().string()),
              std::string::npos)
        << prepared.error;
    EXPECT_EQ(ReadBytes(folder_.parent_path()), "not a folder");
}

// The program's name and its folder are dropped and share/sleevescribe follows:
// /opt/s/bin/sleevescribe leads to /opt/s/share/sleevescribe.
TEST(InstalledExampleSettings, LiesInTheDataFolderBesideTheProgramsFolder)
{
    EXPECT_EQ(InstalledExampleSettings("/usr/bin/sleevescribe"),
              fs::path("/usr/share/sleevescribe/Sleevescribe.ini"));
    EXPECT_EQ(InstalledExampleSettings("/opt/s/bin/sleevescribe"),
              fs::path("/opt/s/share/sleevescribe/Sleevescribe.ini"));
}

} // namespace
