/*
 * Runs ValidateRelease on a record that passes, after damaging it in one way per case, and checks
 * the message and the control that are reported. Each test starts from its own CompleteRelease, so
 * a failure can come only from what that test changed. The remaining tests cover success: the
 * lengths and counts written to the caller's ReleaseLengths, and that the record itself stays as
 * it was.
 */
#include "release/ReleaseValidation.h"

#include "release/FieldCapture.h"
#include "support/CaseName.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Fills what validation asks for, and both dates although one is enough; label, review, personnel
// and password stay empty. The texts are short and of known length, one character for most fields
// and two for the dates, and the length tests below rely on that.
ReleaseRecord CompleteRelease()
{
    ReleaseRecord record;
    record.albumTitle.Assign("T");
    record.coverUrl.Assign("C");
    record.artist.Assign("A");
    record.albumName.Assign("N");
    record.recDate.Assign("Y1");
    record.issueDate.Assign("Y2");
    record.format.Assign("F");
    record.archiveSize.Assign("S");
    record.from.Assign("R");
    record.trackList[0].Assign("01 X");
    record.archiveUrls[0].Assign("U1");
    return record;
}

struct CheckCase
{
    const char* name;
    // Damages a complete record in place, just before it is validated.
    std::function<void(ReleaseRecord&)> spoil;
    const char* message;
    ControlId control;
};

class ReleaseCheckTest : public testing::TestWithParam<CheckCase>
{};

TEST_P(ReleaseCheckTest, ReportsTheMissingFieldAndItsControl)
{
    ReleaseRecord record = CompleteRelease();
    GetParam().spoil(record);
    ReleaseLengths lengths;
    const auto failure = ValidateRelease(record, lengths);
    // Must be an ASSERT: the lines below dereference the optional, which is undefined when
    // validation found nothing wrong.
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message, GetParam().message);
    EXPECT_EQ(failure->control, GetParam().control);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, ReleaseCheckTest,
    testing::Values(CheckCase{"AlbumTitle", [](ReleaseRecord& r) { r.albumTitle.Clear(); },
                              "The Field 'Album Title' is empty!", ControlId::AlbumTitleEdit},
                    CheckCase{"CoverUrl", [](ReleaseRecord& r) { r.coverUrl.Clear(); },
                              "The Field 'Cover URL' is empty", ControlId::CoverUrlEdit},
                    CheckCase{"Artist", [](ReleaseRecord& r) { r.artist.Clear(); },
                              "The Field 'Artist' is empty", ControlId::ArtistEdit},
                    CheckCase{"AlbumName", [](ReleaseRecord& r) { r.albumName.Clear(); },
                              "The Field 'Album Name' is empty", ControlId::AlbumNameEdit},
                    CheckCase{"BothDates",
                              [](ReleaseRecord& r) {
                                  // Both dates have to go, since one of them alone satisfies the
                                  // check; the control reported is that of the recording date.
                                  r.recDate.Clear();
                                  r.issueDate.Clear();
                              },
                              "Fields 'Rec. Date' and 'Issue Date' are empty",
                              ControlId::RecDateEdit},
                    CheckCase{"Format", [](ReleaseRecord& r) { r.format.Clear(); },
                              "The Field 'Format' is empty", ControlId::FormatEdit},
                    CheckCase{"ArchiveSize", [](ReleaseRecord& r) { r.archiveSize.Clear(); },
                              "The Field 'Archive Size' is empty", ControlId::ArchiveSizeEdit},
                    CheckCase{"From", [](ReleaseRecord& r) { r.from.Clear(); },
                              "The Field 'From' is empty", ControlId::FromEdit},
                    CheckCase{"TrackListBlankLinesOnly",
                              [](ReleaseRecord& r) {
                                  // The captured lines must displace the "01 X" that
                                  // CompleteRelease put in the first slot, or the list would still
                                  // count as filled.
                                  CaptureLines(LinesInMemory({" ", ""}), r.trackList);
                              },
                              "The Field 'Track List' is empty", ControlId::TrackListBox},
                    CheckCase{"ArchiveUrl", [](ReleaseRecord& r) { r.archiveUrls[0].Clear(); },
                              "The Field 'Archive URL' is empty", ControlId::ArchiveUrlBox},
                    CheckCase{"EmptyFormReportsAlbumTitleFirst",
                              [](ReleaseRecord& r) { r.Clear(); },
                              "The Field 'Album Title' is empty!", ControlId::AlbumTitleEdit},
                    CheckCase{"OnlyTheEarliestOfSeveral",
                              [](ReleaseRecord& r) {
                                  // The fields are cleared in another order than they are checked
                                  // in, so the report of 'Artist' shows that validation's own
                                  // order decides.
                                  r.format.Clear();
                                  r.artist.Clear();
                                  r.archiveUrls[0].Clear();
                              },
                              "The Field 'Artist' is empty", ControlId::ArtistEdit},
                    CheckCase{"TitleOfSpacesIsEmpty",
                              [](ReleaseRecord& r) { CaptureField(r.albumTitle, "    "); },
                              "The Field 'Album Title' is empty!", ControlId::AlbumTitleEdit}),
    CaseName());

TEST(ReleaseValidationTest, EitherDateIsEnough)
{
    ReleaseRecord record = CompleteRelease();
    ReleaseLengths lengths;
    record.recDate.Clear();
    EXPECT_FALSE(ValidateRelease(record, lengths).has_value());
    EXPECT_EQ(lengths.recDateLen, 0);
    EXPECT_EQ(lengths.issueDateLen, 2);

    record = CompleteRelease();
    record.issueDate.Clear();
    EXPECT_FALSE(ValidateRelease(record, lengths).has_value());
    // The same lengths object held 2 here after the first half of the test, so 0 shows that
    // validation writes the length of an empty field too and leaves no old value standing.
    EXPECT_EQ(lengths.issueDateLen, 0);
}

TEST(ReleaseValidationTest, MeasuresEveryFieldOnSuccess)
{
    ReleaseRecord record = CompleteRelease();
    record.label.Assign("Blue Note");
    for (int i = 0; i < 12; ++i) {
        record.trackList[static_cast<std::size_t>(i)].Assign("track");
    }
    // A gap at index 5 does not shorten the count: the last track with text is at index 11, so
    // trackListCount stays 12.
    record.trackList[5].Clear();
    record.archiveUrls[1].Assign("U2");
    ReleaseLengths lengths;
    ASSERT_FALSE(ValidateRelease(record, lengths).has_value());

    // The whole struct is compared, so a measure that is not set here must equal its default. A
    // field added to ReleaseLengths is thereby checked as well.
    ReleaseLengths expected;
    expected.albumTitleLen = 1;
    expected.coverUrlLen = 1;
    expected.artistLen = 1;
    expected.albumNameLen = 1;
    expected.recDateLen = 2;
    expected.issueDateLen = 2;
    expected.labelLen = 9;
    expected.formatLen = 1;
    expected.archiveSizeLen = 1;
    expected.fromLen = 1;
    expected.archiveUrlCount = 2;
    expected.trackListCount = 12;
    EXPECT_EQ(lengths, expected); // empty review, personnel and password measure 0
}

TEST(ReleaseValidationTest, ChangesNoSlot)
{
    ReleaseRecord record = CompleteRelease();
    // A slot of spaces counts as blank when slots are counted, so it is one that a validation
    // which trimmed in place would alter.
    record.review[3].Assign("  ");
    const ReleaseRecord before = record;
    ReleaseLengths lengths;
    ValidateRelease(record, lengths);
    EXPECT_EQ(record, before);
}

} // namespace
