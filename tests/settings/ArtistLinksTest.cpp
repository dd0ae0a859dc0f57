/*
 * Checks how artist names in a text are turned into [url=...] links to their biographies. Fixed
 * cases pin single rules, and random lists and texts compare LinkArtistNames and ArtistLinker with
 * LinkByTheRule, a slow search that applies the rule literally. References take their turn in list
 * order, and each links its first occurrence that no earlier reference has taken. The tests of
 * NameFilter and LoadLinkableReferences check that leaving out names which cannot occur never
 * changes the links.
 */
#include "settings/ArtistLinks.h"

#include "settings/ArtistLinker.h"
#include "settings/BiographyList.h"
#include "settings/BiographyLoaders.h"
#include "settings/NameFilter.h"
#include "support/CaseName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

// Keeps the order of refs, which matters: an earlier reference gets its place in the text before a
// later one.
CBiographyList ListOf(const std::vector<BiographyRef>& refs)
{
    CBiographyList list;
    for (const BiographyRef& ref : refs) {
        list.Append(ref);
    }
    return list;
}

struct LinkCase
{
    const char* name;
    // In list order, which decides who wins where names overlap.
    std::vector<BiographyRef> refs;
    std::string text;
    std::string linked;
};

class LinkArtistNamesTest : public testing::TestWithParam<LinkCase>
{};

TEST_P(LinkArtistNamesTest, LinksEachNameOnceOutsideOtherLinks)
{
    const LinkCase& c = GetParam();
    EXPECT_EQ(LinkArtistNames(ListOf(c.refs), c.text), c.linked);
}

// One name ends with the other, so the two compete for the same characters, and the order in which
// a case lists them changes the result.
const BiographyRef kAnnSmith{"Ann Smith", "U1"};
const BiographyRef kSmith{"Smith", "U2"};

// In AdjacentOccurrences "ab" takes the first two characters of "abab". The only "ba" starts at 1
// and overlaps that link, so it gets none, and "a" passes over the taken place at 0 and links at
// 2. The ZeroBytes strings carry their lengths, because a plain literal would end at the zero
// byte; the linked one has 1 + 7 + 3 + 6 = 17 bytes.
INSTANTIATE_TEST_SUITE_P(
    Texts, LinkArtistNamesTest,
    testing::Values(
        LinkCase{"FirstOccurrenceOnly",
                 {kAnnSmith},
                 "Ann Smith, Ann Smith",
                 "[url=U1]Ann Smith[/url], Ann Smith"},
        LinkCase{
            "CaseMustMatch", {kAnnSmith}, "ann smith and ANN SMITH", "ann smith and ANN SMITH"},
        LinkCase{"LongerNameFirstKeepsTheShorterOut",
                 {kAnnSmith, kSmith},
                 "Ann Smith Trio",
                 "[url=U1]Ann Smith[/url] Trio"},
        LinkCase{"ShorterNameFirstKeepsTheLongerOut",
                 {kSmith, kAnnSmith},
                 "Ann Smith Trio",
                 "Ann [url=U2]Smith[/url] Trio"},
        LinkCase{"LaterNameTakesItsFirstFreeOccurrence",
                 {kSmith, kAnnSmith},
                 "Ann Smith and Ann Smith",
                 "Ann [url=U2]Smith[/url] and [url=U1]Ann Smith[/url]"},
        LinkCase{"ShorterNameFindsAnOccurrenceOutsideTheLink",
                 {kAnnSmith, kSmith},
                 "Ann Smith with Bob Smith",
                 "[url=U1]Ann Smith[/url] with Bob [url=U2]Smith[/url]"},
        LinkCase{"NothingInsideAUrl",
                 {{"Bob", "http://example.org/Smith"}, kSmith},
                 "Bob Smith",
                 "[url=http://example.org/Smith]Bob[/url] [url=U2]Smith[/url]"},
        LinkCase{"NothingInsideMarkup",
                 {{"Ann", "U1"}, {"url", "U2"}},
                 "Ann url",
                 "[url=U1]Ann[/url] [url=U2]url[/url]"},
        LinkCase{"PartlyOverlappingNames", {{"ab", "1"}, {"bc", "2"}}, "abc", "[url=1]ab[/url]c"},
        LinkCase{"AdjacentOccurrences",
                 {{"ab", "1"}, {"ba", "2"}, {"a", "3"}},
                 "abab",
                 "[url=1]ab[/url][url=3]a[/url]b"},
        LinkCase{"RepeatedReferenceLinksTheNextOccurrence",
                 {kSmith, {"Smith", "U3"}},
                 "Smith & Smith",
                 "[url=U2]Smith[/url] & [url=U3]Smith[/url]"},
        LinkCase{"AtTheStart", {kSmith}, "Smith Trio", "[url=U2]Smith[/url] Trio"},
        LinkCase{"AtTheEnd", {kSmith}, "with Smith", "with [url=U2]Smith[/url]"},
        LinkCase{"TheWholeText", {kSmith}, "Smith", "[url=U2]Smith[/url]"},
        LinkCase{"EmptyUrlStillLinks", {{"Ann", ""}}, "Ann", "[url=]Ann[/url]"},
        LinkCase{"EmptyNameLinksNothing", {{"", "U0"}, kSmith}, "Smith", "[url=U2]Smith[/url]"},
        LinkCase{"EmptyNameAloneLinksNothing", {{"", "U0"}}, "Ann Smith", "Ann Smith"},
        LinkCase{"EmptyList", {}, "Ann Smith", "Ann Smith"},
        LinkCase{"EmptyText", {kAnnSmith}, "", ""},
        LinkCase{"NotFound", {kAnnSmith}, "Miles Davis", "Miles Davis"},
        LinkCase{
            "BracedEmphasisIsPlainText", {kSmith}, "[b]Smith[/b]", "[b][url=U2]Smith[/url][/b]"},
        LinkCase{"Windows1251Bytes",
                 {{"\xCE\xF0\xEA\xE5\xF1\xF2\xF0", "U"}},
                 "\xEE\xF0\xEA\xE5\xF1\xF2\xF0 \xCE\xF0\xEA\xE5\xF1\xF2\xF0",
                 "\xEE\xF0\xEA\xE5\xF1\xF2\xF0 [url=U]\xCE\xF0\xEA\xE5\xF1\xF2\xF0[/url]"},
        LinkCase{"ZeroBytes",
                 {{std::string("a\0b", 3), "U"}},
                 std::string("xa\0b", 4),
                 std::string("x[url=U]a\0b[/url]", 17)}),
    CaseName());

// The rule stated as plainly as possible, to hold the one-pass search to it.
std::string LinkByTheRule(const std::vector<BiographyRef>& refs, const std::string& text)
{
    std::vector<std::pair<std::size_t, std::size_t>> taken; // [begin, end) of each link
    // Runs parallel to taken: the index in refs of the reference that owns each link.
    std::vector<std::size_t> owner;
    for (std::size_t r = 0; r < refs.size(); ++r) {
        const std::string& name = refs[r].name;
        // An empty name would be found at every position, so it is left out and links nothing.
        if (name.empty()) {
            continue;
        }
        // The search moves on by one character, not by the length of the name, so that overlapping
        // occurrences are tried too: "aa" is found in "aaa" at 0 and at 1.
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + 1)) {
            // Two half-open ranges overlap when each begins before the other ends. Ranges that
            // only touch are free: with [0, 2) taken, a name at 2 may still be linked.
            const bool free = std::none_of(taken.begin(), taken.end(), [&](const auto& span) {
                return at < span.second && span.first < at + name.size();
            });
            if (free) {
                taken.emplace_back(at, at + name.size());
                owner.push_back(r);
                // One reference makes one link at most; a second reference with the same name
                // takes the next free occurrence.
                break;
            }
        }
    }
    std::vector<std::size_t> order(taken.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Links were found in the order of the references, but the text is put together from left to
    // right. Indices are sorted instead of the ranges, so that owner still matches taken. No two
    // begins are equal, as the ranges are not empty and do not overlap.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return taken[a].first < taken[b].first; });
    std::string result;
    std::size_t at = 0;
    for (const std::size_t i : order) {
        // Copies the plain text between the previous link and this one. For "Ann Smith Trio" with
        // "Smith" taken at [4, 9) this is "Ann ", and " Trio" is added after the loop.
        result += text.substr(at, taken[i].first - at);
        result += "[url=" + refs[owner[i]].url + "]" + refs[owner[i]].name + "[/url]";
        at = taken[i].second;
    }
    return result + text.substr(at);
}

// Random lists of names over a small alphabet, so that names repeat, contain each other and
// share prefixes, and texts that hold them.
class RandomLinks
{
public:
    // Gives 0 to size - 1. The size must be at least 1, since 0 - 1 would wrap round to the
    // largest value.
    std::size_t Pick(std::size_t size)
    {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random_);
    }

    // The length is 0 to maxLength, so empty names and empty texts turn up as well.
    std::string Word(std::size_t maxLength)
    {
        std::string text(Pick(maxLength + 1), ' ');
        for (char& c : text) {
            c = "ab "[Pick(3)];
        }
        return text;
    }

    void CheckRounds(int rounds, std::size_t maxRefs, std::size_t maxName)
    {
        for (int round = 0; round < rounds; ++round) {
            std::vector<BiographyRef> refs(Pick(maxRefs + 1));
            for (std::size_t r = 0; r < refs.size(); ++r) {
                // Each URL carries the index of its reference, so a link that goes to the wrong
                // one of two equal names shows in the result.
                refs[r] = {Word(maxName), "u" + std::to_string(r)};
            }
            const std::string text = Word(30);
            SCOPED_TRACE(testing::PrintToString(text));
            ASSERT_EQ(LinkArtistNames(ListOf(refs), text), LinkByTheRule(refs, text));
        }
    }

private:
    // Each object starts from the same seed, so a test gets the same rounds whether it runs alone
    // or after others.
    std::mt19937 random_{1251};
};

TEST(LinkArtistNamesRuleTest, RandomListsAndTextsFollowTheRule)
{
    RandomLinks().CheckRounds(5000, 7, 4);
}

// Long enough that many names share each prefix, which the index sorts differently.
TEST(LinkArtistNamesRuleTest, LongRandomListsFollowTheRule)
{
    RandomLinks().CheckRounds(300, 400, 7);
}

TEST(LinkArtistNamesRuleTest, AThousandsLongListFollowsTheRule)
{
    std::vector<BiographyRef> refs;
    refs.reserve(20001);
    for (int i = 0; i < 20000; ++i) {
        // 7 and 20000 have no common factor, so each number from 0 to 19999 comes up exactly once,
        // but not in rising order: 0, 7, 14 and so on.
        refs.push_back(
            {"Artist " + std::to_string(i * 7 % 20000), "http://x/" + std::to_string(i)});
    }
    // "Artist 1" is already in the list, at index 17143, so the last reference repeats it. In
    // "Artist 1 & Artist 1" the first occurrence goes to the earlier reference and the second to
    // this one.
    refs.push_back({"Artist 1", "http://x/one"});
    const CBiographyList list = ListOf(refs);
    for (const std::string text : {"Artist 12345, Artist 1, Artist 123 and Artist 19999",
                                   "Artist 1 & Artist 1", "no names here", "Artist 7Artist 70"}) {
        EXPECT_EQ(LinkArtistNames(list, text), LinkByTheRule(refs, text));
    }
}

TEST(LinkArtistNamesRuleTest, AChangedListLinksByItsNewNames)
{
    CBiographyList list = ListOf({kSmith});
    EXPECT_EQ(LinkArtistNames(list, "Ann Smith"), "Ann [url=U2]Smith[/url]");
    // The list has been used for linking before it is copied, so whatever either of them keeps
    // from that must still suit its own names once the original changes.
    const CBiographyList copy = list;
    list.Reset();
    list.Append(kAnnSmith);
    EXPECT_EQ(LinkArtistNames(list, "Ann Smith"), "[url=U1]Ann Smith[/url]");
    // Appending after a link is a change of its own: the new name has to be found although the
    // list was searched just before.
    list.Append(BiographyRef{"Ann", "U3"});
    EXPECT_EQ(LinkArtistNames(list, "Ann Smith, Ann"),
              "[url=U1]Ann Smith[/url], [url=U3]Ann[/url]");
    EXPECT_EQ(LinkArtistNames(copy, "Ann Smith"), "Ann [url=U2]Smith[/url]");
}

// One linker for several texts, as a Save builds it: its index holds only the names that may
// occur in them, which over a wide alphabet are few of the list.
TEST(ArtistLinkerTest, LinksEachOfSeveralTextsByTheRule)
{
    std::mt19937 random(1959);
    const auto pick = [&random](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    const auto word = [&](std::size_t length) {
        std::string text(length, ' ');
        for (char& c : text) {
            c = "abcdefgh "[pick(9)];
        }
        return text;
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> texts(1 + pick(4));
        for (std::string& text : texts) {
            text = word(pick(40));
        }
        std::vector<BiographyRef> refs(pick(60));
        for (std::size_t r = 0; r < refs.size(); ++r) {
            // Half of the names taken from the texts, so that many are found.
            const std::string& from = texts[pick(texts.size())];
            // An empty text has no position to pick from. Position 0 is still valid for substr
            // there and gives an empty name.
            const std::size_t at = from.empty() ? 0 : pick(from.size());
            refs[r] = {pick(2) == 0 ? from.substr(at, 1 + pick(8)) : word(1 + pick(8)),
                       "u" + std::to_string(r)};
        }
        const CBiographyList list = ListOf(refs);
        // The views point into texts, so texts must not change from here on.
        const std::vector<std::string_view> views(texts.begin(), texts.end());
        const ArtistLinker linker(list, views);
        // The linker is built once from all the texts, so a name taken from one of them must not
        // be linked wrongly in another.
        for (const std::string& text : texts) {
            SCOPED_TRACE(testing::PrintToString(text));
            ASSERT_EQ(linker.Link(text), LinkByTheRule(refs, text));
        }
    }
}

// A name's spellings that differ in letter case read the first one's URL, so the references kept
// for linking keep every spelling of a name that may occur, though only one of them does.
TEST(LoadLinkableReferencesTest, KeepsEverySpellingOfANameThatMayOccurAndLinksAsTheWholeList)
{
    // Names are matched as stored, before underscores become spaces. Ann_Smith therefore reads U0,
    // the URL of ANN_SMITH, while "ann smith" with a real space is a different key and keeps U4.
    // The Bob_Brown under [UCOZ] is not a personnel entry and must not count.
    const std::string_view ini = "[Personnel]\r\nANN_SMITH=U0\r\nAnn_Smith=U1\r\nZed_Brown=U2\r\n"
                                 "Bob_Brown=U3\r\nann smith=U4\r\n[UCOZ]\r\nBob_Brown=U9\r\n";
    const std::vector<BiographyRef> whole = {{"ANN SMITH", "U0"},
                                             {"Ann Smith", "U0"},
                                             {"Zed Brown", "U2"},
                                             {"Bob Brown", "U3"},
                                             {"ann smith", "U4"}};
    const std::vector<std::string_view> texts = {"With Ann Smith", "and [b]Bob Brown[/b]"};
    CBiographyList list;
    LoadLinkableReferences(list, ini, texts);
    // Only Zed Brown is dropped, so the records after it move up by one: list[2] is whole[3].
    ASSERT_EQ(list.count(), 4U);
    EXPECT_EQ(list[0], whole[0]);
    EXPECT_EQ(list[1], whole[1]);
    EXPECT_EQ(list[2], whole[3]);
    EXPECT_EQ(list[3], whole[4]);
    for (const std::string_view text : texts) {
        EXPECT_EQ(LinkArtistNames(list, text), LinkArtistNames(ListOf(whole), text));
    }
}

// The filter may let through a name that does not occur, but it must not stop one that does,
// because that name would lose its link. Every substring of one byte or more is therefore tried.
TEST(NameFilterTest, PassesEverySubstringOfEveryText)
{
    const std::vector<std::string> texts = {"[b]Ann Smith[/b] - piano",
                                            std::string("\xCE\xF0\0ab", 5), "x", ""};
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    const NameFilter filter(views);
    for (const std::string& text : texts) {
        for (std::size_t at = 0; at < text.size(); ++at) {
            for (std::size_t length = 1; at + length <= text.size(); ++length) {
                EXPECT_TRUE(filter.MayOccur(std::string_view(text).substr(at, length)))
                    << testing::PrintToString(text.substr(at, length));
            }
        }
    }
}

TEST(NameFilterTest, StopsNamesThatCannotOccur)
{
    const std::vector<std::string_view> texts = {"Ann Smith - piano", "Bob Brown"};
    const NameFilter filter(texts);
    // Most of these hold a character that neither text has, such as '2', 'Z', 'Q' or the small
    // 's', and one is longer than both texts. "Bo b" is harder: its four characters all occur, but
    // the pair "o " does not, so looking at single characters is not enough.
    for (const std::string_view name : {"", "Ann Smith - piano, drums", "Ann Smith 2", "Zed Smith",
                                        "ann smith", "Quin", "Bo b"}) {
        EXPECT_FALSE(filter.MayOccur(name)) << name;
    }
}

struct InsertCase
{
    const char* name;
    std::string text;
    // An offset in bytes. It may lie past the end of the text, and the link is then appended.
    std::size_t position;
    std::string linked;
};

class InsertArtistLinkTest : public testing::TestWithParam<InsertCase>
{};

TEST_P(InsertArtistLinkTest, ReplacesTheNameAtThePosition)
{
    const InsertCase& c = GetParam();
    // The function replaces as many bytes as the name has and does not ask whether they spell it:
    // in "Ann Smi" the three bytes left from position 4 give way to the whole link.
    EXPECT_EQ(InsertArtistLink(c.text, kSmith, c.position), c.linked);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, InsertArtistLinkTest,
    testing::Values(InsertCase{"Middle", "Ann Smith Trio", 4, "Ann [url=U2]Smith[/url] Trio"},
                    InsertCase{"Start", "Smith Trio", 0, "[url=U2]Smith[/url] Trio"},
                    InsertCase{"End", "Ann Smith", 4, "Ann [url=U2]Smith[/url]"},
                    InsertCase{"Whole", "Smith", 0, "[url=U2]Smith[/url]"},
                    InsertCase{"NameRunsPastTheEnd", "Ann Smi", 4, "Ann [url=U2]Smith[/url]"},
                    InsertCase{"PositionPastTheEnd", "Ann", 10, "Ann[url=U2]Smith[/url]"}),
    CaseName());

} // namespace
