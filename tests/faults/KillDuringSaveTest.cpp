#include "ChildProcess.h"
#include "FaultData.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <thread>

// Saves killed at random moments, from before the program has started to after it has renamed
// its file into place: the file must hold its old bytes or the new ones, never anything else.

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 200;

using Clock = std::chrono::steady_clock;

struct SaveRound
{
    std::vector<std::string> command;
    std::string newBytes;
};

struct KillCounts
{
    int keptOld = 0;
    int tookNew = 0;
    int finished = 0; // ended before the kill
    int strays = 0;
};

// A leftover of the commit: ".<file>.sleevescribe-" and six letters or digits.
bool IsCommitLeftover(const std::string& name, const fs::path& file)
{
    const std::string prefix = "." + file.filename().string() + ".sleevescribe-";
    return name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

class KillDuringSaveTest : public testing::Test
{
protected:
    // Runs `kRounds` saves of `file`, each killed after a random delay of up to the time a
    // whole save takes. `nextRound` gives what the save of a round writes over `current`.
    void KillSavesAtRandom(
        const fs::path& file,
        const std::function<SaveRound(int round, const std::string& current)>& nextRound)
    {
        // The middle of three whole saves, so that a cold first start does not stretch it.
        std::vector<Clock::duration> wholeSaves;
        for (int round = 0; round < 3; ++round) {
            const SaveRound save = nextRound(-1 - round, FileBytes(file));
            const Clock::time_point start = Clock::now();
            const ChildOutcome outcome = RunToEnd(save.command, setup);
            wholeSaves.push_back(Clock::now() - start);
            ASSERT_TRUE(outcome.Succeeded()) << outcome.errors;
            ASSERT_TRUE(SameBytes(FileBytes(file), save.newBytes));
        }
        std::sort(wholeSaves.begin(), wholeSaves.end());
        const Clock::duration wholeSave = wholeSaves[1];
        ASSERT_EQ(StrayNames(folder, expectedNames), std::vector<std::string>{});

        std::mt19937 random(8);
        std::uniform_int_distribution<Clock::rep> delays(0, wholeSave.count());
        std::vector<std::string> seen = expectedNames;
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            const std::string before = FileBytes(file);
            const SaveRound save = nextRound(round, before);
            ASSERT_NE(save.newBytes, before);
            ChildProcess child(save.command, setup);
            std::this_thread::sleep_for(Clock::duration(delays(random)));
            child.Kill();
            const ChildOutcome outcome = child.Wait();
            const std::string after = FileBytes(file);
            if (outcome.Succeeded()) {
                ASSERT_TRUE(SameBytes(after, save.newBytes));
                ++counts.finished;
            } else {
                ASSERT_EQ(outcome.signal, SIGKILL) << outcome.errors;
                ASSERT_TRUE(after == before || after == save.newBytes)
                    << "a killed save left " << after.size() << " bytes, neither the old "
                    << before.size() << " nor the new " << save.newBytes.size();
                ++(after == before ? counts.keptOld : counts.tookNew);
            }
            // A kill before the rename leaves the new bytes, or their beginning, under the
            // commit's temporary name; the next save that gets through removes it.
            for (const std::string& stray : StrayNames(folder, seen)) {
                ASSERT_TRUE(IsCommitLeftover(stray, file)) << stray;
                ASSERT_TRUE(save.newBytes.starts_with(FileBytes(folder.Path() / stray))) << stray;
                seen.push_back(stray);
                ++counts.strays;
            }
        }

        const SaveRound last = nextRound(kRounds, FileBytes(file));
        const ChildOutcome outcome = RunToEnd(last.command, setup);
        ASSERT_TRUE(outcome.Succeeded()) << outcome.errors;
        EXPECT_TRUE(SameBytes(FileBytes(file), last.newBytes));
        EXPECT_EQ(StrayNames(folder, expectedNames), std::vector<std::string>{});
        std::printf(
            "%d rounds, a whole save %lld ms: %d kept the old bytes, %d had the new ones "
            "when killed, %d finished first; %d left a temporary file, cleared by a later save\n",
            kRounds,
            static_cast<long long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(wholeSave).count()),
            counts.keptOld, counts.tookNew, counts.finished, counts.strays);
        RecordProperty("rounds", kRounds);
        RecordProperty("keptOld", counts.keptOld);
        RecordProperty("tookNew", counts.tookNew);
        RecordProperty("finished", counts.finished);
        RecordProperty("strays", counts.strays);
    }

    TempFolder folder;
    std::vector<std::string> expectedNames;
    ChildSetup setup;
    KillCounts counts;
};

class KillDuringReferenceWriteTest : public KillDuringSaveTest
{
protected:
    void KillWritesAtRandom()
    {
        const std::string others = OtherReferences(15000); // about a megabyte to rewrite
        const auto url = [](int round) {
            return "http://example.org/bio/round-" + std::to_string(round);
        };
        const fs::path settings =
            folder.Write("Sleevescribe.ini", SettingsWithReferences(url(-9), others));
        expectedNames = {"Sleevescribe.ini"};
        KillSavesAtRandom(settings, [&](int round, const std::string&) {
            return SaveRound{WriteReferenceCommand(settings, url(round)),
                             SettingsWithReferences(url(round), others)};
        });
    }
};

TEST_F(KillDuringReferenceWriteTest, LeavesTheOldSettingsOrTheNew)
{
    KillWritesAtRandom();
}

TEST_F(KillDuringSaveTest, SavingAPostLeavesTheOldPostOrTheNew)
{
    const fs::path settings = folder.Write("Sleevescribe.ini", ShippedSettings());
    const std::vector<fs::path> releases = {
        folder.Write("release-a.json", LargestReleaseJson("A")),
        folder.Write("release-b.json", LargestReleaseJson("B")),
    };
    const fs::path post = folder.Path() / "post.txt";
    expectedNames = {"Sleevescribe.ini", "post.txt", "release-a.json", "release-b.json"};
    std::vector<std::string> posts;
    for (const fs::path& release : releases) {
        const ChildOutcome outcome = RunToEnd(RenderCommand(settings, release, post));
        ASSERT_TRUE(outcome.Succeeded()) << outcome.errors;
        posts.push_back(FileBytes(post));
    }
    ASSERT_NE(posts[0], posts[1]);
    KillSavesAtRandom(post, [&](int, const std::string& current) {
        const std::size_t next = current == posts[0] ? 1 : 0;
        return SaveRound{RenderCommand(settings, releases[next], post), posts[next]};
    });
}

} // namespace
