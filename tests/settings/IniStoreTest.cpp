/*
 * Checks reading and editing of INI text held in memory, where each edit returns a new text, or no
 * value when it refuses. Tables of named cases fix the format first: how lines, blanks, quotes and
 * duplicates read, and which bytes each edit may change. Random texts then go through the same
 * functions and are compared with a plain line-by-line reader kept here, or with a second route to
 * the same result, such as a batch against single writes. The random generators have fixed seeds
 * and the failing text is put in the trace, so a failure can be repeated. The last tests run the
 * same calls on texts of many megabytes.
 */
#include "settings/IniStore.h"

#include "support/CaseName.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;
using namespace std::string_view_literals;

namespace {

// Views own nothing, so the copies must be made while the listed text is still alive. Callers wrap
// the listing call directly, which keeps even a temporary text alive until the copies exist.
std::vector<std::string> Strings(const std::vector<std::string_view>& views)
{
    return {views.begin(), views.end()};
}

// Copies the found value out of the text and keeps two results apart: no value means the key was
// not found, while an empty string means a key line with nothing after its '='. Tests that expect
// "" would pass wrongly if the two were merged.
std::optional<std::string> Find(std::string_view ini, std::string_view section,
                                std::string_view key)
{
    const std::optional<std::string_view> value = IniFindValue(ini, section, key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

// The tests' own name comparison, which does not call EqualIgnoringLatinCase, so expectations
// built on it do not rest on the code under test. The sizes are compared first because std::equal
// with three iterators reads as many characters of b as a has and would run past a shorter b.
bool SameName(std::string_view a, std::string_view b)
{
    // Adds 32 to the 26 capital Latin letters alone, so 'A' (65) becomes 'a' (97). A byte such as
    // \xC0 lies outside that range whether char is signed or not and stays as it is, which keeps
    // \xC0 and \xE0 different names whatever the locale.
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return fold(x) == fold(y); });
}

// A text of fewer than `most` bytes, each drawn from `alphabet`: the bytes that matter to the
// format, in any order.
std::string RandomText(std::mt19937& random, std::string_view alphabet, std::size_t most)
{
    // Both ends of the distribution are included, so most - 1 is the greatest length: a `most` of
    // 60 gives 0 to 59 bytes. `most` must be at least 1, since 0 - 1 would wrap round to the
    // largest size.
    std::string text(std::uniform_int_distribution<std::size_t>(0, most - 1)(random), '\0');
    for (char& c : text) {
        // Each place in the alphabet is equally likely, so a byte listed twice is drawn twice as
        // often. The alphabet must not be empty, for the same wrap-round reason as the length
        // above.
        c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    }
    return text;
}

// The views point at string literals, which live as long as the program. Texts with NUL bytes need
// the sv or s suffix, because a plain literal turned into a view or string ends at its first NUL.
struct ReadCase
{
    const char* name;
    std::string_view ini;
    std::string_view section;
    std::string_view key;
    // No value means the key must not be found; "" means it must be found and be empty.
    std::optional<std::string> value;
};

class IniReadTest : public testing::TestWithParam<ReadCase>
{};

TEST_P(IniReadTest, FindsTheValueAsTheProfileServicesRead)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(Find(c.ini, c.section, c.key), c.value);
}

// The quote cases follow from one order of steps: blanks are trimmed first, then a single pair of
// equal quotes is taken off. So K=" a " keeps its inner blanks, ""x"" still reads as "x" in
// quotes, and a lone quote stays because one character cannot be a pair. Names from the file are
// trimmed but names given as arguments are not, so asking for " K" finds nothing. Blanks here are
// space, tab and vertical tab; form feed and \xA0 belong to the value.
INSTANTIATE_TEST_SUITE_P(
    Names, IniReadTest,
    testing::Values(
        ReadCase{"LatinCaseIgnored", "[personnel]\r\nann_SMITH=U1\r\n", "PERSONNEL", "Ann_Smith",
                 "U1"},
        ReadCase{"CyrillicCaseMatters", "[S]\r\n\xC0=upper\r\n", "S", "\xE0", std::nullopt},
        ReadCase{"CyrillicEqualBytes", "[\xCF]\r\n\xC0\xE1=v\r\n", "\xCF", "\xC0\xE1", "v"},
        ReadCase{"OnlyLettersFolded", "[S]\r\n@=v\r\n", "S", "`", std::nullopt},
        ReadCase{"BlanksAroundSectionLine", " \t[ \t\vXXBB \v\t] \r\nK=v", "XXBB", "K", "v"},
        ReadCase{"BlanksAroundKeyAndValue", "[S]\n \t\vTitleBeg \t\v= \t\v[b] x \t\v\n", "S",
                 "TitleBeg", "[b] x"},
        ReadCase{"InnerBlanksOfNameKept", "[S]\nAnn  Smith=v\n", "S", "Ann  Smith", "v"},
        ReadCase{"ArgumentBlanksNotTrimmed", "[S]\nK=v\n", "S", " K", std::nullopt},
        ReadCase{"EmptySectionName", "[]\nK=v\n", "", "K", "v"},
        ReadCase{"EmptySectionNameFromBlanks", "[  ]\nK=v\n", "", "K", "v"},
        ReadCase{"SectionWithoutBracket", "[abc\nK=v\n", "abc", "K", "v"},
        ReadCase{"TextAfterBracketIgnored", "[S] ; old layout [T]\nK=v\n", "S", "K", "v"},
        ReadCase{"FirstBracketEndsName", "[S]x]\nK=v\n", "S", "K", "v"},
        ReadCase{"SemicolonComment", "[S]\n ;K=v\n", "S", ";K", std::nullopt},
        ReadCase{"CommentedKeyNotFound", "[S]\n\t; K=v\n", "S", "K", std::nullopt},
        ReadCase{"HashIsNoComment", "[S]\n#K=v\n", "S", "#K", "v"},
        ReadCase{"NoInlineComment", "[S]\nK=v ; note\n", "S", "K", "v ; note"},
        ReadCase{"EqualsInValue", "[S]\nK=a=b\n", "S", "K", "a=b"},
        ReadCase{"EmptyValue", "[S]\nK=\n", "S", "K", ""},
        ReadCase{"BlankValue", "[S]\nK=  \t \n", "S", "K", ""},
        ReadCase{"DoubleQuotesKeepBlanks", "[S]\nK=\" a \"\n", "S", "K", " a "},
        ReadCase{"SingleQuotesKeepBlanks", "[S]\nK=' a '\n", "S", "K", " a "},
        ReadCase{"QuotesInsideBlanks", "[S]\nK=  \"x\"  \n", "S", "K", "x"},
        ReadCase{"EmptyQuotes", "[S]\nK=\"\"\n", "S", "K", ""},
        ReadCase{"OnlyOnePairRemoved", "[S]\nK=\"\"x\"\"\n", "S", "K", "\"x\""},
        ReadCase{"MismatchedQuotesKept", "[S]\nK=\"x'\n", "S", "K", "\"x'"},
        ReadCase{"LoneQuoteKept", "[S]\nK=\"\n", "S", "K", "\""},
        ReadCase{"InnerQuotesKept", "[S]\nK=a \"b\" c\n", "S", "K", "a \"b\" c"},
        ReadCase{"LineWithoutEqualsIgnored", "[S]\njunk\nK=v\n", "S", "junk", std::nullopt},
        ReadCase{"EmptyNameIsNoKey", "[S]\n=v\n", "S", "", std::nullopt},
        ReadCase{"BlankNameIsNoKey", "[S]\n  =v\n", "S", "", std::nullopt},
        ReadCase{"KeysBeforeFirstSection", "K=v\n[S]\n", "S", "K", std::nullopt},
        ReadCase{"KeyOfAnotherSection", "[A]\nK=v\n[B]\nX=1\n", "B", "K", std::nullopt},
        ReadCase{"SectionEndsAtNextSection", "[A]\n[B]\nK=v\n", "A", "K", std::nullopt},
        ReadCase{"FirstOfDuplicateSections", "[S]\nK=1\n[T]\n[s]\nK=2\n", "S", "K", "1"},
        ReadCase{"LaterDuplicateSectionNotSearched", "[S]\nK=1\n[s]\nL=2\n", "S", "L",
                 std::nullopt},
        ReadCase{"FirstOfDuplicateKeys", "[S]\nK=1\nk=2\n", "S", "k", "1"},
        ReadCase{"MissingSection", "[S]\nK=v\n", "T", "K", std::nullopt},
        ReadCase{"EmptyFile", "", "S", "K", std::nullopt},
        ReadCase{"NulBytesAreBytes", "[S\0]\nK\0ey=v\0x\n"sv, "S\0"sv, "K\0ey"sv, "v\0x"s},
        ReadCase{"HighBytesAreNoBlanks", "[S]\nK=\xA0v\xA0\n", "S", "K", "\xA0v\xA0"},
        ReadCase{"FormFeedIsNoBlank", "[S]\nK=\fv\n", "S", "K", "\fv"}),
    CaseName());

struct ListCase
{
    const char* name;
    std::string_view ini;
    std::string_view section;
    // Spelled as in the text and in its order, with duplicates listed again. An empty list stands
    // both for a section without keys and for a missing section, since the listing does not tell
    // them apart.
    std::vector<std::string> keys;
};

class IniListTest : public testing::TestWithParam<ListCase>
{};

TEST_P(IniListTest, ListsEveryKeyLineOfTheFirstSection)
{
    const ListCase& c = GetParam();
    EXPECT_EQ(Strings(IniListKeys(c.ini, c.section)), c.keys);
}

// In SkipsNonKeyLines, "junk" has no '=', "=2" has no name and "; A=1" is a comment, which leaves
// B and #C. A second [S] ends the first one just as [T] would, so its keys are not joined to the
// list.
INSTANTIATE_TEST_SUITE_P(
    Sections, IniListTest,
    testing::Values(
        ListCase{"FileOrderWithDuplicates",
                 "[Personnel]\r\nZed=1\r\nAnn=2\r\nzed=3\r\nZed=4\r\n",
                 "personnel",
                 {"Zed", "Ann", "zed", "Zed"}},
        ListCase{"SpellingAsInFile", "[S]\n  Ann_Smith \t=x\n", "S", {"Ann_Smith"}},
        ListCase{"SkipsNonKeyLines", "[S]\n; A=1\n\njunk\n=2\n B =3\n#C=4\n", "S", {"B", "#C"}},
        ListCase{"StopsAtNextSection", "[S]\nA=1\n[T]\nB=2\n", "S", {"A"}},
        ListCase{"OnlyFirstDuplicateSection", "[S]\nA=1\n[S]\nB=2\n", "S", {"A"}},
        ListCase{"SectionWithoutKeys", "[S]\n; nothing\n[T]\nB=2\n", "S", {}},
        ListCase{"MissingSection", "A=1\n[T]\nB=2\n", "S", {}}, ListCase{"EmptyFile", "", "S", {}}),
    CaseName());

// The listing keeps a pair for each key line, but the value comes from the first line whose name
// matches. Here ann=3 is given as ann with 1 and BOB=4 as BOB with 2, so a caller sees the same
// value that a lookup of that name would find. The values come out trimmed and unquoted, and a
// missing section gives an empty list.
TEST(IniReadSectionTest, GivesEachKeyLineTheValueOfTheFirstLineOfItsName)
{
    const std::string_view ini =
        "[P]\r\nAnn=1\r\nBob= \"2\" \r\nann=3\r\n; x=9\r\nBOB=4\r\n[Q]\r\nZ=5";
    const std::vector<IniKeyValue> expected{{"Ann", "1"}, {"Bob", "2"}, {"ann", "1"}, {"BOB", "2"}};
    EXPECT_EQ(IniReadSection(ini, "p"), expected);
    EXPECT_TRUE(IniReadSection(ini, "R").empty());
}

TEST(IniReadSectionTest, NamesMatchIgnoringTheCaseOfLatinLettersAlone)
{
    // Some literals are split because a hex escape takes in all hex digits that follow it:
    // "\xC1bcdefgh" would read b to f as part of the escape. The pairs such as x@ and x` differ by
    // 32 just as a letter's two cases do, so a comparison that only ignores that bit would wrongly
    // match them.
    struct NamePair
    {
        std::string_view first;
        std::string_view second;
        bool same;
    };
    // Lengths on both sides of each eight bytes, and bytes whose low seven bits are letters.
    const std::vector<NamePair> pairs{{"a", "A", true},
                                      {"abcdefg", "ABCDEFG", true},
                                      {"abcdefgh", "ABCDEFGH", true},
                                      {"abcdefghi", "abcdefghI", true},
                                      {"Abcdefgh_ijklmnoP_q", "aBCDEFGH_IJKLMNOp_Q", true},
                                      {"a\0b"sv, "A\0B"sv, true},
                                      {"Zz@`", "zZ@`", true},
                                      {"x@", "x`", false},
                                      {"x[", "x{", false},
                                      {"x^", "x~", false},
                                      {"\xC0", "\xE0", false},
                                      {"\xC1"
                                       "bcdefgh"
                                       "\xDA",
                                       "\xE1"
                                       "bcdefgh"
                                       "\xFA",
                                       false},
                                      {"abcdefgh\xDA", "abcdefgh\xFA", false},
                                      {"a", "a\0"sv, false},
                                      {"abcdefgh", "abcdefgh\0"sv, false},
                                      {"abcdefg", "abcdefgH_", false}};
    for (const NamePair& pair : pairs) {
        const std::string ini =
            "[S]\r\n" + std::string(pair.first) + "=1\r\n" + std::string(pair.second) + "=2\r\n";
        SCOPED_TRACE(testing::PrintToString(ini));
        const std::vector<IniKeyValue> read = IniReadSection(ini, "S");
        ASSERT_EQ(read.size(), 2U);
        // The second line tells whether the names matched: if they did, it takes the value 1 of
        // the first line, and otherwise it keeps its own 2. The next check asks the comparison
        // function directly, so the reading of a section and the function must agree.
        EXPECT_EQ(read[1].value, pair.same ? "1" : "2");
        EXPECT_EQ(EqualIgnoringLatinCase(pair.first, pair.second), pair.same);
    }
}

// A slot holds an index and hash bits side by side: at every count, and most at the powers of
// two where the index takes one more bit, each name must find its own index and no other.
TEST(IniNameTableTest, EachNameFindsItsOwnIndexAtEveryCount)
{
    for (const std::size_t count : {1U, 2U, 3U, 4U, 7U, 8U, 255U, 256U, 257U, 4096U, 4097U}) {
        SCOPED_TRACE(count);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < count; ++i) {
            names.push_back("name_" + std::to_string(i));
        }
        // The table is given an index and this function to get the name behind it, so `names` must
        // stay filled and in the same order while the table is used. That is why all names are
        // made before the first insertion.
        const auto nameOf = [&names](std::size_t index) { return std::string_view(names[index]); };
        IniNameTable table(count);
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_EQ(table.Insert(names[i], i, nameOf), i);
        }
        // The second pass offers each name in capitals with a wrong index and must get the first
        // index back. With four names, NAME_3 is offered index 0 and 3 must be returned. With one
        // name the offered index is 0 as well, so that count only shows that the name is found.
        for (std::size_t i = 0; i < count; ++i) {
            std::string spelled = names[i];
            // The character is taken as unsigned char because std::toupper is undefined for
            // negative values other than EOF.
            std::transform(spelled.begin(), spelled.end(), spelled.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            // The index given with a name already held is not taken.
            ASSERT_EQ(table.Insert(spelled, (i + 1) % count, nameOf), i);
        }
    }
}

// A section line counts even with no keys below it, with blanks inside the brackets or with the
// closing bracket left out. A bracket after ';' is part of a comment, and K is a key before the
// first section, so neither is a section. An empty name is not found in an empty text, because
// even that name needs a line such as [].
TEST(IniHasSectionTest, FindsSectionLinesWithOrWithoutKeys)
{
    const std::string_view ini = "K=v\r\n[Empty]\r\n[ Spaced ]\r\n[Open\r\n; [Hidden]\r\n";
    EXPECT_TRUE(IniHasSection(ini, "empty"));
    EXPECT_TRUE(IniHasSection(ini, "Spaced"));
    EXPECT_TRUE(IniHasSection(ini, "Open"));
    EXPECT_FALSE(IniHasSection(ini, "Hidden"));
    EXPECT_FALSE(IniHasSection(ini, "K"));
    EXPECT_FALSE(IniHasSection("", ""));
}

TEST(IniLineEndTest, EveryLineEndReadsTheSame)
{
    const std::vector<std::string_view> lines{"; templates",   "[XXBB]",      "TitleBeg=[b]", "",
                                              "TitleEnd=[/b]", "[Personnel]", "Ann=U1"};
    // Puts the line end between the lines, and after the last one only when finalEnd is set, so
    // the same lines can be read with and without a closing line end. The empty entry in the list
    // gives a blank line, which must neither end the section nor count as a key.
    const auto join = [&lines](std::string_view end, bool finalEnd) {
        std::string ini;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ini.append(lines[i]);
            if (finalEnd || i + 1 < lines.size()) {
                ini.append(end);
            }
        }
        return ini;
    };
    // Mixes the three line ends in one text. "\r\n\r" reads as CR LF followed by a lone CR, which
    // gives a blank line before TitleEnd, so the keys found must be the same as in the joined
    // texts.
    std::string mixed =
        "; templates\r[XXBB]\nTitleBeg=[b]\r\n\rTitleEnd=[/b]\n[Personnel]\r\nAnn=U1";
    for (const std::string& ini : {join("\r\n", true), join("\n", true), join("\r", true),
                                   join("\r\n", false), join("\r", false), mixed}) {
        SCOPED_TRACE(testing::PrintToString(ini));
        EXPECT_EQ(Strings(IniListKeys(ini, "XXBB")),
                  (std::vector<std::string>{"TitleBeg", "TitleEnd"}));
        EXPECT_EQ(Find(ini, "XXBB", "TitleBeg"), "[b]");
        EXPECT_EQ(Find(ini, "XXBB", "TitleEnd"), "[/b]");
        EXPECT_EQ(Find(ini, "Personnel", "Ann"), "U1");
    }
}

// Only CR followed by LF is one line end. In "\n\r" the LF ends a line and the CR ends an empty
// one, so A and B come out without a stray CR at the front of their names.
TEST(IniLineEndTest, LfThenCrIsTwoLineEnds)
{
    EXPECT_EQ(Strings(IniListKeys("[S]\n\rA=1\n\rB=2", "S")), (std::vector<std::string>{"A", "B"}));
}

// `after` is the whole expected text and not just the changed line, so any byte altered elsewhere
// fails the case.
struct WriteCase
{
    const char* name;
    std::string_view before;
    std::string_view section;
    std::string_view key;
    std::string_view value;
    std::string_view after;
};

class IniWriteTest : public testing::TestWithParam<WriteCase>
{};

// Compares the bytes first and then reads the new text again, so a value that needs quotes must be
// both written with them and returned without them. The assertion that a value exists must come
// first, since the two later checks dereference it.
TEST_P(IniWriteTest, ChangesOnlyWhatItMust)
{
    const WriteCase& c = GetParam();
    const std::optional<std::string> written = IniSetValue(c.before, c.section, c.key, c.value);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, c.after);
    EXPECT_EQ(Find(*written, c.section, c.key), std::string(c.value));
}

// The new value takes the place of the old one together with its quotes, while the blanks around
// it stay: K= "old value" becomes K= new with the same blanks on each side. When the old value is
// nothing but blanks, the new one goes after them. If the value already reads as the one asked
// for, the text stays byte for byte the same, so 'x' keeps its quotes when x is set.
INSTANTIATE_TEST_SUITE_P(
    ExistingKey, IniWriteTest,
    testing::Values(
        WriteCase{"KeepsSpellingAndBlanks", "[s]\r\n \tTitleBEG = old \t\r\n", "S", "TitleBeg",
                  "new", "[s]\r\n \tTitleBEG = new \t\r\n"},
        WriteCase{"LongerValue", "[S]\r\nK=1\r\nL=2\r\n", "S", "K", "12345",
                  "[S]\r\nK=12345\r\nL=2\r\n"},
        WriteCase{"ShorterValue", "[S]\r\nK=12345\r\nL=2\r\n", "S", "K", "",
                  "[S]\r\nK=\r\nL=2\r\n"},
        WriteCase{"QuotedOldValue", "[S]\r\nK= \"old value\" \r\n", "S", "K", "new",
                  "[S]\r\nK= new \r\n"},
        WriteCase{"EmptyOldValue", "[S]\r\nK=\r\n", "S", "K", "v", "[S]\r\nK=v\r\n"},
        WriteCase{"BlankOldValue", "[S]\r\nK=   \r\n", "S", "K", "v", "[S]\r\nK=   v\r\n"},
        WriteCase{"FirstDuplicateKeyOnly", "[S]\r\nK=1\r\nk=2\r\n", "S", "K", "3",
                  "[S]\r\nK=3\r\nk=2\r\n"},
        WriteCase{"FirstDuplicateSectionOnly", "[S]\r\nK=1\r\n[S]\r\nK=2\r\n", "S", "K", "3",
                  "[S]\r\nK=3\r\n[S]\r\nK=2\r\n"},
        WriteCase{"NotTheKeyBeforeAnySection", "K=1\r\n[S]\r\nK=2\r\n", "S", "K", "3",
                  "K=1\r\n[S]\r\nK=3\r\n"},
        WriteCase{"LfLineEndsKept", "[S]\nK=1\n; c\n", "S", "K", "2", "[S]\nK=2\n; c\n"},
        WriteCase{"CrLineEndsKept", "[S]\rK=1\r; c\r", "S", "K", "2", "[S]\rK=2\r; c\r"},
        WriteCase{"LastLineWithoutEnd", "[S]\r\nK=1", "S", "K", "2", "[S]\r\nK=2"},
        WriteCase{"SameValueLeavesTheFile", "[S]\r\nK = 'x'  \r\nL=\"\"\r\n", "S", "K", "x",
                  "[S]\r\nK = 'x'  \r\nL=\"\"\r\n"},
        WriteCase{"SameEmptyValueLeavesTheFile", "[S]\r\nL=\"\"\r\n", "S", "l", "",
                  "[S]\r\nL=\"\"\r\n"},
        WriteCase{
            "EveryOtherByteKept",
            "; Sleevescribe\r\n\r\n[XXBB]\n\tTitleBeg=[b]\r\nUnknown=x\r\n\r\n[UCOZ]\r", "XXBB",
            "titlebeg", "[size=4]",
            "; Sleevescribe\r\n\r\n[XXBB]\n\tTitleBeg=[size=4]\r\nUnknown=x\r\n\r\n[UCOZ]\r"}),
    CaseName());

// A new key goes right after the section's last key line, or after the section line when it has no
// keys, so comments and blank lines that follow stay below it. The added line ends in CR LF even
// in an LF or CR file. If the line before it has no end, it gets one first: "[S]\r\nA=1" becomes
// "[S]\r\nA=1\r\nK=v\r\n", since otherwise the key would run on into the value of A.
INSTANTIATE_TEST_SUITE_P(
    NewKey, IniWriteTest,
    testing::Values(
        WriteCase{"AfterLastKeyLine", "[S]\r\nA=1\r\n; note\r\n\r\n[T]\r\nB=2\r\n", "S", "New", "v",
                  "[S]\r\nA=1\r\nNew=v\r\n; note\r\n\r\n[T]\r\nB=2\r\n"},
        WriteCase{"AfterSectionLineWhenNoKeys", "[S] ; none yet\r\n\r\n[T]\r\n", "s", "K", "v",
                  "[S] ; none yet\r\nK=v\r\n\r\n[T]\r\n"},
        WriteCase{"CrLfInLfFile", "[S]\nA=1\n", "S", "K", "v", "[S]\nA=1\nK=v\r\n"},
        WriteCase{"AfterLoneCr", "[S]\rA=1\r[T]\r", "S", "K", "v", "[S]\rA=1\rK=v\r\n[T]\r"},
        WriteCase{"AfterLastLineWithoutEnd", "[S]\r\nA=1", "S", "K", "v", "[S]\r\nA=1\r\nK=v\r\n"},
        WriteCase{"AfterSectionLineWithoutEnd", "[S]", "S", "K", "v", "[S]\r\nK=v\r\n"},
        WriteCase{"IntoFirstDuplicateSection", "[S]\r\nA=1\r\n[S]\r\nK=2\r\n", "S", "K", "v",
                  "[S]\r\nA=1\r\nK=v\r\n[S]\r\nK=2\r\n"},
        WriteCase{"SpelledAsGiven", "[Personnel]\r\nAnn=U1\r\n", "Personnel", "Bob_Dee",
                  "http://x/?a=1;b", "[Personnel]\r\nAnn=U1\r\nBob_Dee=http://x/?a=1;b\r\n"},
        WriteCase{"LastKeyLineEvenAfterJunk", "[S]\r\nA=1\r\njunk\r\nB=2\r\n;c\r\n", "S", "K", "v",
                  "[S]\r\nA=1\r\njunk\r\nB=2\r\nK=v\r\n;c\r\n"}),
    CaseName());

// When no line opens the section, its line and the key line are added at the end of the text, both
// with CR LF. A text that does not end in a line end gets CR LF first, while one that ends in a
// lone LF or CR gets nothing extra. The empty text has no line to finish, so it starts directly
// with [B].
INSTANTIATE_TEST_SUITE_P(
    NewSection, IniWriteTest,
    testing::Values(
        WriteCase{"AppendedAtEnd", "[A]\r\nK=1\r\n", "Personnel", "Ann", "U1",
                  "[A]\r\nK=1\r\n[Personnel]\r\nAnn=U1\r\n"},
        WriteCase{"AfterFileWithoutFinalEnd", "[A]\r\nK=1", "B", "K", "v",
                  "[A]\r\nK=1\r\n[B]\r\nK=v\r\n"},
        WriteCase{"AfterLfFile", "[A]\nK=1\n", "B", "K", "v", "[A]\nK=1\n[B]\r\nK=v\r\n"},
        WriteCase{"AfterCrFile", "[A]\rK=1\r", "B", "K", "v", "[A]\rK=1\r[B]\r\nK=v\r\n"},
        WriteCase{"IntoEmptyFile", "", "B", "K", "v", "[B]\r\nK=v\r\n"},
        WriteCase{"KeysBeforeAnySectionKept", "K=1\r\n", "S", "K", "v", "K=1\r\n[S]\r\nK=v\r\n"},
        WriteCase{"CommentedSectionIsNoSection", "; [S]\r\n", "S", "K", "v",
                  "; [S]\r\n[S]\r\nK=v\r\n"}),
    CaseName());

// Quotes are added just where the bare value would read differently: blanks at its ends would be
// trimmed, and a value that already looks quoted would lose its own pair. So "x" with its quotes
// is written as ""x"", and reading takes off one pair and gives "x" back. A lone quote or quotes
// within the text read back unchanged and are written as given.
INSTANTIATE_TEST_SUITE_P(
    Values, IniWriteTest,
    testing::Values(
        WriteCase{"BlanksAtEndsQuoted", "[S]\r\n", "S", "K", " x\t", "[S]\r\nK=\" x\t\"\r\n"},
        WriteCase{"QuotedLookingValueQuoted", "[S]\r\n", "S", "K", "\"x\"",
                  "[S]\r\nK=\"\"x\"\"\r\n"},
        WriteCase{"SingleQuotedLookingValueQuoted", "[S]\r\n", "S", "K", "'x'",
                  "[S]\r\nK=\"'x'\"\r\n"},
        WriteCase{"InnerQuotesAsGiven", "[S]\r\n", "S", "K", "a\"b'", "[S]\r\nK=a\"b'\r\n"},
        WriteCase{"LoneQuoteAsGiven", "[S]\r\n", "S", "K", "\"", "[S]\r\nK=\"\r\n"},
        WriteCase{"EmptyValue", "[S]\r\n", "S", "K", "", "[S]\r\nK=\r\n"},
        WriteCase{"BytesAsGiven", "[S]\r\n", "S", "\xC0\xED\xED", "\x01\xFF\0x"sv,
                  "[S]\r\n\xC0\xED\xED=\x01\xFF\0x\r\n"sv},
        WriteCase{"SemicolonAndBracketInsideKey", "[S]\r\n", "S", "a;[b]", "v",
                  "[S]\r\na;[b]=v\r\n"},
        WriteCase{"ExistingKeyGetsQuotes", "[S]\r\nK = old\r\n", "S", "K", " new ",
                  "[S]\r\nK = \" new \"\r\n"}),
    CaseName());

struct RefusedCase
{
    const char* name;
    std::string_view section;
    std::string_view key;
    std::string_view value;
};

class IniRefusedWriteTest : public testing::TestWithParam<RefusedCase>
{};

// The text does have K in section S, so a refusal comes from the arguments and not from a missing
// line. The second check ties the refusal to the three tests a caller can ask beforehand: at least
// one of them must say no.
TEST_P(IniRefusedWriteTest, WritesNothingThatWouldReadOtherwise)
{
    const RefusedCase& c = GetParam();
    EXPECT_EQ(IniSetValue("[S]\r\nK=1\r\n", c.section, c.key, c.value), std::nullopt);
    EXPECT_FALSE(IniCanHoldSection(c.section) && IniCanHoldKey(c.key) && IniCanHoldValue(c.value));
}

// Each refused argument would change meaning once written. A key starting with '[' would open a
// section, one starting with ';' would be a comment, and a=b would be split at its '='. A section
// named S]x would read as S, and the value "a\n[T]" would end at the line end and open section T.
// Blanks around a key or section name would be trimmed away, and quotes protect values only.
INSTANTIATE_TEST_SUITE_P(Refusals, IniRefusedWriteTest,
                         testing::Values(RefusedCase{"EmptyKey", "S", "", "v"},
                                         RefusedCase{"SpaceBeforeKey", "S", " K", "v"},
                                         RefusedCase{"TabAfterKey", "S", "K\t", "v"},
                                         RefusedCase{"VerticalTabAfterKey", "S", "K\v", "v"},
                                         RefusedCase{"EqualsInKey", "S", "a=b", "v"},
                                         RefusedCase{"CrInKey", "S", "a\rb", "v"},
                                         RefusedCase{"LfInKey", "S", "a\nb", "v"},
                                         RefusedCase{"KeyStartsWithBracket", "S", "[T]", "v"},
                                         RefusedCase{"KeyStartsWithSemicolon", "S", ";K", "v"},
                                         RefusedCase{"CrInValue", "S", "K", "a\rb"},
                                         RefusedCase{"LfInValue", "S", "K", "a\n[T]"},
                                         RefusedCase{"BracketInSection", "S]x", "K", "v"},
                                         RefusedCase{"LineEndInSection", "S\r\nT", "K", "v"},
                                         RefusedCase{"BlankAroundSection", " S", "K", "v"}),
                         CaseName());

// One edit of a store write and the whole file it must give; `after` empty when it must refuse.
struct EditCase
{
    const char* name;
    std::string_view before;
    std::string_view key;
    std::string_view argument; // the new value or the new name; unused by a removal
    std::optional<std::string_view> after;
};

class IniRemoveTest : public testing::TestWithParam<EditCase>
{};

// The section is S in the whole table. The expected text is copied into a std::string by hand
// because a string is made from a view only explicitly, and a refusal must come back as no value
// and not as an unchanged text.
TEST_P(IniRemoveTest, RemovesExactlyTheLine)
{
    const EditCase& c = GetParam();
    const std::optional<std::string> removed = IniRemoveKey(c.before, "S", c.key);
    EXPECT_EQ(removed, c.after ? std::optional<std::string>(*c.after) : std::nullopt);
}

// A line goes together with its own line end, whether CR LF, LF or a lone CR, so its neighbours
// are neither joined nor split by a blank line. A last line without an end leaves the end of the
// line above in place. Only the first match goes: after removing K=1 from K=1 and k=2, the later
// line stays and is the one a lookup then finds.
INSTANTIATE_TEST_SUITE_P(
    Removals, IniRemoveTest,
    testing::Values(
        EditCase{"MiddleLineWithItsEnd", "[S]\r\nA=1\r\nK=2\r\nB=3\r\n", "K", "",
                 "[S]\r\nA=1\r\nB=3\r\n"},
        EditCase{"CommentsAndBlanksAroundStay", "[S]\r\n; c\r\n\r\n  k = 2 \r\n\r\n; d\r\n", "K",
                 "", "[S]\r\n; c\r\n\r\n\r\n; d\r\n"},
        EditCase{"LfLine", "[S]\nK=1\nB=2\n", "K", "", "[S]\nB=2\n"},
        EditCase{"LoneCrLine", "[S]\rK=1\rB=2\r", "K", "", "[S]\rB=2\r"},
        EditCase{"LastLineWithoutEnd", "[S]\r\nA=1\r\nK=2", "K", "", "[S]\r\nA=1\r\n"},
        EditCase{"FirstOfDuplicatesOnly", "[S]\r\nK=1\r\nk=2\r\n", "k", "", "[S]\r\nk=2\r\n"},
        EditCase{"FirstDuplicateSectionOnly", "[S]\r\nK=1\r\n[s]\r\nK=2\r\n", "K", "",
                 "[S]\r\n[s]\r\nK=2\r\n"},
        EditCase{"KeyBeforeSectionsUntouched", "K=0\r\n[S]\r\nK=1\r\n", "K", "", "K=0\r\n[S]\r\n"},
        EditCase{"LastKeyOfFileBeforeNextSection", "[S]\r\nK=1\r\n[T]\r\nK=2\r\n", "K", "",
                 "[S]\r\n[T]\r\nK=2\r\n"},
        EditCase{"MissingKeyRefused", "[S]\r\nA=1\r\n[T]\r\nK=2\r\n", "K", "", std::nullopt},
        EditCase{"CommentedKeyRefused", "[S]\r\n;K=1\r\n", "K", "", std::nullopt},
        EditCase{"MissingSectionRefused", "[T]\r\nK=1\r\n", "K", "", std::nullopt}),
    CaseName());

class IniRenameTest : public testing::TestWithParam<EditCase>
{};

TEST_P(IniRenameTest, RenamesTheKeyInItsPlace)
{
    const EditCase& c = GetParam();
    const std::optional<std::string> renamed = IniRenameKey(c.before, "S", c.key, c.argument);
    EXPECT_EQ(renamed, c.after ? std::optional<std::string>(*c.after) : std::nullopt);
    if (renamed) {
        // The value found under the new name must be the one the old name had. This holds only
        // because a name already taken is refused: with l=2 above K=1, a rename of K to L would
        // make a lookup of L give 2 instead of 1.
        EXPECT_EQ(IniFindValue(*renamed, "S", c.argument), IniFindValue(c.before, "S", c.key));
    }
}

// Only the bytes of the name change, so the blanks, the quotes and the place of the line are kept.
// Changing just the case of a name is allowed although the new name matches the old, and even when
// a later duplicate matches too. A name is taken only by another name in the same section, so L in
// section T does not stop the rename in S.
INSTANTIATE_TEST_SUITE_P(
    Renames, IniRenameTest,
    testing::Values(
        EditCase{"KeepsPlaceBlanksAndValue", "[S]\r\nA=1\r\n \tOld_Name = \"x \" \r\nB=2\r\n",
                 "old_name", "New", "[S]\r\nA=1\r\n \tNew = \"x \" \r\nB=2\r\n"},
        EditCase{"CaseOnly", "[S]\r\nann=1\r\n", "ANN", "Ann", "[S]\r\nAnn=1\r\n"},
        EditCase{"CaseOnlyWithDuplicate", "[S]\r\nann=1\r\nANN=2\r\n", "ann", "Ann",
                 "[S]\r\nAnn=1\r\nANN=2\r\n"},
        EditCase{"FirstOfDuplicatesOnly", "[S]\r\nK=1\r\nK=2\r\n", "K", "L",
                 "[S]\r\nL=1\r\nK=2\r\n"},
        EditCase{"LastLineWithoutEnd", "[S]\r\nK=1", "K", "L", "[S]\r\nL=1"},
        EditCase{"LongerName", "[S]\nK=1\nB=2\n", "K", "Much_Longer", "[S]\nMuch_Longer=1\nB=2\n"},
        EditCase{"NameOfAnotherSectionAllowed", "[S]\r\nK=1\r\n[T]\r\nL=2\r\n", "K", "L",
                 "[S]\r\nL=1\r\n[T]\r\nL=2\r\n"},
        EditCase{"TakenNameRefused", "[S]\r\nK=1\r\nl=2\r\n", "K", "L", std::nullopt},
        EditCase{"TakenNameAboveRefused", "[S]\r\nl=2\r\nK=1\r\n", "K", "L", std::nullopt},
        EditCase{"MissingKeyRefused", "[S]\r\nA=1\r\n", "K", "L", std::nullopt},
        EditCase{"UnholdableNameRefused", "[S]\r\nK=1\r\n", "K", "a=b", std::nullopt},
        EditCase{"NameStartingWithBracketRefused", "[S]\r\nK=1\r\n", "K", "[T]", std::nullopt},
        EditCase{"EmptyNameRefused", "[S]\r\nK=1\r\n", "K", "", std::nullopt}),
    CaseName());

class IniReplaceTest : public testing::TestWithParam<EditCase>
{};

// Unlike IniSetValue, this edit adds neither a key nor a section: a missing key gives no value
// back. Where the key exists, the same rules for blanks, quotes, duplicates and an unchanged value
// hold as for IniSetValue.
TEST_P(IniReplaceTest, ReplacesOnlyAValueTheSectionHas)
{
    const EditCase& c = GetParam();
    const std::optional<std::string> replaced = IniReplaceValue(c.before, "S", c.key, c.argument);
    EXPECT_EQ(replaced, c.after ? std::optional<std::string>(*c.after) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Replacements, IniReplaceTest,
    testing::Values(
        EditCase{"WithinItsLine", "[S]\r\nA=1\r\n k = old \r\nB=2", "K", "new",
                 "[S]\r\nA=1\r\n k = new \r\nB=2"},
        EditCase{"QuotedWhenNeeded", "[S]\r\nK=1\r\n", "K", " x", "[S]\r\nK=\" x\"\r\n"},
        EditCase{"FirstOfDuplicatesOnly", "[S]\r\nK=1\r\nK=2\r\n", "K", "3",
                 "[S]\r\nK=3\r\nK=2\r\n"},
        EditCase{"SameValueKeepsBytes", "[S]\r\nK='x'\r\n", "K", "x", "[S]\r\nK='x'\r\n"},
        EditCase{"MissingKeyRefused", "[S]\r\nA=1\r\n", "K", "v", std::nullopt},
        EditCase{"LineBreakRefused", "[S]\r\nK=1\r\n", "K", "a\r\nb", std::nullopt}),
    CaseName());

TEST(IniSetValuesTest, ReplacesKnownKeysInPlaceAndAppendsNewOnesInOrder)
{
    const std::string_view before =
        "[S]\r\nA=1\r\n; c\r\nb=2\r\n\r\n[T]\r\nA=9\r\n"; // the new keys go after b, not after ;
    // New_1 and new_1 are one name, so they make one line: it keeps the place and spelling of the
    // first pair and takes the value of the last. B replaces the value on the line spelled b, and
    // a=1 changes nothing because A already reads 1. New_2 follows New_1 and is quoted for its
    // leading blank.
    const std::vector<IniKeyValue> values{
        {"New_1", "n1"}, {"B", "two"}, {"a", "1"}, {"New_2", " n2"}, {"new_1", "last"}};
    EXPECT_EQ(IniSetValues(before, "S", values),
              "[S]\r\nA=1\r\n; c\r\nb=two\r\nNew_1=last\r\nNew_2=\" n2\"\r\n\r\n[T]\r\nA=9\r\n");
}

// The text has no final line end, so CR LF is added before [S]. Both new keys then go under one
// section line, although each alone would have called for a new section.
TEST(IniSetValuesTest, AddsTheMissingSectionOnce)
{
    const std::vector<IniKeyValue> values{{"K", "1"}, {"L", "2"}};
    EXPECT_EQ(IniSetValues("[T]\r\nK=0", "S", values), "[T]\r\nK=0\r\n[S]\r\nK=1\r\nL=2\r\n");
}

// K could be written by itself, but "L=" cannot be a key, so no text comes back and a caller never
// gets half a batch. An empty batch is no refusal: the text is returned as it was.
TEST(IniSetValuesTest, RefusesTheWholeBatchForOnePairItCannotHold)
{
    const std::vector<IniKeyValue> values{{"K", "1"}, {"L=", "2"}};
    EXPECT_EQ(IniSetValues("[S]\r\n", "S", values), std::nullopt);
    EXPECT_EQ(IniSetValues("[S]\r\nK=1\r\n", "S", {}), "[S]\r\nK=1\r\n");
}

// The batch against one write after another, on random files: every key reads the same.
TEST(IniSetValuesTest, ReadsAsOneWriteAfterAnother)
{
    constexpr std::string_view kAlphabet = "[]=;\"' \t\r\nAaBb\xC0"sv;
    const std::vector<std::string_view> names{"a", "A", "b", "Ab", "a b", "\xC0"};
    const std::vector<std::string_view> values{"", "1", " x", "'q'", "a=b"};
    std::mt19937 random(20261223);
    const auto pick = [&random](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    for (int round = 0; round < 2000; ++round) {
        // The fixed first line makes sure that section a exists and is the first of its name, so
        // the edits go into it even if the random part opens another [a] or [A].
        const std::string ini = "[a]\r\n" + RandomText(random, kAlphabet, 60);
        std::vector<IniKeyValue> batch(pick(6));
        for (IniKeyValue& change : batch) {
            change = {names[pick(names.size())], values[pick(values.size())]};
        }
        SCOPED_TRACE(testing::PrintToString(ini));
        std::string oneByOne = ini;
        for (const IniKeyValue& change : batch) {
            // The result is dereferenced without a test, which relies on the lists above: the
            // names have no '=', line end or outer blanks and none is empty, and the values have
            // no line end. A name or value that can be refused must not be added to them.
            oneByOne = *IniSetValue(oneByOne, "a", change.key, change.value);
        }
        const std::optional<std::string> together = IniSetValues(ini, "a", batch);
        ASSERT_TRUE(together.has_value());
        // Compares the spelling and order of the keys, which also shows that a name repeated in
        // the batch gives one line at its first place. The loop below then compares the values, in
        // the edited section and in the others.
        EXPECT_EQ(Strings(IniListKeys(*together, "a")), Strings(IniListKeys(oneByOne, "a")));
        for (const std::string_view section : names) {
            EXPECT_EQ(IniReadSection(*together, section), IniReadSection(oneByOne, section));
        }
    }
}

// A batch given memory to build in, as an import readies it on another thread: the file is the
// one built without, whatever the memory held and however large it was, and it never takes more
// than MostBytesAfter said it could.
TEST(IniSectionBatchTest, BuildsTheSameFileInAnyRoomWithinTheBoundGiven)
{
    constexpr std::string_view kAlphabet = "[]=;\"' \t\r\nAaBb\xC0"sv;
    const std::vector<std::string_view> sections{"a", "missing"};
    const std::vector<std::string_view> names{"a", "A", "b", "Ab", "a b", "\xC0"};
    const std::vector<std::string_view> values{"", "1", " x", "'q'", "\"q\"", "a=b"};
    std::mt19937 random(20261224);
    const auto pick = [&random](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    for (int round = 0; round < 2000; ++round) {
        const std::string ini = "[a]\r\n" + RandomText(random, kAlphabet, 60);
        const std::string_view section = sections[pick(sections.size())];
        IniSectionBatch batch(ini, section);
        // Counts the bytes of each pair set, repeats included, since the bound is asked for by
        // number of pairs and total bytes and not by distinct names. Quotes, '=', line ends and
        // the section line are not in this sum, so the bound itself has to allow for them.
        std::size_t pairBytes = 0;
        const std::size_t pairs = pick(8);
        for (std::size_t i = 0; i < pairs; ++i) {
            const std::string_view key = names[pick(names.size())];
            const std::string_view value = values[pick(values.size())];
            batch.Set(key, value);
            pairBytes += key.size() + value.size();
        }
        SCOPED_TRACE(testing::PrintToString(ini));
        const std::optional<std::string> built = batch.Apply();
        ASSERT_TRUE(built.has_value());
        const std::size_t most = IniSectionBatch::MostBytesAfter(ini, section, pairs, pairBytes);
        EXPECT_LE(built->size(), most);
        // The four rooms are smaller than most results, exactly as large as the result, as large
        // as the bound and twice the bound. Their filler bytes, among them '[' and NUL, would show
        // up in the comparison if any were left in the built text. The batch is applied again for
        // each room, so applying it must not use up its pairs.
        for (const std::string& room : {std::string("xyz"), std::string(built->size(), '\xAA'),
                                        std::string(most, '\0'), std::string(2 * most, '[')}) {
            EXPECT_EQ(batch.Apply(room), built) << "room of " << room.size() << " bytes";
        }
    }
}

// Files built from the bytes that matter to the format, written to and read back at random.
// A name or value of any length, mostly plain, with a byte or two of `alphabet` anywhere: the
// tests of what a line can hold read eight bytes at a time, so each byte is tried in every place
// of a word, and in the short last word.
std::string RandomNameOf(std::mt19937& random, std::string_view alphabet)
{
    std::string text(std::uniform_int_distribution<std::size_t>(0, 40)(random), 'a');
    // An empty text has no place to change, and text.size() - 1 would wrap round, so no byte is
    // put in. Two draws may fall on the same place, which leaves one changed byte.
    const int bytes = text.empty() ? 0 : std::uniform_int_distribution(0, 2)(random);
    for (int i = 0; i < bytes; ++i) {
        text[std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random)] =
            alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    }
    return text;
}

// A key line written raw reads back as that one key with that value.
bool ReadsBack(std::string_view key, std::string_view value)
{
    // The line is joined by hand and not through IniSetValue, because the setter may refuse the
    // pair or put quotes around the value, and the question here is how the bytes read as they
    // stand.
    const std::string ini = "[S]\r\n" + std::string(key) + "=" + std::string(value) + "\r\n";
    const std::vector<std::string_view> keys = IniListKeys(ini, "S");
    // Each part catches another way to fail. An empty key gives no key line at all, "a\nb" is
    // listed as b, and the value "aaa\n" leaves one key but reads back as "aaa". The size is
    // tested before front() because the list may be empty.
    return keys.size() == 1 && keys.front() == key && IniFindValue(ini, "S", key) == value;
}

TEST(IniCanHoldTest, HoldsExactlyTheKeysAndValuesWhoseLineReadsBackAsWritten)
{
    std::mt19937 random(61);
    for (int i = 0; i < 20000; ++i) {
        const std::string key = RandomNameOf(random, "b=\r\n\t\v [;\xFF\0"sv);
        EXPECT_EQ(IniCanHoldKey(key), ReadsBack(key, "v")) << testing::PrintToString(key);
        // Blanks and quotes are left out of the bytes for values, though they are in part used for
        // keys. IniSetValue can hold a value such as " x" by quoting it, while the raw line here
        // would read back as "x", so the two sides would rightly differ.
        const std::string value = RandomNameOf(random, "b=\r\n[;\xFF\0"sv);
        EXPECT_EQ(IniCanHoldValue(value), ReadsBack("K", value)) << testing::PrintToString(value);
    }
}

TEST(IniPropertyTest, RandomFilesReadBackEveryWriteAndKeepEverythingElse)
{
    constexpr std::string_view kAlphabet = "[]=;\"' \t\v\r\nAaBb\0\xC0"sv;
    const std::vector<std::string_view> names{"a", "A", "b", "Ab", "", "a b", "\xC0"};
    std::mt19937 random(20261222);
    const auto pick = [&random](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    for (int round = 0; round < 3000; ++round) {
        const std::string ini = RandomText(random, kAlphabet, 80);
        const std::string_view section = names[pick(names.size())];
        const std::string_view key = names[pick(names.size())];
        const std::string value(names[pick(names.size())]);
        SCOPED_TRACE(testing::PrintToString(ini) + " " + testing::PrintToString(section) + "/" +
                     testing::PrintToString(key) + "=" + testing::PrintToString(value));

        const std::optional<std::string> written = IniSetValue(ini, section, key, value);
        // Only the section and the key are asked about, because the values come from `names` too
        // and none of those has a line end. The empty name is the case that matters: a section may
        // be called "", but a key may not.
        ASSERT_EQ(written.has_value(), IniCanHoldSection(section) && IniCanHoldKey(key));
        if (!written) {
            continue;
        }
        EXPECT_EQ(Find(*written, section, key), value);
        // An edit of an existing key must leave the list of keys as it was, spelling included. A
        // new key must appear once at the end of the list, because it is written after the
        // section's last key line.
        std::vector<std::string> keys = Strings(IniListKeys(ini, section));
        if (!IniFindValue(ini, section, key)) {
            keys.emplace_back(key);
        }
        EXPECT_EQ(Strings(IniListKeys(*written, section)), keys);
        for (const std::string_view otherSection : names) {
            for (const std::string_view otherKey : names) {
                // Skips just the one pair that was written, compared without regard to Latin case,
                // since writing a/b also changes what A/B reads. The remaining pairs must read as
                // before, including those that were not found.
                if (!SameName(otherSection, section) || !SameName(otherKey, key)) {
                    EXPECT_EQ(Find(*written, otherSection, otherKey),
                              Find(ini, otherSection, otherKey));
                }
            }
        }
    }
}

// The key lines of the first section of that name, each name with its own line's value, read
// line by line as plainly as the format says, to hold the store's quicker searches to it.
std::optional<std::vector<std::pair<std::string, std::string>>>
SectionLineByLine(std::string_view ini, std::string_view section)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\v'; };
    const auto trim = [&](std::string_view text) {
        while (!text.empty() && isBlank(text.front())) {
            text.remove_prefix(1);
        }
        while (!text.empty() && isBlank(text.back())) {
            text.remove_suffix(1);
        }
        return text;
    };
    const auto unquote = [](std::string_view value) {
        // The length is tested first so that a lone quote, which is both the first and the last
        // character, is not taken for a pair.
        const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                            value.back() == value.front();
        return quoted ? value.substr(1, value.size() - 2) : value;
    };
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < ini.size();) {
        const std::size_t end = std::min(ini.find_first_of("\r\n", at), ini.size());
        lines.push_back(ini.substr(at, end - at));
        // `end` may equal the size of the text, where compare still works on an empty rest and
        // does not match. Then end + 1 lies past the text and the loop condition stops the
        // reading. CR LF moves on by 2 and a lone CR or LF by 1, so "\n\r" gives an empty line in
        // between.
        at = ini.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    }
    // Stays without a value until the section's line is met, so a missing section differs from one
    // without keys, which gives an empty list.
    std::optional<std::vector<std::pair<std::string, std::string>>> entries;
    for (const std::string_view line : lines) {
        const std::string_view text = trim(line);
        const std::size_t equals = text.find('=');
        if (text.starts_with('[')) {
            // Any section line ends the reading once the wanted section is open, even one with the
            // same name. This is what makes only the first of several duplicate sections count.
            if (entries) {
                break;
            }
            // For "[ab]" the bracket is at 3, so 2 characters from index 1 give "ab". Without a
            // closing bracket find gives npos, and substr cuts the huge length down to the rest of
            // the line, so "[abc" is named abc.
            const std::string_view name = text.substr(1, text.find(']') - 1);
            if (SameName(trim(name), section)) {
                entries.emplace();
            }
        } else if (entries && !text.starts_with(';') && equals != std::string_view::npos &&
                   !trim(text.substr(0, equals)).empty()) {
            // Duplicates are kept, each with the value of its own line. The caller that needs the
            // value of the first line of a name looks it up itself.
            entries->emplace_back(trim(text.substr(0, equals)),
                                  unquote(trim(text.substr(equals + 1))));
        }
    }
    return entries;
}

std::optional<std::vector<std::string>> KeysLineByLine(std::string_view ini,
                                                       std::string_view section)
{
    const auto entries = SectionLineByLine(ini, section);
    if (!entries) {
        return std::nullopt;
    }
    std::vector<std::string> keys;
    for (const auto& entry : *entries) {
        keys.push_back(entry.first);
    }
    return keys;
}

// The names "]" and "a]" can never be found, because a section name ends at its first ']'. They
// check that the quick search does not match bytes across that bracket.
TEST(IniPropertyTest, RandomFilesFindTheSectionsThatReadingLineByLineFinds)
{
    // Repeats the brackets and line ends so that section lines come up often: '[' is three of the
    // 20 bytes drawn from, against one for a letter such as 'a'.
    constexpr std::string_view kAlphabet = "[[[]]=;\" \t\v\r\n\r\nAaBb\0"sv;
    const std::vector<std::string_view> names{"a", "A", "b", "Ab", "", "a b", "]", "a]"};
    std::mt19937 random(1251);
    const auto pick = [&random](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string ini = RandomText(random, kAlphabet, 60);
        const std::string_view section = names[pick(names.size())];
        SCOPED_TRACE(testing::PrintToString(ini) + " " + testing::PrintToString(section));
        const std::optional<std::vector<std::string>> expected = KeysLineByLine(ini, section);
        ASSERT_EQ(IniHasSection(ini, section), expected.has_value());
        if (expected) {
            ASSERT_EQ(Strings(IniListKeys(ini, section)), *expected);
        }
    }
}

TEST(IniPropertyTest, RandomFilesReadTheKeyLinesThatReadingLineByLineReads)
{
    // Runs of letters and blanks long enough that line ends, '=' and quotes fall anywhere in and
    // across the blocks a quick search compares at once.
    const std::vector<std::string_view> pieces{"\r",
                                               "\n",
                                               "\r\n",
                                               "\r\n",
                                               "=",
                                               "=",
                                               "\"",
                                               "'",
                                               ";",
                                               "[",
                                               "]",
                                               " ",
                                               "\t",
                                               "\v",
                                               "\0"sv,
                                               "a",
                                               "A",
                                               "b",
                                               "[a]\r\n",
                                               "[A]\n",
                                               "[b]\r",
                                               "aaaaaaaaaaaaaaa",
                                               "bBbBbBbBbBbBbBbBbBbBb",
                                               "                 "};
    const std::vector<std::string_view> sections{"a", "A", "b"};
    std::mt19937 random(19);
    const auto pick = [&random](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    // Takes both cases of the letter, so lines whose names match are kept or dropped together.
    // front() needs a name that is not empty, which holds for the expected entries because the
    // plain reader skips key lines without a name.
    const auto startsWithA = [](std::string_view name) {
        return name.front() == 'a' || name.front() == 'A';
    };
    for (int round = 0; round < 20000; ++round) {
        std::string ini;
        const std::size_t count = pick(40);
        for (std::size_t i = 0; i < count; ++i) {
            ini.append(pieces[pick(pieces.size())]);
        }
        const std::string_view section = sections[pick(sections.size())];
        SCOPED_TRACE(testing::PrintToString(ini) + " " + testing::PrintToString(section));
        const auto lines = SectionLineByLine(ini, section);
        std::vector<IniKeyValue> expected;
        std::vector<IniKeyValue> expectedA;
        ASSERT_EQ(IniHasSection(ini, section), lines.has_value());
        // A named constant lets both sides of the conditional below be the same type of object, so
        // the loop walks the entries in `lines` themselves and copies no list.
        const std::vector<std::pair<std::string, std::string>> none;
        for (const auto& [key, ownValue] : lines ? *lines : none) {
            // The search always ends at a line, since the entry being looked at matches itself at
            // the latest. With a=1 and then A=2, both entries are expected to have the value 1,
            // which is why ownValue is not used.
            const auto first = std::find_if(lines->begin(), lines->end(), [&](const auto& line) {
                return SameName(line.first, key);
            });
            expected.push_back({key, first->second});
            if (startsWithA(key)) {
                expectedA.push_back({key, first->second});
            }
            ASSERT_EQ(IniFindValue(ini, section, key), first->second);
        }
        ASSERT_EQ(IniReadSection(ini, section), expected);
        ASSERT_EQ(IniReadSection(ini, section, startsWithA), expectedA);
        if (round % 10 == 0) {
            // In parts that start and end anywhere in the lines, the section's end among them.
            for (const std::size_t partBytes : {std::size_t{1}, std::size_t{7}, ini.size() / 3}) {
                ASSERT_EQ(IniReadSection(ini, section, startsWithA, partBytes), expectedA)
                    << partBytes << " bytes a part";
            }
        }
    }
}

TEST(IniPropertyTest, EachPartStartsAtTheFirstLineAfterItsPlace)
{
    constexpr std::string_view kAlphabet = "\r\n\r\n=a \0"sv;
    std::mt19937 random(8);
    for (int round = 0; round < 2000; ++round) {
        const std::string ini = RandomText(random, kAlphabet, 40);
        SCOPED_TRACE(testing::PrintToString(ini));
        std::vector<std::size_t> starts;
        ini_lines::LineReader reader(ini);
        for (ini_lines::Line line; reader.Next(line);) {
            starts.push_back(line.begin);
        }
        // The end of the text closes the list, so the search below finds an entry for each place
        // in the text, also for places in the last line.
        starts.push_back(ini.size());
        for (std::size_t at = 0; at < ini.size(); ++at) {
            // upper_bound gives the first start strictly after `at`; the starts are in rising
            // order because the reader goes forward. For "a\r\nb" the list is 0, 3, 4: places 0, 1
            // and 2 give 3, even between CR and LF, and place 3, itself the start of a line, gives
            // 4.
            const std::size_t next = *std::upper_bound(starts.begin(), starts.end(), at);
            ASSERT_EQ(ini_lines::NextLineStart(ini, at), next) << "after " << at;
        }
    }
}

TEST(IniLargeFileTest, ReadsAndWritesA100MegabyteFile)
{
    constexpr std::size_t kSize = std::size_t{100} * 1024 * 1024;
    std::string ini = "[Personnel]\r\n";
    const std::string line = "Some_Artist_Name=http://example.org/artists/some-artist-name\r\n";
    while (ini.size() + line.size() < kSize) {
        ini += line;
    }
    // Last is the final key of a section of about 100 megabytes, so finding it means passing all
    // the lines before it. The next section holds one line of 50 megabytes, half NUL bytes and
    // half '[', with no '=' and no line end. As that line starts with NUL, its many brackets open
    // no section.
    ini += "Last=U\r\n[XXBB]\r\n" + std::string(kSize / 4, '\0') + std::string(kSize / 4, '[');

    EXPECT_EQ(Find(ini, "Personnel", "Last"), "U");
    EXPECT_EQ(Find(ini, "XXBB", "TitleBeg"), std::nullopt);
    const std::optional<std::string> written = IniSetValue(ini, "Personnel", "New", "V");
    ASSERT_TRUE(written.has_value());
    // The position is taken from the old text. The new key goes after Last=U, just where [XXBB]
    // stood, so the seven bytes of "New=V\r\n" must be found at that same position, and the text
    // must have grown by exactly those seven.
    const std::size_t at = ini.find("[XXBB]");
    EXPECT_EQ(written->substr(at, 7), "New=V\r\n");
    EXPECT_EQ(written->size(), ini.size() + 7);
}

TEST(IniLargeFileTest, ReadsOneLineOfTenMegabytes)
{
    const std::string value(std::size_t{10} * 1024 * 1024, 'x');
    const std::string ini = "[S]\r\nK=" + value;
    // Compares only the sizes, so a failure prints two numbers and not ten megabytes of text.
    EXPECT_EQ(IniFindValue(ini, "S", "K")->size(), value.size());
    // A line of nothing but '=' has an empty name and stands in no section, and no [] line opens
    // the section "" that is asked for, so the list is empty. The temporary text lives until the
    // end of the whole expression, after the keys have been copied.
    EXPECT_EQ(Strings(IniListKeys(std::string(value.size(), '='), "")), std::vector<std::string>{});
}

} // namespace
