/*
 * Checks how text is trimmed, cut to 199 characters and stored in slots, for single fields and for
 * boxes of many lines. Table-driven cases feed the parameterised tests, while plain tests pin down
 * the order of trimming and cutting, repeated capture and line splitting. LinesInMemory stands in
 * as the source of lines, so the tests need no real text box.
 */
#include "release/FieldCapture.h"

#include "release/ReleaseRecord.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TrimCase
{
    const char* name;
    std::string text;
    std::string trimmed;
};

class TrimTest : public testing::TestWithParam<TrimCase>
{};

TEST_P(TrimTest, RemovesOnlySpacesAtBothEnds)
{
    EXPECT_EQ(Trim(GetParam().text), GetParam().trimmed);
}

// Only the space character counts as blank: tabs and the byte A0 survive, and they also shield
// what lies inside them. The escape in the A0 case ends before x because x is not a hex digit; a
// letter from a to f there would be read as part of it.
INSTANTIATE_TEST_SUITE_P(Cases, TrimTest,
                         testing::Values(TrimCase{"Empty", "", ""},
                                         TrimCase{"SpacesOnly", "    ", ""},
                                         TrimCase{"BothEnds", "  Kind of Blue  ", "Kind of Blue"},
                                         TrimCase{"InnerSpacesKept", "a  b", "a  b"},
                                         TrimCase{"TabsKept", "\tx\t", "\tx\t"},
                                         TrimCase{"SpaceOutsideTab", " \tx\t ", "\tx\t"},
                                         TrimCase{"NoBreakSpaceKept", "\xA0x\xA0", "\xA0x\xA0"},
                                         TrimCase{"SingleCharacter", " x ", "x"}),
                         CaseName());

TEST(CaptureFieldTest, StoresTrimmedTextReplacingTheOld)
{
    LineSlot slot("old text that is longer");
    CaptureField(slot, "  Album  ");
    EXPECT_EQ(slot.Text(), "Album");
    // Blank input must clear the slot, not leave the previous "Album" in place.
    CaptureField(slot, "   ");
    EXPECT_TRUE(slot.IsEmpty());
}

TEST(CaptureFieldTest, KeepsTheFirst199CharactersAfterTrimming)
{
    LineSlot slot;
    // Trimming comes first, so the two leading spaces use up none of the 199 places: 150 a's leave
    // room for 49 b's. Cutting first would leave only 47.
    const std::string text = "  " + std::string(150, 'a') + std::string(100, 'b') + "  ";
    CaptureField(slot, text);
    EXPECT_EQ(slot.Text(), std::string(150, 'a') + std::string(49, 'b'));
}

struct LinesCase
{
    const char* name;
    std::vector<std::string> lines;
    std::size_t capacity;
    std::vector<std::string> slots; // the expected non-empty prefix; the rest must be empty
};

class CaptureLinesTest : public testing::TestWithParam<LinesCase>
{};

// Both ends are included, so Numbered(4, 103) gives 100 lines.
std::vector<std::string> Numbered(int from, int to)
{
    std::vector<std::string> lines;
    for (int i = from; i <= to; ++i) {
        lines.push_back("line " + std::to_string(i));
    }
    return lines;
}

TEST_P(CaptureLinesTest, FillsSlotsFromTheFirstNonBlankLine)
{
    const LinesCase& c = GetParam();
    // Prefilling each slot with "stale" makes the test fail if capture leaves unused slots
    // untouched.
    std::vector<LineSlot> slots(c.capacity, LineSlot("stale"));
    CaptureLines(LinesInMemory(c.lines), slots);
    for (std::size_t k = 0; k < c.capacity; ++k) {
        const std::string expected = k < c.slots.size() ? c.slots[k] : std::string();
        EXPECT_EQ(slots[k].Text(), expected) << "slot " << k;
    }
}

std::vector<std::string> WithLeadingBlanks(int blanks, std::vector<std::string> lines)
{
    lines.insert(lines.begin(), static_cast<std::size_t>(blanks), "  ");
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaptureLinesTest,
    testing::Values(
        LinesCase{"EmptyBox", {""}, 50, {}}, LinesCase{"BlankLinesOnly", {" ", "", "   "}, 50, {}},
        LinesCase{"LeadingBlanksDropped",
                  WithLeadingBlanks(2, {"a", "b", "c", "d", "e"}),
                  50,
                  {"a", "b", "c", "d", "e"}},
        LinesCase{"InnerBlanksKeptTrailingCut", {"a", " ", "b", "", ""}, 10, {"a", "", "b"}},
        LinesCase{
            "EachLineTrimmed", {"  wrapped at ", "the edge  "}, 50, {"wrapped at", "the edge"}},
        LinesCase{"TrackListCapacity", Numbered(1, 120), 100, Numbered(1, 100)},
        LinesCase{"CapacityCountsFromFirstNonBlank", WithLeadingBlanks(3, Numbered(4, 123)), 100,
                  Numbered(4, 103)},
        LinesCase{"ArchiveUrlCapacity", Numbered(1, 11), 10, Numbered(1, 10)},
        LinesCase{"ReviewCapacity", Numbered(1, 60), 50, Numbered(1, 50)},
        LinesCase{"LongLineCut", {std::string(199, 'x') + "tail"}, 10, {std::string(199, 'x')}}),
    CaseName());

// Here the order is the reverse of CaptureField: the cut at 199 leaves 198 x's and one space,
// which trimming then removes. Trimming first would leave that space at the end.
TEST(CaptureLinesTest, LongLineIsCutBeforeItIsTrimmed)
{
    std::vector<LineSlot> slots(1);
    CaptureLines(LinesInMemory({std::string(198, 'x') + "  y"}), slots);
    EXPECT_EQ(slots[0].Text(), std::string(198, 'x'));
}

TEST(CaptureLinesTest, CapturingTwiceWithoutChangeLeavesTheSlotsAsTheyWere)
{
    const LinesInMemory box({"", "a", "", "b"});
    std::vector<LineSlot> first(5);
    CaptureLines(box, first);
    std::vector<LineSlot> second = first;
    CaptureLines(box, second);
    EXPECT_EQ(first, second);
}

TEST(FirstNonBlankLineTest, FindsTheFirstLineWithTextOrMinusOne)
{
    EXPECT_EQ(FirstNonBlankLine(LinesInMemory({"", "  ", "x"})), 2);
    EXPECT_EQ(FirstNonBlankLine(LinesInMemory({"x"})), 0);
    EXPECT_EQ(FirstNonBlankLine(LinesInMemory({"", "   "})), -1);
    EXPECT_EQ(FirstNonBlankLine(LinesInMemory({})), -1);
    // A tab is not trimmed, so a line holding just a tab counts as text.
    EXPECT_EQ(FirstNonBlankLine(LinesInMemory({"\t"})), 0);
}

TEST(LinesInMemoryTest, SplitsTextAtEveryKindOfLineEnd)
{
    const LinesInMemory box = LinesInMemory::FromText("a\r\nb\nc\rd\n");
    // The pair \r\n is one line end, and the final \n opens an empty fifth line.
    ASSERT_EQ(box.LineCount(), 5);
    EXPECT_EQ(box.Line(0, 199), "a");
    EXPECT_EQ(box.Line(2, 199), "c");
    EXPECT_EQ(box.Line(3, 199), "d");
    EXPECT_EQ(box.Line(4, 199), "");
    EXPECT_EQ(LinesInMemory::FromText("").LineCount(), 1);
}

} // namespace
