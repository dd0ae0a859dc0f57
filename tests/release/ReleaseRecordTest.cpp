/*
 * Checks the text slots of a release record, how used slots are counted and the states a fresh
 * export form starts with. The record tests write through the member pointers and slot functions
 * of the two field tables and then look at the named members, so a wrong binding shows up as a
 * slot that is empty, already filled or of the wrong size.
 */
#include "release/ReleaseRecord.h"

#include "release/ExportOptions.h"
#include "release/ReleaseFields.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(LineSlotTest, HoldsAtMost199Characters)
{
    // The constructor cuts text that is too long instead of refusing it: of 250 characters 199
    // stay.
    LineSlot slot(std::string(250, 'z'));
    EXPECT_EQ(slot.Length(), 199u);
    slot.Assign("short");
    EXPECT_EQ(slot.Text(), "short");
    slot.Clear();
    EXPECT_TRUE(slot.IsEmpty());
}

TEST(ReleaseRecordTest, ClearEmptiesEverySlot)
{
    ReleaseRecord record;
    for (const SingleLineField& field : kSingleLineFields) {
        (record.*field.slot).Assign(field.name);
    }
    for (const MultiLineField& field : kMultiLineFields) {
        for (LineSlot& slot : field.slots(record)) {
            slot.Assign("x");
        }
    }
    record.Clear();
    // Every slot the tables reach holds text before Clear, so one that Clear passed over would
    // differ from the fresh record.
    EXPECT_EQ(record, ReleaseRecord{});
    EXPECT_EQ(UsedSlotCount(record.review), 0);
    EXPECT_EQ(UsedSlotCount(record.trackList), 0);
    EXPECT_EQ(UsedSlotCount(record.personnel), 0);
    EXPECT_EQ(UsedSlotCount(record.archiveUrls), 0);
}

TEST(ReleaseRecordTest, FieldTablesCoverEveryFieldOnce)
{
    ReleaseRecord record;
    for (const SingleLineField& field : kSingleLineFields) {
        // If two rows bind the same slot, the second row finds the first one's name in it.
        EXPECT_TRUE((record.*field.slot).IsEmpty()) << field.name << " bound twice";
        (record.*field.slot).Assign(field.name);
    }
    EXPECT_EQ(record.password.Text(), "password");
    EXPECT_EQ(record.from.Text(), "from");
    EXPECT_EQ(kMultiLineFields[0].slots(record).size(), 50u);
    EXPECT_EQ(kMultiLineFields[1].slots(record).size(), 100u);
    EXPECT_EQ(kMultiLineFields[2].slots(record).size(), 100u);
    EXPECT_EQ(kMultiLineFields[3].slots(record).size(), 10u);
}

struct UsedCase
{
    const char* name;
    std::vector<std::string> slots;
    int used;
};

class UsedSlotCountTest : public testing::TestWithParam<UsedCase>
{};

TEST_P(UsedSlotCountTest, CountsUpToTheLastSlotWithText)
{
    std::vector<LineSlot> slots(10);
    for (std::size_t i = 0; i < GetParam().slots.size(); ++i) {
        slots[i].Assign(GetParam().slots[i]);
    }
    // The count is the index of the last slot with text plus one, so a gap counts: with "f" at
    // index 5 and index 4 empty the result is 6.
    EXPECT_EQ(UsedSlotCount(slots), GetParam().used);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsedSlotCountTest,
    testing::Values(UsedCase{"AllEmpty", {}, 0}, UsedCase{"SpacesOnlyAreBlank", {"  ", " "}, 0},
                    UsedCase{"GapIsCounted", {"a", "b", "c", "d", "", "f"}, 6},
                    UsedCase{"TrailingSpacesIgnored", {"a", "b", "   "}, 2},
                    UsedCase{"LastSlotUsed", {"", "", "", "", "", "", "", "", "", "j"}, 10},
                    UsedCase{"TabIsText", {"\t"}, 1}),
    CaseName());

TEST(ExportOptionsTest, FreshFormStatesAreAllOnWithTheRussianLinkText)
{
    const ExportOptions options;
    EXPECT_TRUE(options.emphasizeReview && options.emphasizeTrackList &&
                options.emphasizePersonnel && options.trackListFirst && options.urlsHorizontal &&
                options.autolinkArtists);
    // "Приятного прослушивания!" in Windows-1251.
    EXPECT_EQ(options.linkText, "\xCF\xF0\xE8\xFF\xF2\xED\xEE\xE3\xEE \xEF\xF0\xEE\xF1\xEB\xF3"
                                "\xF8\xE8\xE2\xE0\xED\xE8\xFF!");
}

} // namespace
