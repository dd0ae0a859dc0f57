/*
 * Checks how brace pairs are found and turned into bold tags: EmphasizeBraces rewrites a string in
 * place, and FindBracePairs reports the pairs and the position of an open brace that has no
 * partner. An open brace pairs with the next close brace, and a further open brace between them is
 * plain text. Short lines are covered by the parameterized cases and the table test, long ones by
 * the last two tests, which also check the resulting length.
 */
#include "post/BraceEmphasis.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct EmphasisCase
{
    std::string name;
    std::string line;
    std::string emphasized;
};

// gtest finds this overload through the namespace of its argument and prints the case name when a
// test fails; without it the object would be dumped as raw bytes.
void PrintTo(const EmphasisCase& emphasisCase, std::ostream* out)
{
    *out << emphasisCase.name;
}

class BraceEmphasisTest : public testing::TestWithParam<EmphasisCase>
{};

TEST_P(BraceEmphasisTest, RewritesEachPairAndNothingElse)
{
    std::string line = GetParam().line;
    EmphasizeBraces(line);
    EXPECT_EQ(line, GetParam().emphasized);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BraceEmphasisTest,
    testing::Values(EmphasisCase{"OnePair", "{one} two", "[b]one[/b] two"},
                    EmphasisCase{"TwoPairs", "{a} and {b}", "[b]a[/b] and [b]b[/b]"},
                    EmphasisCase{"InnerOpenBraceIsText", "{a{b}c}", "[b]a{b[/b]c}"},
                    EmphasisCase{"CloseBeforeOpenIsText", "x}y{z", "x}y{z"},
                    EmphasisCase{"UnclosedBraceEndsTheSearch", "{a} {b", "[b]a[/b] {b"},
                    EmphasisCase{"EmptyPair", "{}", "[b][/b]"},
                    EmphasisCase{"NoBraces", "01 Intro", "01 Intro"},
                    EmphasisCase{"EmptyLine", "", ""},
                    EmphasisCase{"PairAtBothEnds", "{a}x{b}", "[b]a[/b]x[b]b[/b]"},
                    EmphasisCase{"AdjacentPairs", "{a}{b}", "[b]a[/b][b]b[/b]"},
                    EmphasisCase{"UnclosedBraceBeforeLaterPairs", "{a {b} {c", "[b]a {b[/b] {c"},
                    EmphasisCase{"FormatSignsStayText", "{%s} 100%", "[b]%s[/b] 100%"},
                    EmphasisCase{"HighBytesStayText", "{\xC0\xFF}", "[b]\xC0\xFF[/b]"}),
    CaseName());

// The warnings name the brace that emphasis leaves as typed; both must pair braces alike.
TEST(BracePairs, NameTheOpenBraceThatEndedTheSearch)
{
    struct Case
    {
        std::string_view line;
        std::optional<std::size_t> unclosed;
        std::size_t pairs;
    };
    // Positions count from 0. In "{a {b} {c" the brace at 0 pairs with the close brace at 5, the
    // one at 3 is text, and the search goes on after 5 and ends at the unclosed brace at 7.
    for (const Case& c : {Case{"{a} {b", 4, 1}, Case{"{a {b} {c", 7, 1}, Case{"x}y{z", 3, 0},
                          Case{"{a}{b}", std::nullopt, 2}, Case{"{a{b}c}", std::nullopt, 1},
                          Case{"", std::nullopt, 0}}) {
        const BracePairs found = FindBracePairs(c.line);
        EXPECT_EQ(found.unclosed, c.unclosed) << c.line;
        EXPECT_EQ(found.pairs.size(), c.pairs) << c.line;
    }
}

TEST(BraceEmphasisLongLine, FullSlotOfPairsGrowsByFiveCharactersEachAndIsKeptWhole)
{
    // 66 pairs and one brace left over: 199 characters, as long as a slot holds.
    std::string line;
    std::string expected;
    for (int pair = 0; pair < 66; ++pair) {
        line += "{x}";
        expected += "[b]x[/b]";
    }
    line += "{";
    expected += "{";
    ASSERT_EQ(line.size(), 199U);

    EmphasizeBraces(line);

    // "{" becomes "[b]", two characters longer, and "}" becomes "[/b]", three longer. 66 pairs
    // therefore add 330 characters to the 199, which gives 529.
    EXPECT_EQ(line.size(), 199U + 66 * 5);
    EXPECT_EQ(line, expected);
}

TEST(BraceEmphasisLongLine, NinetyNineEmptyPairsMakeTheLongestWorkingLine)
{
    std::string line;
    for (int pair = 0; pair < 99; ++pair) {
        line += "{}";
    }
    line += "z";

    EmphasizeBraces(line);

    // The 198 braces and the z make 199 characters, and 99 pairs add 5 each, or 495.
    EXPECT_EQ(line.size(), 694U);
    EXPECT_EQ(line.substr(0, 14), "[b][/b][b][/b]");
    EXPECT_EQ(line.back(), 'z');
}

} // namespace
