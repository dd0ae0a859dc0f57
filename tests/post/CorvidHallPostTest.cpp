/*
 * Checks the post that WriteCorvidHallPost appends to a string, down to the last blank and line
 * break. Two tests compare with golden files; the parameterized suite starts from WorkedExample,
 * lets each case change a few fields and compares with a list of lines joined from shared blocks.
 * The last two tests pass their own counts in place of those of MeasureRelease, to show how the
 * writer treats counts that disagree with the record. Because the blocks describe the worked
 * example, a change to that example means changing them too.
 */
#include "post/CorvidHallPost.h"

#include "release/ReleaseValidation.h"
#include "support/CaseName.h"
#include "support/PostTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The record is measured here, after a case has made its changes, so the counts match the slots
// now in use. Measuring before the change would leave out added lines or write empty ones for
// removed lines.
std::string WritePost(const PostInput& input)
{
    std::string post;
    WriteCorvidHallPost(post, input.record, MeasureRelease(input.record), input.options,
                        input.templates);
    return post;
}

TEST(CorvidHallPost, WorkedExampleMatchesItsGoldenFile)
{
    const std::string post = WritePost(WorkedExample());
    EXPECT_EQ(post, ReadPostGolden("corvid-hall-worked-example.txt")) << Readable(post);
}

TEST(CorvidHallPost, EveryTemplateValueAndEveryOptionalStepMatchesItsGoldenFile)
{
    const std::string post = WritePost(FullRelease());
    EXPECT_EQ(post, ReadPostGolden("corvid-hall-full.txt")) << Readable(post);
}

TEST(CorvidHallPost, AppendsToWhatTheBufferHolds)
{
    // The writer appends and must not clear its buffer, so the text already there has to come out
    // in front of an otherwise unchanged post.
    std::string post = "kept";
    const PostInput input = WorkedExample();
    WriteCorvidHallPost(post, input.record, MeasureRelease(input.record), input.options,
                        input.templates);
    EXPECT_EQ(post, "kept" + ReadPostGolden("corvid-hall-worked-example.txt"));
}

// Each case changes the worked example and gives the whole post it then expects.
struct PostCase
{
    std::string name;
    // Works in place on a fresh copy of the worked example, so no case sees the changes of
    // another.
    std::function<void(PostInput&)> change;
    std::vector<std::string> lines; // UTF-8, each written with CR LF
};

// Gives gtest a readable text for a failing case; a struct holding a std::function has no printed
// form of its own. It has to live in the namespace of PostCase to be found.
void PrintTo(const PostCase& postCase, std::ostream* out)
{
    *out << postCase.name;
}

// Runs each line through PostLines, the same helper for all cases, so the expected text gets its
// line ends and encoding in one place and the cases can be typed as plain UTF-8.
std::string Expected(const std::vector<std::string>& lines)
{
    std::string post;
    for (const std::string& line : lines) {
        post += PostLines({line});
    }
    return post;
}

// The blocks below are the worked example cut at the points where options add, drop or move lines.
// The optional date and label lines belong between kHead and kTail, which is why those two are
// kept apart.
const std::vector<std::string> kHead = {
    "T",
    "[img]C[/img]",
    "[b]Исполнитель[/b]: A",
    "[b]Название альбома:[/b] N",
};
const std::vector<std::string> kTail = {
    "[b]Формат файлов:[/b] F",
    "[b]Размер архива:[/b] S",
    "[b]Скачать с:[/b] R",
    "",
};
// A review slot is followed by a blank and not by a line break, hence the blank after "Good". An
// empty slot adds its own blank and then breaks the line, so "One" followed by an empty slot reads
// "One  " with two blanks.
const std::vector<std::string> kReview = {"Good ", ""};
const std::vector<std::string> kTrackList = {"Track List:", "", "01 X", "02 Y", ""};
// With several links on one line each link is numbered and followed by a blank, the last one too,
// so the blank before the line break belongs to the expected text.
const std::vector<std::string> kTwoLinks = {"[hide=1][url=U1]L 1[/url] [url=U2]L 2[/url] ",
                                            "[/hide]", ""};

// Copies the parts one after another, so the order of the arguments is the order of the blocks in
// the post. Swapping kPersonnel and kTrackList is all a case needs to describe the other order.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> lines;
    for (const auto& part : parts) {
        lines.insert(lines.end(), part.begin(), part.end());
    }
    return lines;
}

const std::vector<std::string> kRecDate = {"[b]Год записи:[/b] Y1"};
const std::vector<std::string> kPersonnel = {"Personnel:", "", "[b]Ann[/b] - piano", "Bob - bass",
                                             ""};

void AddPersonnel(PostInput& input)
{
    // One name stands in braces and one does not, so the same input shows the bold tags when
    // emphasis is on and the bare braces when it is off.
    SetLines(input.record.personnel, {"{Ann} - piano", "Bob - bass"});
}

std::string Repeated(std::string_view text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

class CorvidHallPostCase : public testing::TestWithParam<PostCase>
{};

TEST_P(CorvidHallPostCase, WritesExactlyTheExpectedPost)
{
    PostInput input = WorkedExample();
    GetParam().change(input);
    const std::string post = WritePost(input);
    EXPECT_EQ(post, Expected(GetParam().lines)) << Readable(post);
}

INSTANTIATE_TEST_SUITE_P(
    Options, CorvidHallPostCase,
    testing::Values(
        PostCase{"IssueDateLabelAndPasswordWithoutRecDate",
                 [](PostInput& in) {
                     // With the recording date cleared its line disappears as a whole, label
                     // included. The issue date and the label then follow the album title, in that
                     // order, and the password gets its own line between the links and the closing
                     // hide tag.
                     in.record.recDate.Clear();
                     in.record.issueDate.Assign("Y2");
                     in.record.label.Assign("LB");
                     in.record.password.Assign("P");
                 },
                 Join({kHead,
                       {"[b]Год выпуска альбома:[/b] Y2", "[b]Лейбл:[/b] LB"},
                       kTail,
                       kReview,
                       kTrackList,
                       {"[hide=1][url=U1]L 1[/url] [url=U2]L 2[/url] ", "Пароль: P", "[/hide]",
                        ""}})},
        PostCase{"BothDates",
                 [](PostInput& in) { in.record.issueDate.Assign("Y2"); },
                 Join({kHead, kRecDate, {"[b]Год выпуска альбома:[/b] Y2"}, kTail, kReview,
                       kTrackList, kTwoLinks})},
        PostCase{"NoReview", [](PostInput& in) { SetLines(in.record.review, {}); },
                 Join({kHead, kRecDate, kTail, kTrackList, kTwoLinks})},
        PostCase{"ReviewFlowsAndBreaksOnlyAtEmptySlots",
                 [](PostInput& in) { SetLines(in.record.review, {"One", "", "{Two} three"}); },
                 Join({kHead, kRecDate, kTail, {"One  ", "[b]Two[/b] three ", ""}, kTrackList,
                       kTwoLinks})},
        PostCase{"ReviewEmphasisOff",
                 [](PostInput& in) {
                     // The braces must come out as typed. Switching emphasis off affects the tags
                     // alone: the blank after the review slot is still written.
                     SetLines(in.record.review, {"{Two} three"});
                     in.options.emphasizeReview = false;
                 },
                 Join({kHead, kRecDate, kTail, {"{Two} three ", ""}, kTrackList, kTwoLinks})},
        PostCase{"TrackListEmphasisOn",
                 [](PostInput& in) { SetLines(in.record.trackList, {"01 {X}", "", "03 Z"}); },
                 Join({kHead, kRecDate, kTail, kReview,
                       {"Track List:", "", "01 [b]X[/b]", "", "03 Z", ""}, kTwoLinks})},
        PostCase{"TrackListEmphasisOff",
                 [](PostInput& in) {
                     SetLines(in.record.trackList, {"01 {X}"});
                     in.options.emphasizeTrackList = false;
                 },
                 Join({kHead, kRecDate, kTail, kReview, {"Track List:", "", "01 {X}", ""},
                       kTwoLinks})},
        PostCase{"PersonnelAfterTrackList", AddPersonnel,
                 Join({kHead, kRecDate, kTail, kReview, kTrackList, kPersonnel, kTwoLinks})},
        PostCase{"PersonnelBeforeTrackList",
                 [](PostInput& in) {
                     AddPersonnel(in);
                     // The personnel block, with its heading and closing empty line, moves in
                     // front of the track list; the blocks around the two keep their places.
                     in.options.trackListFirst = false;
                 },
                 Join({kHead, kRecDate, kTail, kReview, kPersonnel, kTrackList, kTwoLinks})},
        PostCase{"PersonnelEmphasisOff",
                 [](PostInput& in) {
                     AddPersonnel(in);
                     in.options.emphasizePersonnel = false;
                 },
                 Join({kHead, kRecDate, kTail, kReview, kTrackList,
                       {"Personnel:", "", "{Ann} - piano", "Bob - bass", ""}, kTwoLinks})},
        PostCase{"NoPersonnelBlockWhenPersonnelComesFirst",
                 [](PostInput& in) { in.options.trackListFirst = false; },
                 Join({kHead, kRecDate, kTail, kReview, kTrackList, kTwoLinks})},
        PostCase{"PersonnelTemplatesOnlyWithPersonnel",
                 [](PostInput& in) {
                     // These three texts surround the personnel block. The worked example has no
                     // personnel, so none of them may show up in the post.
                     in.templates.personnelWordBeg = "<pwb>";
                     in.templates.personnelBeg = "<pb>";
                     in.templates.personnelEnd = "<pe>";
                 },
                 Join({kHead, kRecDate, kTail, kReview, kTrackList, kTwoLinks})},
        PostCase{"OneLinkHasTheLinkTextAlone",
                 [](PostInput& in) { SetLines(in.record.archiveUrls, {"U1"}); },
                 Join({kHead, kRecDate, kTail, kReview, kTrackList,
                       {"[hide=1][url=U1]L[/url]", "[/hide]", ""}})},
        PostCase{"OneLinkVertically",
                 [](PostInput& in) {
                     // A single link looks the same in both directions: no number after the link
                     // text, and a line break straight after the tag with no blank before it.
                     SetLines(in.record.archiveUrls, {"U1"});
                     in.options.urlsHorizontal = false;
                 },
                 Join({kHead, kRecDate, kTail, kReview, kTrackList,
                       {"[hide=1][url=U1]L[/url]", "[/hide]", ""}})},
        PostCase{"LinksVertically", [](PostInput& in) { in.options.urlsHorizontal = false; },
                 Join({kHead, kRecDate, kTail, kReview, kTrackList,
                       {"[hide=1][url=U1]L 1[/url]", "[url=U2]L 2[/url]", "[/hide]", ""}})},
        PostCase{"TenLinksAreNumberedToTen",
                 [](PostInput& in) {
                     // Ten is also the largest number of links the writer puts out, so this case
                     // fills the array and needs a number of two digits.
                     SetLines(in.record.archiveUrls,
                              {"U1", "U2", "U3", "U4", "U5", "U6", "U7", "U8", "U9", "U10"});
                 },
                 Join({kHead, kRecDate, kTail, kReview, kTrackList,
                       {"[hide=1][url=U1]L 1[/url] [url=U2]L 2[/url] [url=U3]L 3[/url] "
                        "[url=U4]L 4[/url] [url=U5]L 5[/url] [url=U6]L 6[/url] "
                        "[url=U7]L 7[/url] [url=U8]L 8[/url] [url=U9]L 9[/url] "
                        "[url=U10]L 10[/url] ",
                        "[/hide]", ""}})},
        PostCase{"LinkTextIsCutToItsFirst48Characters",
                 [](PostInput& in) {
                     // 47 Cyrillic letters and the x make 48 characters; "yz" and the digits are
                     // cut off. The link number is added after the cut, so it survives. In UTF-8
                     // the letters would take two bytes each, so the text is converted to the
                     // one-byte encoding first.
                     in.options.linkText = Windows1251(Repeated("Ж", 47) + "xyz" + "0123456789");
                 },
                 Join({kHead, kRecDate, kTail, kReview, kTrackList,
                       {"[hide=1][url=U1]" + Repeated("Ж", 47) + "x 1[/url] [url=U2]" +
                            Repeated("Ж", 47) + "x 2[/url] ",
                        "[/hide]", ""}})},
        PostCase{"LinkTextOf48CharactersIsWrittenWhole",
                 [](PostInput& in) {
                     // The neighbour of the case above: exactly 48 characters lose nothing, which
                     // pins the limit from the other side.
                     in.options.linkText = Repeated("k", 48);
                     SetLines(in.record.archiveUrls, {"U1"});
                 },
                 Join({kHead, kRecDate, kTail, kReview, kTrackList,
                       {"[hide=1][url=U1]" + Repeated("k", 48) + "[/url]", "[/hide]", ""}})},
        PostCase{"LinkTextKeepsItsBlanks",
                 [](PostInput& in) { in.options.linkText = " L "; },
                 Join({kHead, kRecDate, kTail, kReview, kTrackList,
                       {"[hide=1][url=U1] L  1[/url] [url=U2] L  2[/url] ", "[/hide]", ""}})},
        PostCase{"EmptyLinkTextWithOneLink",
                 [](PostInput& in) {
                     // With no link text a single link has nothing between its tags. Several links
                     // still show a blank and their number, as in "[url=U1] 1[/url]".
                     in.options.linkText.clear();
                     SetLines(in.record.archiveUrls, {"U1"});
                 },
                 Join({kHead, kRecDate, kTail, kReview, kTrackList,
                       {"[hide=1][url=U1][/url]", "[/hide]", ""}})},
        PostCase{"EmptyLinkTextWithSeveralLinks",
                 [](PostInput& in) { in.options.linkText.clear(); },
                 Join({kHead, kRecDate, kTail, kReview, kTrackList,
                       {"[hide=1][url=U1] 1[/url] [url=U2] 2[/url] ", "[/hide]", ""}})},
        PostCase{"NoArchiveUrlLeavesTheHideTagsOnOneLine",
                 [](PostInput& in) { SetLines(in.record.archiveUrls, {}); },
                 Join({kHead, kRecDate, kTail, kReview, kTrackList, {"[hide=1][/hide]", ""}})},
        PostCase{"NoArchiveUrlVerticallyWithPassword",
                 [](PostInput& in) {
                     // Without links no line break follows the opening tag, so the password starts
                     // right behind "[hide=1]". The break after the password then puts the closing
                     // tag on its own line.
                     SetLines(in.record.archiveUrls, {});
                     in.options.urlsHorizontal = false;
                     in.record.password.Assign("P");
                 },
                 Join({kHead, kRecDate, kTail, kReview, kTrackList,
                       {"[hide=1]Пароль: P", "[/hide]", ""}})},
        PostCase{"FormatSignsAreWrittenUnchanged",
                 [](PostInput& in) {
                     // User text and templates must reach the post as data and not as a printf
                     // format. The percent signs are spread over the artist, review, track list,
                     // templates and link text, because each of them is written at a different
                     // step.
                     in.record.artist.Assign("%s%d%n");
                     SetLines(in.record.review, {"100% {%s}"});
                     SetLines(in.record.trackList, {"%x", "%%"});
                     in.templates.titleBeg = "%s";
                     in.templates.trackListWord = "%d:";
                     in.templates.fileRefEnd = "%%%n";
                     in.options.linkText = "%s";
                 },
                 {"%sT", "[img]C[/img]", "[b]Исполнитель[/b]: %s%d%n",
                  "[b]Название альбома:[/b] N", "[b]Год записи:[/b] Y1", "[b]Формат файлов:[/b] F",
                  "[b]Размер архива:[/b] S", "[b]Скачать с:[/b] R", "", "100% [b]%s[/b] ", "",
                  "%d:", "", "%x", "%%", "", "[hide=1][url=U1]%s 1[/url] [url=U2]%s 2[/url] ",
                  "[/hide]%%%n", ""}}),
    CaseName());

TEST(CorvidHallPost, WritesExactlyTheCountedSlotsOfEachArray)
{
    PostInput input = WorkedExample();
    SetLines(input.record.review, {"one", "two"});
    SetLines(input.record.trackList, {"01 X", "02 Y", "03 Z"});
    ReleaseLengths lengths = MeasureRelease(input.record);
    lengths.reviewCount = 1;
    // Three slots are used and four are counted, so the text ends in three line breaks after "03
    // Z": its own, that of the empty fourth slot, and the one that closes the block.
    lengths.trackListCount = 4; // one empty slot past the last used one

    std::string post;
    WriteCorvidHallPost(post, input.record, lengths, input.options, input.templates);

    EXPECT_NE(post.find("\r\none \r\n\r\nTrack List:\r\n\r\n01 X\r\n02 Y\r\n03 Z\r\n\r\n\r\n["),
              std::string::npos)
        << Readable(post);
    // The second review line is in the record but lies past the count of 1, so the count decides
    // and not the content of the slot.
    EXPECT_EQ(post.find("two"), std::string::npos);
}

TEST(CorvidHallPost, CountsOutsideAnArrayAreHeldToIt)
{
    PostInput input = WorkedExample();
    ReleaseLengths lengths = MeasureRelease(input.record);
    // A negative count acts as 0, which drops the review. The other two counts lie above their
    // arrays and are cut to 100 tracks and 10 links.
    lengths.reviewCount = -3;
    lengths.trackListCount = 1000;
    lengths.archiveUrlCount = 11;

    std::string post;
    WriteCorvidHallPost(post, input.record, lengths, input.options, input.templates);

    EXPECT_EQ(post.find("Good"), std::string::npos);
    std::string emptyTracks;
    // Tracks 01 and 02 fill the first two of 100 slots, which leaves 98 empty lines. The extra
    // line break in the search text below is the one that closes the block.
    for (int slot = 2; slot < 100; ++slot) {
        emptyTracks += "\r\n";
    }
    EXPECT_NE(post.find("02 Y\r\n" + emptyTracks + "\r\n[hide=1]"), std::string::npos);
    // Slot 10 has no URL but is counted, so it is written with an empty one. The closing tag right
    // after it shows that no eleventh link was written.
    EXPECT_NE(post.find("[url=]L 10[/url] \r\n[/hide]"), std::string::npos) << Readable(post);
}

} // namespace
