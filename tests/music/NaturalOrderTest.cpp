/*
 * Sorts file names with NaturalLess and checks its rules as a comparison for std::sort.
 */
#include "music/NaturalOrder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(NaturalOrder, SortsNumbersByValueAndLettersWithoutCase)
{
    std::vector<std::string> names = {
        "10 - Ten.flac", "track10.flac",  "2 - Two.flac", "Track2.flac", "b.flac",
        "A.flac",        "01 - One.flac", "1 - One.flac", "CD10",        "CD9"};
    std::sort(names.begin(), names.end(), NaturalLess);
    // "1" and "01" are equal in value, so the one without the leading zero goes first.
    const std::vector<std::string> expected = {
        "1 - One.flac", "01 - One.flac", "2 - Two.flac", "10 - Ten.flac", "A.flac",
        "b.flac",       "CD9",           "CD10",         "Track2.flac",   "track10.flac"};
    EXPECT_EQ(names, expected);
}

// std::sort has undefined behaviour if a name comes before itself or two names each come before
// the other. Every pair is tried in both directions.
TEST(NaturalOrder, IsAStrictOrder)
{
    const std::vector<std::string> names = {"", "a", "a1", "a01", "a1b", "a10", "A1", "1", "01x"};
    for (const std::string& a : names) {
        EXPECT_FALSE(NaturalLess(a, a)) << a;
        for (const std::string& b : names) {
            EXPECT_FALSE(NaturalLess(a, b) && NaturalLess(b, a)) << a << " / " << b;
        }
    }
}
