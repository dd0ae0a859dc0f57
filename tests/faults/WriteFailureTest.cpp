#include "ChildProcess.h"
#include "FaultData.h"
#include "support/CaseName.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>

// Writes that fail, by the real programs on real files: a full disk, rights taken away, a folder
// where the file should be, and a death at the last step. The old bytes stay and the user is told.

namespace fs = std::filesystem;

namespace {

const std::string kOldUrl = "http://example.org/bio/old";
const std::string kNewUrl = "http://example.org/bio/new";

// The two files a user trusts to a commit, each with the program that writes it.
enum class Written
{
    Settings,
    Post
};

// A folder with a settings file and a post file in it, and the command that rewrites either.
class WriteFixture
{
public:
    WriteFixture()
        : others_(OtherReferences(100)),
          settings_(folder_.Write("Sleevescribe.ini", SettingsWithReferences(kOldUrl, others_))),
          release_(folder_.Write("release.json", LargestReleaseJson("New"))),
          post_(folder_.Write("post.txt", "old post\r\n"))
    {}

    const TempFolder& folder() const { return folder_; }
    fs::path File(Written written) const
    {
        return written == Written::Settings ? settings_ : post_;
    }

    std::vector<std::string> Command(Written written) const
    {
        return written == Written::Settings ? WriteReferenceCommand(settings_, kNewUrl)
                                            : RenderCommand(settings_, release_, post_);
    }

    // What a save that succeeds writes.
    std::size_t NewSize(Written written) const
    {
        return written == Written::Settings ? SettingsWithReferences(kNewUrl, others_).size()
                                            : PostSize();
    }

    // The message the program gives when `reason` stopped the write.
    std::string Message(Written written, std::string_view reason) const
    {
        return written == Written::Settings
                   ? std::string(reason) + "\n"
                   : "sleevescribe-render: The File " + post_.string() +
                         " can't be written: " + std::string(reason) + "\n";
    }

    std::vector<std::string> Names() const
    {
        return {"Sleevescribe.ini", "post.txt", "release.json"};
    }

private:
    std::size_t PostSize() const
    {
        const TempFolder scratch;
        const fs::path post = scratch.Path() / "post.txt";
        const ChildOutcome outcome = RunToEnd(RenderCommand(settings_, release_, post));
        EXPECT_TRUE(outcome.Succeeded()) << outcome.errors;
        return fs::file_size(post);
    }

    TempFolder folder_;
    std::string others_;
    fs::path settings_;
    fs::path release_;
    fs::path post_;
};

struct LimitCase
{
    std::string name;
    Written written;
    // The file size limit, as an offset from the size of the new file when `belowNewSize`.
    rlim_t limit;
    bool belowNewSize;
};

class FullDiskTest : public testing::TestWithParam<LimitCase>
{};

// A file size limit fails the write as a full disk does, at any point of it: before the first
// byte, inside the file, or one byte short of its end, where the write comes back short.
TEST_P(FullDiskTest, KeepsTheOldBytesAndSaysWhy)
{
    const LimitCase& c = GetParam();
    const WriteFixture fixture;
    const fs::path file = fixture.File(c.written);
    const std::string before = FileBytes(file);
    ChildSetup setup;
    setup.fileSizeLimit = c.belowNewSize ? fixture.NewSize(c.written) - c.limit : c.limit;

    const ChildOutcome outcome = RunToEnd(fixture.Command(c.written), setup);
    EXPECT_TRUE(outcome.exited && outcome.exitCode == 1) << outcome.errors;
    EXPECT_EQ(outcome.errors, fixture.Message(c.written, "File too large"));
    EXPECT_TRUE(SameBytes(FileBytes(file), before));
    EXPECT_EQ(fixture.folder().Names(), fixture.Names());
}

INSTANTIATE_TEST_SUITE_P(
    Limits, FullDiskTest,
    testing::Values(LimitCase{"SettingsNoRoom", Written::Settings, 0, false},
                    LimitCase{"SettingsFourKilobytes", Written::Settings, 4096, false},
                    LimitCase{"SettingsOneByteShort", Written::Settings, 1, true},
                    LimitCase{"PostNoRoom", Written::Post, 0, false},
                    LimitCase{"PostFourKilobytes", Written::Post, 4096, false},
                    LimitCase{"PostOneByteShort", Written::Post, 1, true}),
    CaseName());

struct RightsCase
{
    std::string name;
    Written written;
    bool folderReadOnly; // else the file is read-only
};

class TakenRightsTest : public testing::TestWithParam<RightsCase>
{};

// Run as nobody, since root writes whatever the bits say.
TEST_P(TakenRightsTest, KeepTheOldBytesAndSayWhy)
{
    const RightsCase& c = GetParam();
    const WriteFixture fixture;
    const fs::path file = fixture.File(c.written);
    const std::string before = FileBytes(file);
    ShareWithNobody(fixture.folder(), {fixture.folder().Path(), file});
    if (c.folderReadOnly) {
        fs::permissions(fixture.folder().Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                     fs::perms::others_read |
                                                     fs::perms::others_exec);
    } else {
        fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);
    }

    ChildSetup setup;
    setup.dropRoot = true;
    const ChildOutcome outcome = RunToEnd(fixture.Command(c.written), setup);
    EXPECT_TRUE(outcome.exited && outcome.exitCode == 1) << outcome.errors;
    EXPECT_EQ(outcome.errors, fixture.Message(c.written, "Permission denied"));
    EXPECT_TRUE(SameBytes(FileBytes(file), before));
    EXPECT_EQ(fixture.folder().Names(), fixture.Names());
}

INSTANTIATE_TEST_SUITE_P(Rights, TakenRightsTest,
                         testing::Values(RightsCase{"ReadOnlySettings", Written::Settings, false},
                                         RightsCase{"ReadOnlySettingsFolder", Written::Settings,
                                                    true},
                                         RightsCase{"ReadOnlyPost", Written::Post, false},
                                         RightsCase{"ReadOnlyPostFolder", Written::Post, true}),
                         CaseName());

// Even root cannot write a settings file that is a folder; nothing appears beside it.
TEST(SettingsFileIsAFolder, WritingAReferenceFailsAndCreatesNothing)
{
    const TempFolder folder;
    const fs::path settings = folder.Path() / "Sleevescribe.ini";
    fs::create_directory(settings);
    const ChildOutcome outcome = RunToEnd(WriteReferenceCommand(settings, kNewUrl));
    EXPECT_TRUE(outcome.exited && outcome.exitCode == 1) << outcome.errors;
    EXPECT_EQ(outcome.errors, "Is a directory\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Sleevescribe.ini"});
}

// A death at the rename leaves the old file as it was and the new bytes whole under the
// commit's temporary name; the next save that gets through removes it.
TEST(KilledAtTheRenameTest, KeepsTheOldFileAndALaterSaveClearsTheLeftover)
{
    const WriteFixture fixture;
    const fs::path settings = fixture.File(Written::Settings);
    const std::string before = FileBytes(settings);
    ChildSetup setup;
    setup.environment = {{"SLEEVESCRIBE_FAULT", "kill-at-rename"}};

    const ChildOutcome killed = RunToEnd(fixture.Command(Written::Settings), setup);
    EXPECT_EQ(killed.signal, SIGKILL) << killed.errors;
    EXPECT_TRUE(SameBytes(FileBytes(settings), before));
    const std::vector<std::string> strays = StrayNames(fixture.folder(), fixture.Names());
    ASSERT_EQ(strays.size(), 1u);
    EXPECT_TRUE(strays[0].starts_with(".Sleevescribe.ini.sleevescribe-")) << strays[0];
    const std::string leftover = FileBytes(fixture.folder().Path() / strays[0]);
    EXPECT_EQ(leftover.size(), fixture.NewSize(Written::Settings));

    const ChildOutcome saved = RunToEnd(fixture.Command(Written::Settings));
    EXPECT_TRUE(saved.Succeeded()) << saved.errors;
    EXPECT_TRUE(SameBytes(FileBytes(settings), leftover));
    EXPECT_EQ(StrayNames(fixture.folder(), fixture.Names()), std::vector<std::string>{});
}

} // namespace
