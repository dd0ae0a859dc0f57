#include "ChildProcess.h"
#include "FaultData.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// The real programs against files and limits a hostile or unlucky machine gives them: memory that
// runs out, special files named as the output, a leftover on a full disk, a file shared through
// its group.

namespace fs = std::filesystem;

namespace {

constexpr rlim_t kMemoryLimit = rlim_t{512} * 1024 * 1024;

bool UnderAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

// A program that runs out of memory says so and fails; it neither aborts nor writes.
TEST(OutOfMemoryTest, TheRendererSaysSoAndWritesNothing)
{
    if (UnderAddressSanitizer()) {
        GTEST_SKIP() << "the sanitizer reserves more address space than the limit allows";
    }
    const TempFolder folder;
    const fs::path release = folder.Write("release.json", LargestReleaseJson("Memory"));
    // A settings file just within the size the renderer reads, holding nothing but zeros: it must
    // be in memory whole, and the limit leaves no room for it.
    const fs::path settings = folder.Write("Sleevescribe.ini", "");
    ASSERT_EQ(::truncate(settings.c_str(), off_t{250} * 1000 * 1000), 0);
    const fs::path post = folder.Write("post.txt", "old post");
    ChildSetup setup;
    setup.addressSpaceLimit = rlim_t{128} * 1024 * 1024;
    const ChildOutcome outcome = RunToEnd(RenderCommand(settings, release, post), setup);
    EXPECT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    EXPECT_EQ(outcome.exitCode, 1) << outcome.errors;
    EXPECT_NE(outcome.errors.find("not enough memory"), std::string::npos) << outcome.errors;
    EXPECT_EQ(FileBytes(post), "old post");
    EXPECT_EQ(StrayNames(folder, {"Sleevescribe.ini", "post.txt", "release.json"}),
              std::vector<std::string>{});
}

// 16 MiB of nested arrays, which a parser keeping a frame for each would need gigabytes for, is
// refused as any release file that is not one, within a modest limit.
TEST(OutOfMemoryTest, DeepNestingIsRefusedWithinBoundedMemory)
{
    if (UnderAddressSanitizer()) {
        GTEST_SKIP() << "the sanitizer reserves more address space than the limit allows";
    }
    const TempFolder folder;
    const fs::path settings = folder.Write("Sleevescribe.ini", ShippedSettings());
    const fs::path release =
        folder.Write("release.json", std::string(std::size_t{16} * 1024 * 1024, '['));
    const fs::path post = folder.Write("post.txt", "old post");
    ChildSetup setup;
    setup.addressSpaceLimit = kMemoryLimit;
    const ChildOutcome outcome = RunToEnd(RenderCommand(settings, release, post), setup);
    EXPECT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    EXPECT_EQ(outcome.exitCode, 2) << outcome.errors;
    EXPECT_TRUE(outcome.errors.starts_with("sleevescribe-render: ")) << outcome.errors;
    EXPECT_NE(outcome.errors.find("not valid JSON"), std::string::npos) << outcome.errors;
    EXPECT_EQ(FileBytes(post), "old post");
    EXPECT_EQ(StrayNames(folder, {"Sleevescribe.ini", "post.txt", "release.json"}),
              std::vector<std::string>{});
}

// `--output` naming a device or the standard output writes to it as a shell's redirection would.
TEST(SpecialOutputTest, ADeviceOrTheStandardOutputIsWrittenNotReplaced)
{
    const TempFolder folder;
    const fs::path settings = folder.Write("Sleevescribe.ini", ShippedSettings());
    const fs::path release = folder.Write("release.json", LargestReleaseJson("Special"));
    fs::path full = "/dev/full";
    if (RunningAsRoot()) {
        // A node of its own, so that a commit that wrongly replaced it spares the machine's.
        full = folder.Path() / "full";
        ASSERT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)), 0);
    }
    const ChildOutcome refused = RunToEnd(RenderCommand(settings, release, full));
    EXPECT_TRUE(refused.exited && refused.exitCode == 1);
    EXPECT_EQ(refused.errors, "sleevescribe-render: The File " + full.string() +
                                  " can't be written: No space left on device\n");
    struct stat status
    {};
    ASSERT_EQ(::stat(full.c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));

    // As `sleevescribe-render --output /dev/stdout ... >> log`: the post is added to the log.
    const fs::path log = folder.Write("log.txt", "kept\n");
    const fs::path expected = folder.Path() / "expected.txt";
    ASSERT_TRUE(RunToEnd(RenderCommand(settings, release, expected)).Succeeded());
    const std::string command =
        "'" + kRenderProgram.string() + "' --site corvid-hall --settings '" + settings.string() +
        "' --output /dev/stdout '" + release.string() + "' >> '" + log.string() + "'";
    const ChildOutcome appended = RunToEnd({"/bin/sh", "-c", command});
    EXPECT_TRUE(appended.Succeeded()) << appended.errors;
    EXPECT_TRUE(SameBytes(FileBytes(log), "kept\n" + FileBytes(expected)));
}

// A file name holding a line break, a terminal's escape sequence and a byte that is no UTF-8 shows
// in messages as the JSON errors show such text, so none of it reaches the terminal raw.
TEST(HostileNameTest, ShowsInMessagesByTheCodesOfItsBytes)
{
    const TempFolder folder;
    const fs::path settings = folder.Write("Sleevescribe.ini", ShippedSettings());
    const fs::path release = folder.Write("release\n\x1B[2J\xFF.json", "{");
    const fs::path post = folder.Path() / "post\n\x1B[2J\xFF.txt";
    fs::create_directory(post);
    const std::string shownFolder = folder.Path().string();

    const ChildOutcome unreadable = RunToEnd(RenderCommand(settings, release, post));
    EXPECT_EQ(unreadable.exitCode, 2);
    EXPECT_TRUE(unreadable.errors.starts_with("sleevescribe-render: " + shownFolder +
                                              "/release<U+000A><U+001B>[2J<0xFF>.json: "))
        << unreadable.errors;
    EXPECT_EQ(unreadable.errors.find('\x1B'), std::string::npos);
    EXPECT_EQ(unreadable.errors.find('\n'), unreadable.errors.size() - 1);

    WriteBytes(release, LargestReleaseJson("Named"));
    const ChildOutcome unwritable = RunToEnd(RenderCommand(settings, release, post));
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_EQ(unwritable.errors, "sleevescribe-render: The File " + shownFolder +
                                     "/post<U+000A><U+001B>[2J<0xFF>.txt can't be written: Is a "
                                     "directory\n");
}

// A killed save's leftover may be what fills the disk; it goes before the next save writes.
TEST(LeftoverOnAFullDiskTest, IsClearedBeforeTheNextSaveWrites)
{
    const TempFolder folder;
    const std::string original = ShippedSettings();
    const fs::path settings = folder.Write("Sleevescribe.ini", original);
    folder.Write(".Sleevescribe.ini.sleevescribe-a1B2c3", "half-written bytes");
    ChildSetup setup;
    setup.fileSizeLimit = 0;
    const ChildOutcome outcome =
        RunToEnd(WriteReferenceCommand(settings, "http://example.org/"), setup);
    EXPECT_TRUE(outcome.exited && outcome.exitCode == 1);
    EXPECT_EQ(outcome.errors, "File too large\n");
    EXPECT_TRUE(SameBytes(FileBytes(settings), original));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Sleevescribe.ini"});
}

// A file its group may write is written by a member of the group, who then owns the new file: the
// set-user-ID and set-group-ID bits go, as cp drops them, since they would now grant the saver's
// rights.
TEST(GroupWritableFileTest, AMemberOfTheGroupSavesItAndTheSetIdBitsGo)
{
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "needs root to hand the file to another owner and run as nobody";
    }
    const TempFolder folder;
    const std::string original = ShippedSettings();
    const fs::path settings = folder.Write("Sleevescribe.ini", original);
    // The folder is nobody's, the file root's, its group nobody's.
    ShareWithNobody(folder, {folder.Path()});
    ASSERT_EQ(::chown(settings.c_str(), 0, NobodyGid()), 0);
    ASSERT_EQ(::chmod(settings.c_str(), 06464), 0);
    ChildSetup setup;
    setup.dropRoot = true;
    const ChildOutcome outcome =
        RunToEnd(WriteReferenceCommand(settings, "http://example.org/group"), setup);
    EXPECT_TRUE(outcome.Succeeded()) << outcome.errors;
    EXPECT_NE(FileBytes(settings).find("http://example.org/group"), std::string::npos);
    struct stat status
    {};
    ASSERT_EQ(::stat(settings.c_str(), &status), 0);
    EXPECT_EQ(status.st_gid, NobodyGid());
    EXPECT_EQ(status.st_mode & 07777, 0464u);
}

// A file on a read-only mount: the system's own reason, not "Permission denied". The mount is made
// in a mount namespace of the test's own child, so nothing outside it sees it.
TEST(ReadOnlyMountTest, TheReasonIsTheSystems)
{
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "needs root to mount a file system";
    }
    const TempFolder folder;
    const fs::path mounted = folder.Path() / "mounted";
    fs::create_directory(mounted);
    const fs::path settings = mounted / "Sleevescribe.ini";
    const ChildOutcome outcome = RunForked({}, [&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("sleevescribe", mounted.c_str(), "tmpfs", 0, nullptr) != 0) {
            return "no mount namespace";
        }
        WriteBytes(settings, ShippedSettings());
        if (::mount(nullptr, mounted.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            return "no mount namespace";
        }
        const ChildOutcome run = RunToEnd(WriteReferenceCommand(settings, "http://example.org/ro"));
        return std::to_string(run.exitCode) + " " + run.errors;
    });
    if (outcome.errors == "no mount namespace") {
        GTEST_SKIP() << "this machine gives the test no mount namespace of its own";
    }
    EXPECT_TRUE(outcome.Succeeded());
    EXPECT_EQ(outcome.errors, "1 Read-only file system\n");
}

} // namespace
