#include "io/FileCommit.h"

#include "support/CaseName.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace std::string_view_literals;

namespace fs = std::filesystem;

namespace {

TEST(FileCommitTest, WritesNewFileByteForByte)
{
    const TempFolder folder;
    const fs::path path = folder.Path() / "post.txt";
    const std::string_view bytes = "[b]\xC0\xEB\xFC\xE1\xEE\xEC[/b]\r\n\0\r\rend"sv;
    EXPECT_EQ(CommitFile(path, bytes), std::nullopt);
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"post.txt"});
}

TEST(FileCommitTest, ReplacesTheWholeOldFile)
{
    const TempFolder folder;
    const fs::path path = folder.Write("Sleevescribe.ini", std::string(5000, 'x'));
    EXPECT_EQ(CommitFile(path, "short"), std::nullopt);
    EXPECT_EQ(ReadBytes(path), "short");
    EXPECT_EQ(CommitFile(path, ""), std::nullopt);
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Sleevescribe.ini"});
}

TEST(FileCommitTest, KeepsThePermissionBits)
{
    const TempFolder folder;
    for (const fs::perms mode :
         {fs::perms(0600), fs::perms(0640), fs::perms(0664), fs::perms(0755), fs::perms(0604)}) {
        const fs::path path = folder.Write("file", "old");
        fs::permissions(path, mode);
        EXPECT_EQ(CommitFile(path, "new"), std::nullopt);
        EXPECT_EQ(ReadBytes(path), "new");
        EXPECT_EQ(ModeOf(path), mode);
    }
}

TEST(FileCommitTest, AReadOnlyFileIsRefusedAlsoToRoot)
{
    const TempFolder folder;
    const fs::path path = folder.Write("file", "old");
    fs::permissions(path, fs::perms(0444));
    EXPECT_EQ(CommitFile(path, "new"), "Permission denied");
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(ModeOf(path), fs::perms(0444));
}

TEST(FileCommitTest, ALaterCommitRemovesWhatAKilledCommitLeft)
{
    const TempFolder folder;
    const fs::path path = folder.Write("post.txt", "old");
    // What a commit killed before its rename leaves: an unlocked temporary file of its own.
    folder.Write(".post.txt.sleevescribe-a1B2c3", "half");
    // Files that only look alike are the user's and stay.
    folder.Write("post.txt.a1B2c3", "user");
    folder.Write(".post.txt.sleevescribe-a1B2c3.bak", "user");
    folder.Write(".other.txt.sleevescribe-a1B2c3", "another file's");
    EXPECT_EQ(CommitFile(path, "new"), std::nullopt);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{".other.txt.sleevescribe-a1B2c3",
                                                        ".post.txt.sleevescribe-a1B2c3.bak",
                                                        "post.txt", "post.txt.a1B2c3"}));
}

TEST(FileCommitTest, WritesThroughASymbolicLinkToItsTarget)
{
    const TempFolder folder;
    const fs::path target = folder.Write("target.ini", "old");
    fs::permissions(target, fs::perms(0640));
    const fs::path link = folder.Path() / "Sleevescribe.ini";
    fs::create_symlink("target.ini", link);
    EXPECT_EQ(CommitFile(link, "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(ModeOf(target), fs::perms(0640));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Sleevescribe.ini", "target.ini"}));
}

// A place where a commit must fail. `prepare` makes it in the folder and returns the path to
// commit to; the folder's contents must be the same afterwards.
struct FailureCase
{
    const char* name;
    std::function<fs::path(const TempFolder&)> prepare;
    std::string reason;
    bool rootWritesIt = false;
};

class FileCommitFailureTest : public testing::TestWithParam<FailureCase>
{};

std::vector<std::pair<std::string, std::string>> Snapshot(const fs::path& folder)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (auto it = fs::recursive_directory_iterator(folder);
         it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().lexically_relative(folder).string();
        entries.emplace_back(name, it->is_regular_file() ? ReadBytes(it->path()) : "<dir>");
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST_P(FileCommitFailureTest, ReportsWhyAndLeavesEverythingAsItWas)
{
    const FailureCase& c = GetParam();
    if (c.rootWritesIt && RunningAsRoot()) {
        GTEST_SKIP() << "root may write here";
    }
    const TempFolder folder;
    const fs::path path = c.prepare(folder);
    const auto before = Snapshot(folder.Path());
    const fs::perms modeBefore = fs::exists(path) ? ModeOf(path) : fs::perms::none;

    const fs::path parent = path.parent_path();
    const bool lockParent = c.rootWritesIt && parent != folder.Path() && fs::is_directory(parent);
    if (lockParent) {
        fs::permissions(parent, fs::perms(0555));
    }
    const std::optional<std::string> reason = CommitFile(path, "new bytes");
    if (lockParent) {
        fs::permissions(parent, fs::perms(0755));
    }

    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(Snapshot(folder.Path()), before);
    if (fs::exists(path)) {
        EXPECT_EQ(ModeOf(path), modeBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, FileCommitFailureTest,
    testing::Values(FailureCase{"MissingFolder",
                                [](const TempFolder& folder) {
                                    return folder.Path() / "gone" / "post.txt";
                                },
                                "No such file or directory"},
                    FailureCase{"ParentIsARegularFile",
                                [](const TempFolder& folder) {
                                    return folder.Write("plain", "keep") / "post.txt";
                                },
                                "Not a directory"},
                    FailureCase{"DirectoryInPlaceOfTheFile",
                                [](const TempFolder& folder) {
                                    fs::create_directory(folder.Path() / "Sleevescribe.ini");
                                    WriteBytes(folder.Path() / "Sleevescribe.ini" / "inside",
                                               "keep");
                                    return folder.Path() / "Sleevescribe.ini";
                                },
                                "Is a directory"},
                    FailureCase{"ReadOnlyFile",
                                [](const TempFolder& folder) {
                                    fs::path path = folder.Write("Sleevescribe.ini", "old bytes");
                                    fs::permissions(path, fs::perms(0444));
                                    return path;
                                },
                                "Permission denied"},
                    FailureCase{"ReadOnlyFolder",
                                [](const TempFolder& folder) {
                                    fs::create_directory(folder.Path() / "locked");
                                    return folder.Write("locked/Sleevescribe.ini", "old bytes");
                                },
                                "Permission denied", true}),
    CaseName());

} // namespace
