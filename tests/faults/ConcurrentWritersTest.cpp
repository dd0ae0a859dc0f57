#include "ChildProcess.h"
#include "FaultData.h"
#include "settings/IniStore.h"
#include "settings/SettingsFile.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Writers of the settings file at the same moment: two Sleevescribe processes adding references,
// and an editor that saves the file in place (truncates it, pauses, writes) while a reference is
// added. Nothing either of them wrote may be lost, and the file is never a mix.

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

std::vector<std::string> AddCommand(const fs::path& settings, const std::string& key)
{
    return {kSettingsWriteDriver.string(), settings.string(), "Personnel", key,
            "http://example.org/bio/" + key};
}

std::string Added(std::string_view bytes, const std::string& key)
{
    return IniSetValue(bytes, "Personnel", key, "http://example.org/bio/" + key).value_or("");
}

TEST(ConcurrentWritersTest, TwoProcessesAddingAtOnceBothKeepTheirReference)
{
    constexpr int kRounds = 1000;
    const TempFolder folder;
    const std::string original = ShippedSettings();
    const fs::path settings = folder.Write("Sleevescribe.ini", original);
    int bothKept = 0;
    for (int round = 0; round < kRounds; ++round) {
        WriteBytes(settings, original);
        ChildProcess first(AddCommand(settings, "First_Writer"));
        ChildProcess second(AddCommand(settings, "Second_Writer"));
        const ChildOutcome firstOutcome = first.Wait();
        const ChildOutcome secondOutcome = second.Wait();
        ASSERT_TRUE(firstOutcome.Succeeded()) << firstOutcome.errors;
        ASSERT_TRUE(secondOutcome.Succeeded()) << secondOutcome.errors;
        const std::string result = FileBytes(settings);
        const std::string firstThenSecond = Added(Added(original, "First_Writer"), "Second_Writer");
        const std::string secondThenFirst = Added(Added(original, "Second_Writer"), "First_Writer");
        ASSERT_TRUE(result == firstThenSecond || result == secondThenFirst)
            << "round " << round << ": " << SameBytes(result, firstThenSecond).message();
        ++bothKept;
    }
    EXPECT_EQ(StrayNames(folder, {"Sleevescribe.ini"}), std::vector<std::string>{});
    std::printf("[figures] two writers: %d rounds, both references kept in %d\n", kRounds,
                bothKept);
}

// An editor's save in place: opens the file for writing (which truncates it), pauses, writes its
// own bytes and closes. Runs in a process of its own, as an editor does.
pid_t StartEditor(const fs::path& settings, const std::string& bytes,
                  std::chrono::microseconds startDelay, std::chrono::microseconds pause)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::this_thread::sleep_for(startDelay);
        const int file = ::open(settings.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (file < 0) {
            ::_exit(2);
        }
        std::this_thread::sleep_for(pause);
        const bool written =
            ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ::close(file);
        ::_exit(written ? 0 : 3);
    }
    return pid;
}

TEST(ConcurrentWritersTest, AnEditorSavingInPlaceWhileAReferenceIsAddedLosesNothing)
{
    constexpr int kRounds = 200;
    const TempFolder folder;
    const std::string original = ShippedSettings();
    const std::string edited = Added(original, "Edited_By_Hand");
    const std::string bothWrites = Added(edited, "Added_By_Sleevescribe");
    const fs::path settings = folder.Write("Sleevescribe.ini", original);
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> startDelay(0, 6000);
    std::uniform_int_distribution<int> pause(0, 40000);
    int bothKept = 0;
    int editorLast = 0;
    for (int round = 0; round < kRounds; ++round) {
        WriteBytes(settings, original);
        ChildProcess writer(AddCommand(settings, "Added_By_Sleevescribe"));
        const pid_t editor =
            StartEditor(settings, edited, std::chrono::microseconds(startDelay(random)),
                        std::chrono::microseconds(pause(random)));
        ASSERT_GT(editor, 0);
        int editorStatus = 0;
        ASSERT_EQ(::waitpid(editor, &editorStatus, 0), editor);
        ASSERT_TRUE(WIFEXITED(editorStatus) && WEXITSTATUS(editorStatus) == 0);
        const ChildOutcome outcome = writer.Wait();
        ASSERT_TRUE(outcome.Succeeded()) << outcome.errors;
        const std::string result = FileBytes(settings);
        // The editor's save is never lost; the reference is kept unless the editor, which read
        // the file before, saved over it after the reference was in.
        if (result == bothWrites) {
            ++bothKept;
        } else {
            ASSERT_TRUE(SameBytes(result, edited)) << "round " << round;
            ++editorLast;
        }
    }
    EXPECT_EQ(StrayNames(folder, {"Sleevescribe.ini"}), std::vector<std::string>{});
    std::printf("[figures] in-place editor: %d rounds, both writes kept in %d, the editor's save "
                "after the reference in %d, nothing lost\n",
                kRounds, bothKept, editorLast);
}

// A Save or render reads a large settings file mapped, not copied. An editor that saves the file
// in place meanwhile waits until the read is over, so the reader's bytes stay the file as it was
// (an editor truncating a mapped file would otherwise end the reader with SIGBUS); and where
// another program holds the file open for writing, the file is read instead, the same bytes.
TEST(ConcurrentWritersTest, AnEditorSavingInPlaceWhileALargeFileIsReadWaitsForTheRead)
{
    const TempFolder folder;
    const std::string original =
        SettingsWithReferences("http://example.org/bio/Ann_Smith", OtherReferences(30000));
    ASSERT_GT(original.size(), std::size_t{1} << 20);
    const fs::path settings = folder.Write("Sleevescribe.ini", original);
    const std::string edited = "[Personnel]\r\nBob=http://example.org/bob\r\n";
    std::optional<ChildProcess> editor;
    {
        const SettingsSnapshot snapshot = ReadSettingsSnapshot(folder.Path());
        // A program of its own, as an editor is: a forked copy of this one would hold the lease.
        editor.emplace(std::vector<std::string>{"/bin/sh", "-c", "printf '%s' \"$0\" > \"$1\"",
                                                edited, settings.string()});
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(fs::file_size(settings), original.size()) << "the editor did not wait";
        EXPECT_TRUE(SameBytes(std::string(snapshot.Text()), original));
    }
    const ChildOutcome outcome = editor->Wait();
    EXPECT_TRUE(outcome.Succeeded()) << outcome.errors;
    EXPECT_TRUE(SameBytes(FileBytes(settings), edited));

    WriteBytes(settings, original);
    const int writer = ::open(settings.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    {
        const SettingsSnapshot snapshot = ReadSettingsSnapshot(folder.Path());
        EXPECT_TRUE(SameBytes(std::string(snapshot.Text()), original));
    }
    ::close(writer);
}

// A writer that holds the lock and never lets go: the next one waits a bounded time and says so.
TEST(ConcurrentWritersTest, AWriterThatKeepsTheLockMakesTheNextGiveUpWithAReason)
{
    const TempFolder folder;
    const std::string original = ShippedSettings();
    const fs::path settings = folder.Write("Sleevescribe.ini", original);
    const int held = ::open(settings.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    const ChildOutcome outcome = RunToEnd(AddCommand(settings, "Waiting_Writer"));
    const auto waited = std::chrono::steady_clock::now() - start;
    ::close(held);
    EXPECT_TRUE(outcome.exited && outcome.exitCode == 1);
    EXPECT_EQ(outcome.errors,
              "Another Sleevescribe is writing the settings file; try again in a moment\n");
    EXPECT_LT(waited, 30s);
    EXPECT_TRUE(SameBytes(FileBytes(settings), original));
}

} // namespace
