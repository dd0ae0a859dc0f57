#include "io/OwnThread.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

TEST(InPartsTest, GivesEachPartsResultInPartOrderAndDoesTheFirstOnTheCallersThread)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> calls = 0;
    const auto results = InParts(5, [&](std::size_t part) {
        ++calls;
        // The later parts finish first, so results given as they end would come reversed.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 * (5 - part)));
        return std::pair{part, std::this_thread::get_id() == caller};
    });
    ASSERT_EQ(results.size(), 5U);
    EXPECT_EQ(calls, 5);
    for (std::size_t part = 0; part < results.size(); ++part) {
        EXPECT_EQ(results[part].first, part);
        EXPECT_EQ(results[part].second, part == 0) << "part " << part;
    }
    EXPECT_TRUE(
        InParts(0, [&](std::size_t part) { return ++calls + static_cast<int>(part); }).empty());
    EXPECT_EQ(calls, 5);
}

// A caller that catches the exception may free what the parts read: none may still run.
TEST(InPartsTest, EveryPartHasEndedWhenOneThrows)
{
    for (const std::size_t throwing : {0U, 1U}) {
        std::atomic<int> ended = 0;
        const auto work = [&](std::size_t part) {
            if (part == throwing) {
                throw std::runtime_error("part failed");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ++ended;
            return part;
        };
        EXPECT_THROW(InParts(3, work), std::runtime_error);
        EXPECT_EQ(ended, 2) << "part " << throwing << " threw";
    }
}

} // namespace
