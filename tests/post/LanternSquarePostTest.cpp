/*
 * Checks the post that WriteLanternSquarePost builds from a record, options, templates and a list
 * of biography references. Golden files cover two whole posts, one test compares the middle of the
 * post with the one WriteCorvidHallPost makes from the same input, and another suite checks the
 * reported positions of the line break tag. The parameterized cases change the worked example and
 * compare the full text, with attention to what differs here: the ending of the download block,
 * the longer link text and the names turned into links.
 */
#include "post/LanternSquarePost.h"

#include "post/CorvidHallPost.h"
#include "release/ReleaseValidation.h"
#include "settings/BiographyList.h"
#include "support/CaseName.h"
#include "support/PostTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Fills the list in the order given, one Append for each reference, so a case can write its
// references as a plain braced list.
CBiographyList ListOf(const std::vector<BiographyRef>& references)
{
    CBiographyList list;
    for (const BiographyRef& reference : references) {
        list.Append(reference);
    }
    return list;
}

// Uses the overload without reported line breaks; the tests of the break positions call the other
// one directly. The record is measured here so that the counts include what a case has changed.
std::string WritePost(const PostInput& input, const CBiographyList& list)
{
    std::string post;
    WriteLanternSquarePost(post, input.record, MeasureRelease(input.record), input.options,
                           input.templates, list);
    return post;
}

TEST(LanternSquarePost, WorkedExampleMatchesItsGoldenFile)
{
    // The one reference names "A", the artist of the worked example, so the artist line has
    // something to link.
    const std::string post = WritePost(WorkedExample(), ListOf({{"A", "W"}}));
    EXPECT_EQ(post, ReadPostGolden("lantern-square-worked-example.txt")) << Readable(post);
}

TEST(LanternSquarePost, EveryTemplateValueAndEveryOptionalStepMatchesItsGoldenFile)
{
    const CBiographyList list =
        ListOf({{"Ann Smith", "http://bio.example/ann"}, {"Bob Lee", "http://bio.example/bob"}});
    const std::string post = WritePost(FullRelease(), list);
    EXPECT_EQ(post, ReadPostGolden("lantern-square-full.txt")) << Readable(post);
}

// Everything from the cover line to the password line of each post.
std::string SharedBlocks(std::string post, std::string_view firstLineStart)
{
    // Cuts off what comes before the marker, since the two posts open differently. If the marker
    // is missing, find returns npos and the whole string is erased; the rfind below then finds
    // nothing and erase throws std::out_of_range, so the test fails instead of comparing two empty
    // strings.
    post.erase(0, post.find(firstLineStart));
    // Searches from the end for the tag that closes the download block and drops it with all that
    // follows, because the endings of the two posts differ.
    post.erase(post.rfind("[/hide]"));
    return post;
}

TEST(LanternSquarePost, WithoutAutolinkingSharesEveryBlockWithTheCorvidHallPost)
{
    PostInput input = FullRelease();
    input.options.autolinkArtists = false;
    // The list is not empty on purpose: with references to work with, the absence of links can be
    // put down to the option alone.
    const CBiographyList list = ListOf({{"Ann Smith", "U"}, {"Bob Lee", "V"}});

    std::string corvidHall;
    WriteCorvidHallPost(corvidHall, input.record, MeasureRelease(input.record), input.options,
                        input.templates);
    const std::string lanternSquare = WritePost(input, list);

    std::string corvidBlocks = SharedBlocks(corvidHall, "(CoverBeg)");
    // The opening tag is the one difference inside the compared part: "[hide=1]" in one post and
    // "[hide]" in the other. Without the assertion, a missing tag would hand npos to replace,
    // which throws.
    const std::size_t hide = corvidBlocks.find("[hide=1]");
    ASSERT_NE(hide, std::string::npos);
    // 8 is the length of "[hide=1]". After the swap both texts must agree character for character.
    corvidBlocks.replace(hide, 8, "[hide]");
    EXPECT_EQ(SharedBlocks(lanternSquare, "(CoverBeg)"), corvidBlocks);
    // "U" is the target given for the first reference, so this tag would appear if that name had
    // been linked despite the option.
    EXPECT_EQ(lanternSquare.find("[url=U]"), std::string::npos);
}

struct LineBreakCase
{
    std::string name;
    // Just the value 1 has an effect, as it replaces the links by a single one; with 2 the case
    // keeps the two links of the worked example.
    std::size_t archiveUrls;
    std::string fileRefEnd;
    std::string endOfPost; // from the "[/hide]" that closes the download block
    // Counted from the start of endOfPost. The closing hide tag takes 7 characters, so 7 means
    // that the break follows it directly, and larger values add the length of the template text in
    // between.
    std::size_t breakInEnd;
};

void PrintTo(const LineBreakCase& breakCase, std::ostream* out)
{
    *out << breakCase.name;
}

class LanternSquareLineBreaks : public testing::TestWithParam<LineBreakCase>
{};

// Only the "<BR>" the layout writes is reported, never one from a template or the user's text.
TEST_P(LanternSquareLineBreaks, ReportsTheLayoutsOwnBreakAlone)
{
    const LineBreakCase& c = GetParam();
    PostInput input = WorkedExample();
    // A break typed into the review must not be reported, although it looks just like the one the
    // layout writes.
    SetLines(input.record.review, {"typed <BR>"});
    if (c.archiveUrls == 1) {
        SetLines(input.record.archiveUrls, {"U1"});
    }
    input.templates.fileRefEnd = c.fileRefEnd;
    // The reported positions count from the start of the buffer, not from the start of the
    // appended post. Four characters already in it would expose positions that leave them out.
    std::string post = "kept";
    std::vector<std::size_t> lineBreaks;
    // The list is empty, so no name is turned into a link and the post differs from the worked
    // example just by what the case sets.
    WriteLanternSquarePost(post, lineBreaks, input.record, MeasureRelease(input.record),
                           input.options, input.templates, CBiographyList());

    // Found in the finished buffer, so it includes the length of "kept" and can be added to
    // breakInEnd without a correction.
    const std::size_t end = post.rfind("[/hide]");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(post.substr(end), c.endOfPost) << Readable(post);
    // Compares the whole vector: one entry and no more, even where the review or the template
    // holds a break of its own.
    EXPECT_EQ(lineBreaks, std::vector<std::size_t>{end + c.breakInEnd});
    EXPECT_EQ(post.compare(lineBreaks.front(), 4, "<BR>"), 0);
}

// With one link the break comes before the template text, so it sits at 7 whatever the template
// holds. With several links it comes after: "End" gives 7 + 3 = 10 and a "<BR>" template gives 7 +
// 4 = 11. In the two cases where the template is itself a break, the position tells the two equal
// tags apart.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LanternSquareLineBreaks,
    testing::Values(
        LineBreakCase{"OneLink", 1, "End", "[/hide]<BR>End\r\n[/c]\r\n", 7},
        LineBreakCase{"OneLinkTemplateEndsInABreak", 1, "<BR>", "[/hide]<BR><BR>\r\n[/c]\r\n", 7},
        LineBreakCase{"SeveralLinks", 2, "End", "[/hide]End<BR>[/c]\r\n", 10},
        LineBreakCase{"SeveralLinksTemplateIsABreak", 2, "<BR>", "[/hide]<BR><BR>[/c]\r\n", 11}),
    CaseName());

// This struct and the two helpers below share their names with others in the tests of the Corvid
// Hall post but have different members. The unnamed namespace keeps them apart, so both files can
// be linked into one test program.
struct PostCase
{
    std::string name;
    std::function<void(PostInput&)> change;
    // Name first, then the target of the link: {"Ann", "W"} turns Ann into "[url=W]Ann[/url]".
    std::vector<BiographyRef> references;
    std::vector<std::string> lines; // UTF-8, each written with CR LF
};

// Lets gtest print the name of a failing case, since the function member cannot be printed.
void PrintTo(const PostCase& postCase, std::ostream* out)
{
    *out << postCase.name;
}

// Strings the blocks together in argument order and adds nothing between them, so the empty lines
// that separate blocks have to be part of the blocks.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> lines;
    for (const auto& part : parts) {
        lines.insert(lines.end(), part.begin(), part.end());
    }
    return lines;
}

// Repeats the whole text and not a single char, so a Cyrillic letter of two UTF-8 bytes can be
// repeated too; a count of 0 gives an empty string.
std::string Repeated(std::string_view text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// The worked example, its artist line left to each case.
const std::vector<std::string> kCover = {"[c][img]C[/img]"};
// Starts after the artist line and ends with the empty line before the review. The artist line is
// kept out because linking a name changes it.
const std::vector<std::string> kInfo = {
    "[b]Название альбома:[/b] N", "[b]Год записи:[/b] Y1", "[b]Формат файлов:[/b] F",
    "[b]Размер архива:[/b] S",    "[b]Скачать с:[/b] R",   "",
};
const std::vector<std::string> kArtist = {"[b]Исполнитель[/b]: A"};
const std::vector<std::string> kReview = {"Good ", ""};
const std::vector<std::string> kTrackList = {"Track List:", "", "01 X", "02 Y", ""};
// With several links the closing hide tag, the break and the closing "[/c]" share a line. With a
// single link "[/c]" moves to a line of its own, so those cases spell out their ending.
const std::vector<std::string> kTwoLinks = {"[hide][url=U1]L 1[/url] [url=U2]L 2[/url] ",
                                            "[/hide]<BR>[/c]"};

class LanternSquarePostCase : public testing::TestWithParam<PostCase>
{};

TEST_P(LanternSquarePostCase, WritesExactlyTheExpectedPost)
{
    PostInput input = WorkedExample();
    GetParam().change(input);
    // The references are part of the case. The worked example has linking switched on, so a case
    // with a matching name gets links without setting an option.
    const std::string post = WritePost(input, ListOf(GetParam().references));
    std::string expected;
    for (const std::string& line : GetParam().lines) {
        // Goes line by line through PostLines, which keeps the encoding and line ends of the
        // expected text in that one helper.
        expected += PostLines({line});
    }
    EXPECT_EQ(post, expected) << Readable(post);
}

INSTANTIATE_TEST_SUITE_P(Options, LanternSquarePostCase,
                         testing::Values(PostCase{"NoTitleLineWhateverTheTitleTemplatesHold",
                                                  [](PostInput& in) {
                                                      // This post opens with "[c]" and the cover and has
                                                      // no title line, so neither template text may
                                                      // appear, not even on an empty line.
                                                      in.templates.titleBeg = "<tb>";
                                                      in.templates.titleEnd = "<te>";
                                                  },
                                                  {},
                                                  Join({kCover, kArtist, kInfo, kReview, kTrackList,
                                                        kTwoLinks})},
                                         PostCase{
                                             "OneLinkEndsWithTheLineOfFileRefEndAndThenTheCloseTag",
                                             [](PostInput& in) {
                                                 // Marks both ends of the download block. The first
                                                 // text goes in front of "[hide]"; the second follows
                                                 // the break on the line of the closing hide tag, and
                                                 // "[/c]" comes on the next line.
                                                 SetLines(in.record.archiveUrls, {"U1"});
                                                 in.templates.fileRefBeg = "<frb>";
                                                 in.templates.fileRefEnd = "<fre>";
                                             },
                                             {},
                                             Join({kCover,
                                                   kArtist,
                                                   kInfo,
                                                   kReview,
                                                   kTrackList,
                                                   {"<frb>[hide][url=U1]L[/url]",
                                                    "[/hide]<BR><fre>", "[/c]"}})},
                                         PostCase{"OneLinkWithPassword",
                                                  [](PostInput& in) {
                                                      // The password stands on its own line inside the
                                                      // hidden part, after the link. It does not change
                                                      // the ending, which still follows the form for one
                                                      // link.
                                                      SetLines(in.record.archiveUrls, {"U1"});
                                                      in.record.password.Assign("P");
                                                  },
                                                  {},
                                                  Join({kCover,
                                                        kArtist,
                                                        kInfo,
                                                        kReview,
                                                        kTrackList,
                                                        {"[hide][url=U1]L[/url]", "Пароль: P",
                                                         "[/hide]<BR>", "[/c]"}})},
                                         PostCase{
                                             "SeveralLinksVerticallyEndOnOneLine",
                                             [](PostInput& in) {
                                                 // The form of the ending depends on the number of
                                                 // links and not on their direction. Two links below
                                                 // each other end on a single line as well, with the
                                                 // template text ahead of the break.
                                                 in.options.urlsHorizontal = false;
                                                 in.templates.fileRefEnd = "<fre>";
                                             },
                                             {},
                                             Join({kCover,
                                                   kArtist,
                                                   kInfo,
                                                   kReview,
                                                   kTrackList,
                                                   {"[hide][url=U1]L 1[/url]", "[url=U2]L 2[/url]",
                                                    "[/hide]<fre><BR>[/c]"}})},
                                         PostCase{
                                             "SeveralLinksWithPassword",
                                             [](PostInput& in) { in.record.password.Assign("P"); },
                                             {},
                                             Join({kCover,
                                                   kArtist,
                                                   kInfo,
                                                   kReview,
                                                   kTrackList,
                                                   {"[hide][url=U1]L 1[/url] [url=U2]L 2[/url] ",
                                                    "Пароль: P", "[/hide]<BR>[/c]"}})},
                                         PostCase{
                                             "TenLinksWithALinkTextOf98CharactersAreLabelledWhole",
                                             [](PostInput& in) {
                                                 // The URLs are single digits and the last one is
                                                 // "0", so a number taken from the URL would show.
                                                 // The expected label there is 10, which comes from
                                                 // the position in the list.
                                                 SetLines(in.record.archiveUrls,
                                                          {"1", "2", "3", "4", "5", "6", "7", "8",
                                                           "9", "0"});
                                                 // 98 characters are as many as this post takes for
                                                 // the link text. The number is added on top, so even
                                                 // " 10" is written in full after the longest text.
                                                 in.options.linkText = Repeated("d", 98);
                                                 in.options.urlsHorizontal = false;
                                             },
                                             {},
                                             Join({kCover,
                                                   kArtist,
                                                   kInfo,
                                                   kReview,
                                                   kTrackList,
                                                   {"[hide][url=1]" + Repeated("d", 98) +
                                                        " 1[/url]",
                                                    "[url=2]" + Repeated("d", 98) + " 2[/url]",
                                                    "[url=3]" + Repeated("d", 98) + " 3[/url]",
                                                    "[url=4]" + Repeated("d", 98) + " 4[/url]",
                                                    "[url=5]" + Repeated("d", 98) + " 5[/url]",
                                                    "[url=6]" + Repeated("d", 98) + " 6[/url]",
                                                    "[url=7]" + Repeated("d", 98) + " 7[/url]",
                                                    "[url=8]" + Repeated("d", 98) + " 8[/url]",
                                                    "[url=9]" + Repeated("d", 98) + " 9[/url]",
                                                    "[url=0]" + Repeated("d", 98) + " 10[/url]",
                                                    "[/hide]<BR>[/c]"}})},
                                         PostCase{
                                             "LinkTextOf60CharactersIsNotCutAt48",
                                             [](PostInput& in) {
                                                 SetLines(in.record.archiveUrls, {"U1"});
                                                 // 60 letters lie between the 48 allowed in the
                                                 // Corvid Hall post and the 98 allowed here, so the
                                                 // case fails if the shorter limit is applied. The
                                                 // conversion turns each letter into one byte, which
                                                 // keeps the text at 60 characters instead of 120
                                                 // UTF-8 bytes.
                                                 in.options.linkText =
                                                     Windows1251(Repeated("Ы", 60));
                                             },
                                             {},
                                             Join({kCover,
                                                   kArtist,
                                                   kInfo,
                                                   kReview,
                                                   kTrackList,
                                                   {"[hide][url=U1]" + Repeated("Ы", 60) + "[/url]",
                                                    "[/hide]<BR>", "[/c]"}})},
                                         PostCase{
                                             "LinkTextBeyond98IsCut",
                                             [](PostInput& in) {
                                                 SetLines(in.record.archiveUrls, {"U1"});
                                                 // 101 characters go in and the first 98 come out,
                                                 // without XYZ. Together with the case of exactly 98
                                                 // this fixes the limit from both sides.
                                                 in.options.linkText = Repeated("d", 98) + "XYZ";
                                             },
                                             {},
                                             Join({kCover,
                                                   kArtist,
                                                   kInfo,
                                                   kReview,
                                                   kTrackList,
                                                   {"[hide][url=U1]" + Repeated("d", 98) + "[/url]",
                                                    "[/hide]<BR>", "[/c]"}})},
                                         PostCase{
                                             "EmptyLinkText",
                                             [](PostInput& in) { in.options.linkText.clear(); },
                                             {},
                                             Join({kCover,
                                                   kArtist,
                                                   kInfo,
                                                   kReview,
                                                   kTrackList,
                                                   {"[hide][url=U1] 1[/url] [url=U2] 2[/url] ",
                                                    "[/hide]<BR>[/c]"}})},
                                         PostCase{"AutolinkingOffLeavesTheArtistAsTyped",
                                                  [](PostInput& in) {
                                                      // The reference matches the artist, so the plain
                                                      // artist line is the work of the option and not of a
                                                      // missing name.
                                                      in.options.autolinkArtists = false;
                                                  },
                                                  {{"A", "W"}},
                                                  Join({kCover, kArtist, kInfo, kReview, kTrackList,
                                                        kTwoLinks})},
                                         PostCase{"AutolinkingWithAnEmptyList",
                                                  [](PostInput&) {},
                                                  {},
                                                  Join({kCover, kArtist, kInfo, kReview, kTrackList,
                                                        kTwoLinks})},
                                         PostCase{
                                             "OnlyTheArtistAndPersonnelLinesAreLinked",
                                             [](PostInput& in) {
                                                 // The name is put into the artist, review, track
                                                 // list and personnel. The artist line and both
                                                 // personnel lines get the link, while the review and
                                                 // the track list keep the plain name. As the second
                                                 // personnel line is linked too, the link is made
                                                 // anew for each line.
                                                 in.record.artist.Assign("Ann Smith");
                                                 SetLines(in.record.review, {"Ann Smith plays"});
                                                 SetLines(in.record.trackList,
                                                          {"01 Ann Smith Blues"});
                                                 SetLines(in.record.personnel,
                                                          {"Ann Smith - piano", "Ann Smith again"});
                                             },
                                             {{"Ann Smith", "W"}},
                                             Join({kCover,
                                                   {"[b]Исполнитель[/b]: [url=W]Ann Smith[/url]"},
                                                   kInfo,
                                                   {"Ann Smith plays ", "", "Track List:", "",
                                                    "01 Ann Smith Blues", "", "Personnel:", "",
                                                    "[url=W]Ann Smith[/url] - piano",
                                                    "[url=W]Ann Smith[/url] again", ""},
                                                   kTwoLinks})},
                                         PostCase{"EachLineLinksOnlyTheFirstOccurrenceOfAName",
                                                  [](PostInput& in) {
                                                      // The name occurs twice on each line and the second
                                                      // one stays plain. The personnel line gets its own
                                                      // link although the artist line already had one, so
                                                      // the limit counts for a line and not for the post.
                                                      in.record.artist.Assign("Ann and Ann");
                                                      SetLines(in.record.personnel, {"Ann, Ann"});
                                                  },
                                                  {{"Ann", "W"}},
                                                  Join({kCover,
                                                        {"[b]Исполнитель[/b]: [url=W]Ann[/url] and "
                                                         "Ann"},
                                                        kInfo,
                                                        kReview,
                                                        kTrackList,
                                                        {"Personnel:", "",
                                                         "[url=W]Ann[/url], Ann", ""},
                                                        kTwoLinks})},
                                         PostCase{"BraceEmphasisComesBeforeAutolinking",
                                                  [](PostInput& in) {
                                                      // The artist line gets no bold tags, so its braces
                                                      // stay and the link goes between them. On the
                                                      // personnel lines the braces become tags: "{Ann
                                                      // Smith}" keeps the name in one piece and is linked
                                                      // inside the tags, but in "Ann {Smith}" the tag
                                                      // splits the name and there is no match.
                                                      in.record.artist.Assign("{Ann Smith}");
                                                      SetLines(in.record.personnel,
                                                               {"{Ann Smith} - piano",
                                                                "Ann {Smith} - bass"});
                                                  },
                                                  {{"Ann Smith", "W"}},
                                                  Join(
                                                      {kCover, {"[b]Исполнитель[/b]: {[url=W]Ann Smith[/url]}"}, kInfo, kReview, kTrackList, {"Personnel:", "", "[b][url=W]Ann Smith[/url][/b] - piano", "Ann [b]Smith[/b] - bass", ""}, kTwoLinks})},
                                         PostCase{"PersonnelFirstWithoutEmphasisStillLinks",
                                                  [](PostInput& in) {
                                                      SetLines(in.record.personnel,
                                                               {"{Ann Smith} - piano"});
                                                      // With emphasis off the braces stay as typed and the
                                                      // name between them is still linked, so linking does
                                                      // not depend on the bold step.
                                                      in.options.emphasizePersonnel = false;
                                                      // Moves the block in front of the track list, which
                                                      // shows that the links are made in that order of
                                                      // blocks as well.
                                                      in.options.trackListFirst = false;
                                                  },
                                                  {{"Ann Smith", "W"}},
                                                  Join({kCover,
                                                        kArtist,
                                                        kInfo,
                                                        kReview,
                                                        {"Personnel:", "",
                                                         "{[url=W]Ann Smith[/url]} - piano", ""},
                                                        kTrackList,
                                                        kTwoLinks})},
                                         PostCase{"FormatSignsAreWrittenUnchanged",
                                                  [](PostInput& in) {
                                                      // Percent signs go through the artist, a personnel
                                                      // line, two templates and the target of a reference.
                                                      // Each must come out unchanged, also where a link is
                                                      // inserted into a line that holds them: "%d%% Ann"
                                                      // becomes "%d%% [url=%s]Ann[/url]".
                                                      in.record.artist.Assign("%s by Ann");
                                                      SetLines(in.record.personnel, {"%d%% Ann"});
                                                      in.templates.coverBeg = "%s";
                                                      in.templates.fileRefEnd = "%n";
                                                  },
                                                  {{"Ann", "%s"}},
                                                  Join({{"[c]%s[img]C[/img]",
                                                         "[b]Исполнитель[/b]: %s by "
                                                         "[url=%s]Ann[/url]"},
                                                        kInfo,
                                                        kReview,
                                                        kTrackList,
                                                        {"Personnel:", "", "%d%% [url=%s]Ann[/url]",
                                                         ""},
                                                        {"[hide][url=U1]L 1[/url] [url=U2]L "
                                                         "2[/url] ",
                                                         "[/hide]%n<BR>[/c]"}})}),
                         CaseName());

} // namespace
