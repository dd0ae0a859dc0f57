/*
 * Checks CommitFile on real files in temporary folders, through its returned reason and the state
 * it leaves on disk. An empty optional means the bytes were written, and a string is the system's
 * error text. The tests prepare a path, commit to it, then read back the bytes, the mode or kind
 * of the file and often the folder's names, so that a stray temporary file shows up too. Failing
 * places share one parameterised test that compares the folder before and after. Some cases depend
 * on who runs them, because root bypasses permission bits and is needed to change owners or make
 * device nodes.
 */
#include "io/FileCommit.h"

#include "support/CaseName.h"
#include "support/TempFolder.h"

#include <acl/libacl.h>
#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

using namespace std::string_view_literals;

namespace fs = std::filesystem;

namespace {

TEST(FileCommitTest, WritesNewFileByteForByte)
{
    const TempFolder folder;
    const fs::path path = folder.Path() / "post.txt";
    // The sv suffix keeps the length of the literal, 21 bytes. Passed as a plain C string it would
    // end at the embedded null after 15 bytes, and the test would miss the lone carriage returns
    // behind it.
    const std::string_view bytes = "[b]\xC0\xEB\xFC\xE1\xEE\xEC[/b]\r\n\0\r\rend"sv;
    EXPECT_EQ(CommitFile(path, bytes), std::nullopt);
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"post.txt"});
}

TEST(FileCommitTest, ReplacesTheWholeOldFile)
{
    const TempFolder folder;
    // The old file is far longer than the new bytes, so writing "short" over it without cutting it
    // off would leave 4995 old bytes behind. The empty commit that follows must leave an empty
    // file, not be taken for nothing to do.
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
    // Modes such as 0664 include bits that a usual umask of 022 strips from a newly made file, so
    // they survive only if the commit sets the mode explicitly.
    for (const fs::perms mode :
         {fs::perms(0600), fs::perms(0640), fs::perms(0664), fs::perms(0755), fs::perms(0604)}) {
        const fs::path path = folder.Write("file", "old");
        fs::permissions(path, mode);
        EXPECT_EQ(CommitFile(path, "new"), std::nullopt);
        EXPECT_EQ(ReadBytes(path), "new");
        EXPECT_EQ(ModeOf(path), mode);
    }
}

// The kernel lets root open a 0444 file for writing, and replacing a file by rename asks only for
// write permission on its folder. The refusal therefore has to come from the file's own mode bits.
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
    // A leftover is recognised by its whole name: a dot, the file's name, ".sleevescribe-" and six
    // characters. This name has a further ending and the next belongs to another file, so both
    // must survive a commit to post.txt.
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
    // The link's target is relative, so it has to be resolved against the link's folder and not
    // against the working directory of the test.
    fs::create_symlink("target.ini", link);
    EXPECT_EQ(CommitFile(link, "new"), std::nullopt);
    // A rename onto the link's own path would turn it into a regular file and leave target.ini
    // with the old bytes.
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
    // Runs inside the test body, because the cases are built before any temporary folder exists.
    std::function<fs::path(const TempFolder&)> prepare;
    // The exact text expected from CommitFile, which is the system's message for the error.
    std::string reason;
    // Set where only the folder's permission bits stand in the way, which do not stop root. The
    // test then skips the case for root, and for other users locks the parent folder around the
    // commit.
    bool rootWritesIt = false;
};

class FileCommitFailureTest : public testing::TestWithParam<FailureCase>
{};

// Lists everything below the folder as pairs of relative name and contents, so that two snapshots
// compare equal only if no entry came, went or changed its bytes. Entries that are not regular
// files are recorded as "<dir>".
std::vector<std::pair<std::string, std::string>> Snapshot(const fs::path& folder)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (auto it = fs::recursive_directory_iterator(folder);
         it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().lexically_relative(folder).string();
        entries.emplace_back(name, it->is_regular_file() ? ReadBytes(it->path()) : "<dir>");
    }
    // Directory iteration has no fixed order, so unsorted lists of the same folder could differ.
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
    // Some cases name a path that does not exist and so has no mode to read; the same check guards
    // the comparison at the end.
    const fs::perms modeBefore = fs::exists(path) ? ModeOf(path) : fs::perms::none;

    const fs::path parent = path.parent_path();
    // The parent is locked here and not in `prepare`, which still has to write the old file into
    // it. The temporary folder itself is left unlocked.
    const bool lockParent = c.rootWritesIt && parent != folder.Path() && fs::is_directory(parent);
    if (lockParent) {
        fs::permissions(parent, fs::perms(0555));
    }
    const std::optional<std::string> reason = CommitFile(path, "new bytes");
    if (lockParent) {
        // Write permission comes back before the checks, since the entries of a 0555 folder cannot
        // be deleted by an ordinary user when the temporary folder is cleared away.
        fs::permissions(parent, fs::perms(0755));
    }

    // An empty optional is unequal to every string, so a commit that unexpectedly succeeds fails
    // here as well.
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
                                    // The file inside makes the snapshot show whether the
                                    // directory's contents were touched.
                                    WriteBytes(folder.Path() / "Sleevescribe.ini" / "inside",
                                               "keep");
                                    return folder.Path() / "Sleevescribe.ini";
                                },
                                "Is a directory"},
                    FailureCase{"ReadOnlyFile",
                                [](const TempFolder& folder) {
                                    fs::path path = folder.Write("Sleevescribe.ini", "old bytes");
                                    // The folder stays writable, so only the file's own mode can
                                    // cause the refusal. The case runs for root too.
                                    fs::permissions(path, fs::perms(0444));
                                    return path;
                                },
                                "Permission denied"},
                    FailureCase{"ReadOnlyFolder",
                                [](const TempFolder& folder) {
                                    fs::create_directory(folder.Path() / "locked");
                                    // The old file is itself writable; what fails is making or
                                    // renaming a file in the folder once the test has set it to
                                    // 0555.
                                    return folder.Write("locked/Sleevescribe.ini", "old bytes");
                                },
                                "Permission denied", true}),
    CaseName());

} // namespace

namespace {

// Uses lstat, so a symbolic link is reported as itself and not as its target. If the call fails,
// the test is marked failed and the zeroed status returned matches no file kind.
struct stat StatusOf(const fs::path& path)
{
    struct stat status
    {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// Names near the system's limits: the file can be written, so its commit must be too.
TEST(FileCommitLimitsTest, ALongNameOrADeepPathCommits)
{
    const TempFolder folder;
    // The name already has the greatest length a file system entry may have, 255 bytes on Linux. A
    // temporary name with the usual 21 extra characters would come to 276 and be refused.
    const fs::path longName = folder.Write(std::string(NAME_MAX, 'n'), "old");
    EXPECT_EQ(CommitFile(longName, "new"), std::nullopt);
    EXPECT_EQ(ReadBytes(longName), "new");

    fs::path deep = folder.Path();
    // With a PATH_MAX of 4096 and a NAME_MAX of 255, the loop stops at 3841 bytes or more. Each
    // step adds a slash and 200 letters, so the folder's path ends up between 3841 and 4041 bytes
    // long.
    while (deep.string().size() < PATH_MAX - NAME_MAX) {
        deep /= std::string(200, 'd');
    }
    fs::create_directories(deep);
    // Fills the path to 4095 bytes, the most that fits with its terminating null: the folder, one
    // slash and 4094 minus the folder's length. That leaves 53 to 253 letters for the name, within
    // NAME_MAX.
    const fs::path deepFile = deep / std::string(PATH_MAX - 2 - deep.string().size(), 'f');
    ASSERT_LT(deepFile.string().size(), std::size_t{PATH_MAX});
    EXPECT_EQ(CommitFile(deepFile, "new"), std::nullopt);
    EXPECT_EQ(ReadBytes(deepFile), "new");
}

// The system's null and full devices, as nodes of their own in the folder when running as root:
// a commit that wrongly replaced them would otherwise break the machine's own /dev.
std::pair<fs::path, fs::path> NullAndFullDevices(const TempFolder& folder)
{
    // Making device nodes needs root, and an ordinary user cannot replace entries in /dev, so the
    // system's own nodes serve there.
    if (!RunningAsRoot()) {
        return {"/dev/null", "/dev/full"};
    }
    const fs::path null = folder.Path() / "null";
    const fs::path full = folder.Path() / "full";
    EXPECT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    EXPECT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)), 0);
    return {null, full};
}

// A device, a FIFO or an open file named through /proc is written to, never replaced.
TEST(FileCommitSpecialFilesTest, AreWrittenDirectlyAndKeepTheirKind)
{
    const TempFolder folder;
    const auto [null, full] = NullAndFullDevices(folder);
    EXPECT_EQ(CommitFile(null, "bytes"), std::nullopt);
    EXPECT_TRUE(S_ISCHR(StatusOf(null).st_mode));
    // Opening the full device succeeds and writing to it fails, so this covers an error that comes
    // only with the write.
    EXPECT_EQ(CommitFile(full, "bytes"), "No space left on device");
    EXPECT_TRUE(S_ISCHR(StatusOf(full).st_mode));

    const fs::path fifo = folder.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO for writing normally waits for a reader, and the reader sees the end only
    // once the writer closes. Both sides therefore need their own thread, and `received` may be
    // read only after the join.
    std::thread reader([&] { received = ReadBytes(fifo); });
    EXPECT_EQ(CommitFile(fifo, "through the pipe"), std::nullopt);
    reader.join();
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(S_ISFIFO(StatusOf(fifo).st_mode));

    // As `--output /dev/stdout >> file` does: the shell's file is added to, not replaced.
    const fs::path appended = folder.Write("appended", "kept\n");
    const int open = ::open(appended.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(open, 0);
    const fs::path link = folder.Path() / "stdout";
    // Opening this path gives a new open file with its own flags and offset, so the append mode of
    // the descriptor does not carry over by itself. The descriptor has to stay open until the
    // commit is done, or the link leads nowhere.
    fs::create_symlink("/proc/self/fd/" + std::to_string(open), link);
    EXPECT_EQ(CommitFile(link, "added\n"), std::nullopt);
    ::close(open);
    EXPECT_EQ(ReadBytes(appended), "kept\nadded\n");
    EXPECT_TRUE(fs::is_symlink(link));
}

// Another user can plant a FIFO under a temporary file's name in a shared folder; the clean-up
// of leftovers must neither wait on it nor remove it.
TEST(FileCommitLeftoversTest, AFifoNamedLikeATemporaryFileIsLeftAlone)
{
    const TempFolder folder;
    const fs::path path = folder.Write("post.txt", "old");
    // The ending has six characters, so the name fits the pattern of a real leftover and only the
    // kind of the file tells them apart. A plain open for reading would hang here.
    const fs::path fifo = folder.Path() / ".post.txt.sleevescribe-fifo00";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(CommitFile(path, "new"), std::nullopt);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_TRUE(S_ISFIFO(StatusOf(fifo).st_mode));
}

TEST(FileCommitLinksTest, ALinkLoopIsRefusedAndKept)
{
    const TempFolder folder;
    fs::create_symlink("b", folder.Path() / "a");
    fs::create_symlink("a", folder.Path() / "b");
    EXPECT_EQ(CommitFile(folder.Path() / "a", "new"), "Too many levels of symbolic links");
    EXPECT_EQ(fs::read_symlink(folder.Path() / "a"), "b");
    EXPECT_EQ(fs::read_symlink(folder.Path() / "b"), "a");
    // Counts the entries without following them: the two links and no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

// In a sticky folder that everyone may write, the kernel follows a link only for its owner or
// the folder's: another user's link there must not lead root's save into a private file.
TEST(FileCommitLinksTest, AnotherUsersLinkInASharedFolderIsNotFollowed)
{
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "needs root to give a link to another user";
    }
    const TempFolder folder;
    const fs::path privateFile = folder.Write("private", "secret");
    const fs::path shared = folder.Path() / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(01777));
    const fs::path planted = shared / "post.txt";
    fs::create_symlink(privateFile, planted);
    // lchown changes the link itself; chown would follow it and give the private file away
    // instead.
    ASSERT_EQ(::lchown(planted.c_str(), 65534, 65534), 0);
    EXPECT_EQ(CommitFile(planted, "overwritten"), "Permission denied");
    EXPECT_EQ(ReadBytes(privateFile), "secret");
    EXPECT_TRUE(fs::is_symlink(planted));

    // Root's own link there is followed, as are links in a folder that is not shared.
    const fs::path own = shared / "own.txt";
    fs::create_symlink(privateFile, own);
    EXPECT_EQ(CommitFile(own, "written"), std::nullopt);
    EXPECT_EQ(ReadBytes(privateFile), "written");
    // Without the sticky bit the kernel's rule no longer applies, so the same link that was
    // refused above is now followed.
    fs::permissions(shared, fs::perms(0777));
    EXPECT_EQ(CommitFile(planted, "again"), std::nullopt);
    EXPECT_EQ(ReadBytes(privateFile), "again");
}

TEST(FileCommitMetadataTest, KeepsTheAclAndExtendedAttributes)
{
    const TempFolder folder;
    const fs::path path = folder.Write("Sleevescribe.ini", "old");
    const std::string attribute = "kept by the save";
    // Also serves as the probe for attribute support, since some file systems refuse user
    // attributes.
    if (::setxattr(path.c_str(), "user.sleevescribe.note", attribute.data(), attribute.size(), 0) !=
        0) {
        GTEST_SKIP() << "the temporary folder's file system holds no user attributes";
    }
    // With a named user in the list, the mode's group bits show the mask, so this file reads as
    // 0660 although its group may only read. Copying the mode alone would lose the named user and
    // let the group write.
    acl_t acl = ::acl_from_text("u::rw-,u:65534:rw-,g::r--,m::rw-,o::---");
    ASSERT_NE(acl, nullptr);
    ASSERT_EQ(::acl_set_file(path.c_str(), ACL_TYPE_ACCESS, acl), 0);
    ::acl_free(acl);
    const auto aclText = [&] {
        acl_t read = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
        char* text = ::acl_to_any_text(read, nullptr, ',', 0);
        std::string result = text != nullptr ? text : "";
        ::acl_free(text);
        ::acl_free(read);
        return result;
    };
    const std::string before = aclText();

    EXPECT_EQ(CommitFile(path, "new"), std::nullopt);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(aclText(), before);
    std::string value(64, '\0');
    const ssize_t size =
        ::getxattr(path.c_str(), "user.sleevescribe.note", value.data(), value.size());
    // Must stop the test on failure, because a size of -1 would become a huge length in the
    // resize. On success the size cuts the 64-byte buffer down to the 16 bytes stored.
    ASSERT_GE(size, 0);
    value.resize(static_cast<std::size_t>(size));
    EXPECT_EQ(value, attribute);
}

TEST(FileCommitMetadataTest, RootKeepsAnotherUsersOwnerGroupAndSetIdBits)
{
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "needs root to save another user's file";
    }
    const TempFolder folder;
    const fs::path path = folder.Write("tool", "old");
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    // Has to follow the chown, which clears the set-user-ID and set-group-ID bits of an executable
    // file. 06750 is both of those bits plus 0750.
    ASSERT_EQ(::chmod(path.c_str(), 06750), 0);
    EXPECT_EQ(CommitFile(path, "new"), std::nullopt);
    const struct stat status = StatusOf(path);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(status.st_mode & 07777, 06750u);
}

// Each commit's clean-up of leftovers runs while the others make their temporary files; none may
// take another's file away.
TEST(FileCommitConcurrencyTest, CommitsOfOneFileAtOnceAllSucceed)
{
    const TempFolder folder;
    const fs::path path = folder.Write("post.txt", "old");
    constexpr int kWriters = 8;
    constexpr int kCommits = 200;
    // One slot for each writer, sized before the threads start, so each thread writes only its own
    // string and no lock is needed. A slot that stays empty means none of its 200 commits failed.
    std::vector<std::string> failures(kWriters);
    std::vector<std::thread> writers;
    writers.reserve(kWriters);
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([&, writer] {
            // Each writer commits 1000 copies of its own letter, 'a' to 'h'. Which one comes last
            // is not fixed, but a file mixed from two commits or cut short cannot equal 1000
            // copies of its first letter.
            const std::string bytes(1000, static_cast<char>('a' + writer));
            for (int commit = 0; commit < kCommits; ++commit) {
                if (const std::optional<std::string> reason = CommitFile(path, bytes)) {
                    failures[static_cast<std::size_t>(writer)] = *reason;
                }
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(failures, std::vector<std::string>(kWriters));
    const std::string last = ReadBytes(path);
    EXPECT_EQ(last, std::string(1000, last.front()));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"post.txt"});
}

} // namespace
