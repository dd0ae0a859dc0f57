/*
 * Checks how a typed name and URL become a key line in the [Personnel] section of
 * Sleevescribe.ini, along with two string helpers that compare and trim text. Tables of cases
 * drive the parameterized suites. The fixture writes a settings file into a temporary directory
 * and opens the adder on it, and Add is called after that. The tests judge the returned outcome
 * and mostly also the bytes left on disk: a refusal must leave the file untouched, and a success
 * in an existing section inserts one key line. Names are Windows-1251 bytes.
 */
#include "settings/BiographyReferenceAdder.h"

#include "settings/IniStore.h"
#include "SettingsFolder.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Two texts and whether they count as equal. Cyrillic letters are written as Windows-1251 escapes,
// so the encoding of the source file has no influence on the bytes compared.
struct CompareCase
{
    const char* name;
    std::string left;
    std::string right;
    bool equal;

    // Prints as its name, so that CTest does not name the cases by their bytes.
    friend void PrintTo(const CompareCase& row, std::ostream* out) { *out << row.name; }
};

class EqualIgnoringLatinCaseTest : public testing::TestWithParam<CompareCase>
{};

TEST_P(EqualIgnoringLatinCaseTest, FoldsOnlyLatinLetters)
{
    EXPECT_EQ(EqualIgnoringLatinCase(GetParam().left, GetParam().right), GetParam().equal);
    // The swapped order must give the same answer. A comparison that stopped at the end of its
    // first argument would find Ann equal to Ann_Smith one way round and different the other way.
    EXPECT_EQ(EqualIgnoringLatinCase(GetParam().right, GetParam().left), GetParam().equal);
}

// A Latin capital and its small letter are 32 apart (A is 65, a is 97), but that distance must not
// be enough: Cyrillic C0 and E0 are 32 apart too and stay different. The pair A8 and B8 is 16
// apart and stays different as well. Underscore and space also differ here, so a typed name has to
// take its key form before it can match a key.
INSTANTIATE_TEST_SUITE_P(
    Cases, EqualIgnoringLatinCaseTest,
    testing::Values(CompareCase{"BothEmpty", "", "", true},
                    CompareCase{"LatinCase", "Ann_Smith", "aNN_sMITH", true},
                    CompareCase{"WholeAlphabet", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                "abcdefghijklmnopqrstuvwxyz", true},
                    CompareCase{"PrefixIsNotEqual", "Ann", "Ann_Smith", false},
                    CompareCase{"UnderscoreIsNotSpace", "Ann_Smith", "Ann Smith", false},
                    // Neighbours of the letters differ from them by the same 32.
                    CompareCase{"AtSignAndBacktick", "@", "`", false},
                    CompareCase{"BracketAndBrace", "[", "{", false},
                    CompareCase{"CyrillicCase", "\xC0\xED\xED\xE0", "\xE0\xED\xED\xE0", false},
                    CompareCase{"CyrillicSame", "\xC0\xED\xED\xE0", "\xC0\xED\xED\xE0", true},
                    CompareCase{"YoCase", "\xA8", "\xB8", false}),
    CaseName());

// A text and what must be left of it once both ends are trimmed.
struct TrimCase
{
    const char* name;
    std::string text;
    std::string trimmed;

    friend void PrintTo(const TrimCase& row, std::ostream* out) { *out << row.name; }
};

class TrimWhiteSpaceTest : public testing::TestWithParam<TrimCase>
{};

TEST_P(TrimWhiteSpaceTest, RemovesCodes9To13And32AtBothEnds)
{
    EXPECT_EQ(TrimWhiteSpace(GetParam().text), GetParam().trimmed);
}

// Codes 8 and 14 lie just outside the range 9 to 13 and are kept, which pins down both ends of
// that range. The no-break space, A0 in Windows-1251, is kept too. A text made of blanks alone
// must come out empty, and blanks between other characters stay as typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimWhiteSpaceTest,
    testing::Values(TrimCase{"Empty", "", ""}, TrimCase{"SpacesAndTabs", " \t \t ", ""},
                    TrimCase{"EveryWhiteSpace", "\t\n\v\f\r http://u/ \r\f\v\n\t", "http://u/"},
                    TrimCase{"InnerKept", " a b\tc ", "a b\tc"},
                    TrimCase{"OtherControlsKept", "\x08u\x0E", "\x08u\x0E"},
                    TrimCase{"NoBreakSpaceKept", "\xA0u\xA0", "\xA0u\xA0"}),
    CaseName());

constexpr std::string_view kLocatorMessage = "The File Sleevescribe.ini not found!";

// A settings file as users keep it, with CR LF line ends and the Personnel section between the
// two site sections; a new key belongs right after Personnel's last key.
const std::string kHead = "[XXBB]\r\nTitleBeg=[b]\r\n\r\n[Personnel]\r\nZoe=UZ\r\nAnn_Smith=U1\r\n"
                          "\xC0\xED\xED\xE0_\xCF\xE5\xF2\xF0\xEE\xE2\xE0=UA\r\n";
// Starts with the blank line that follows Personnel, so a line put between kHead and kTail lands
// directly under the last key and above that blank line.
const std::string kTail = "\r\n[UCOZ]\r\nTitleBeg=[size=4]\r\n";
// Built at start-up. Objects of one source file are initialised from top to bottom, so kHead and
// kTail must stay above this line.
const std::string kSettings = kHead + kTail;

// Gives a test its own directory, message recorder and adder. Loading is left to Open, so a test
// can pick the contents of the file or run with no file at all.
class AdderTest : public testing::Test
{
protected:
    // Returns void because ASSERT_TRUE can be used only in a function that returns nothing.
    void Open(const std::string& settings)
    {
        folder_.WriteSettings(settings);
        ASSERT_TRUE(adder_.Open(folder_.directory(), messages_));
        // Loading a good file must show no message, so a message found at the end of a test came
        // from a later call.
        ASSERT_TRUE(messages_.shown.empty());
    }

    // Declared before adder_, so the directory still exists while adder_ is destroyed: members go
    // in reverse order of declaration.
    SettingsFolder folder_;
    RecordedMessages messages_;
    CBiographyReferenceAdder adder_;
};

TEST_F(AdderTest, OpeningWithoutSettingsFileShowsTheLocatorMessageAndCreatesNothing)
{
    EXPECT_FALSE(adder_.Open(folder_.directory(), messages_));
    EXPECT_EQ(messages_.shown, std::vector<std::string>{std::string(kLocatorMessage)});
    EXPECT_FALSE(std::filesystem::exists(folder_.settingsPath()));
}

// One refused entry: the typed texts and the full outcome expected for them.
struct RefusalCase
{
    const char* name;
    std::string nameText;
    std::string urlText;
    ReferenceOutcome outcome;
    std::size_t nameReplaced = 0;  // characters of the typed name that became '?'
    // Counts from 0, while messages count from 1: in Bj?rk the '?' stands at 2 and is reported as
    // character 3. It matters when nameReplaced is not 0.
    std::size_t firstReplaced = 2; // where the first of them stands in the typed text

    friend void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }
};

class RefusalTest : public AdderTest, public testing::WithParamInterface<RefusalCase>
{};

TEST_P(RefusalTest, ShowsTheFirstFailedTestAndWritesNothing)
{
    Open(kSettings);
    // The inner braces build the name argument: its text, how many characters were replaced and
    // where the first one stands. The last two tell a lost character from a '?' the user typed.
    EXPECT_EQ(adder_.Add({GetParam().nameText, GetParam().nameReplaced, GetParam().firstReplaced},
                         GetParam().urlText),
              GetParam().outcome);
    // The whole file is compared, so a rewrite that merely changed line ends or spacing would fail
    // too.
    EXPECT_EQ(folder_.ReadSettings(), kSettings);
    EXPECT_TRUE(messages_.shown.empty());
}

// Builds a refusal that puts the focus on the name field but marks no stretch of the message as
// the name.
ReferenceOutcome NameRefused(std::string message)
{
    return {std::move(message), ReferenceFocus::NameEdit, false};
}

// "Artist NAME ...", the name at 7.
ReferenceOutcome NamedRefusal(const std::string& name, const std::string& rest, bool known)
{
    // "Artist " is 7 characters long, so the name starts at offset 7 and runs for its own length.
    // For ann smith the last two values are 7 and 9.
    return {"Artist " + name + rest, ReferenceFocus::NameEdit, false, known, 7, name.size()};
}

// Takes the name as typed, after trimming, and not as the file spells it: ann smith is reported
// that way although the key is Ann_Smith.
ReferenceOutcome Known(const std::string& name)
{
    return NamedRefusal(name, " exist!", true);
}

// The flag is false here because the name can't be written as a key, whether or not a similar one
// exists.
ReferenceOutcome Unstorable(const std::string& name, const std::string& reason)
{
    return NamedRefusal(name, " can't be stored in Sleevescribe.ini: " + reason + ".", false);
}

const ReferenceOutcome kEmptyName = NameRefused("Field 'Artistname' is empty");
const ReferenceOutcome kEmptyUrl{"Field 'URL' is empty", ReferenceFocus::UrlEdit, false};
// Holds for Bj?rk with and without leading spaces, since the position in the message is counted in
// the trimmed name.
const std::string kLost = "character 3 has no Windows-1251 form";

// The name is tested before the URL, so a name that is empty, known or unstorable is reported even
// when the URL is empty too. Just the spaces are trimmed from a name: a tab at either end is
// refused, while a URL made of tabs and line ends counts as empty. Positions count from 1, so the
// '=' in AC=DC is character 3. In the line break case the break at 4 is named and not the '='
// behind it. With two leading spaces, typed position 4 becomes 4 - 2 = 2, reported as character 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    testing::Values(
        RefusalCase{"EmptyName", "", "U2", kEmptyName},
        RefusalCase{"SpacesOnlyNameBeforeEmptyUrl", "    ", "", kEmptyName},
        RefusalCase{"KnownNameInOtherLatinCase", "ann smith", "U2", Known("ann smith")},
        RefusalCase{"KnownNameBeforeEmptyUrl", "  Ann Smith  ", "", Known("Ann Smith")},
        RefusalCase{"KnownNameTypedAsItsKey", "ANN_SMITH", "U2", Known("ANN_SMITH")},
        RefusalCase{"KnownCyrillicName", "\xC0\xED\xED\xE0 \xCF\xE5\xF2\xF0\xEE\xE2\xE0", "U2",
                    Known("\xC0\xED\xED\xE0 \xCF\xE5\xF2\xF0\xEE\xE2\xE0")},
        RefusalCase{"NameHoldingEquals", "AC=DC", "U2",
                    Unstorable("AC=DC", "'=' (character 3) would end the name there")},
        RefusalCase{"NameHoldingFormatSigns", "=%s%d", "U2",
                    Unstorable("=%s%d", "'=' (character 1) would end the name there")},
        RefusalCase{"NameStartingWithBracket", "[UCOZ]", "U2",
                    Unstorable("[UCOZ]", "a name can't start with '['")},
        RefusalCase{"NameStartingWithSemicolon", "; Bob", "U2",
                    Unstorable("; Bob", "a name can't start with ';'")},
        RefusalCase{"NameStartingWithTab", "\tBob", "U2",
                    Unstorable("\tBob", "a name can't start with a tab")},
        RefusalCase{"NameEndingInTab", "Bob\t", "U2",
                    Unstorable("Bob\t", "a name can't end with a tab")},
        RefusalCase{"NameEndingInVerticalTab", "Bob\v", "U2",
                    Unstorable("Bob\v", "a name can't end with a vertical tab")},
        RefusalCase{
            "NameHoldingLineBreak", "Bob\r\nX=Y", "U2",
            Unstorable("Bob\r\nX=Y", "a line break (character 4) would end the line there")},
        RefusalCase{"UnstorableNameBeforeEmptyUrl", "Bob\t", "",
                    Unstorable("Bob\t", "a name can't end with a tab")},
        RefusalCase{"NameThatLostACharacter", "Bj?rk", "U2", Unstorable("Bj?rk", kLost), 1},
        RefusalCase{"NameThatLostACharacterBeforeEmptyUrl", "Bj?rk", "", Unstorable("Bj?rk", kLost),
                    1},
        RefusalCase{"LostCharacterCountedAfterTrimming", "  Bj?rk", "U2",
                    Unstorable("Bj?rk", kLost), 1, 4},
        RefusalCase{"EmptyUrl", "Bob", "", kEmptyUrl},
        RefusalCase{"UrlOfSpacesAndTabs", "Bob", " \t  \t ", kEmptyUrl},
        RefusalCase{"UrlOfLineEnds", "Bob", "\r\n\v\f", kEmptyUrl}),
    CaseName());

// One accepted entry and the key line it must produce, without its line end.
struct WriteCase
{
    const char* name;
    std::string nameText;
    std::string urlText;
    std::string line; // the key line the file gains

    friend void PrintTo(const WriteCase& row, std::ostream* out) { *out << row.name; }
};

class WriteTest : public AdderTest, public testing::WithParamInterface<WriteCase>
{};

TEST_P(WriteTest, AddsOneKeyLineAfterTheLastReferenceAndChangesNoOtherByte)
{
    Open(kSettings);
    // No replaced count is passed, so a '?' in the name counts as typed and is stored. The
    // expected outcome has an empty message and leaves the focus where it was.
    EXPECT_EQ(adder_.Add({GetParam().nameText}, GetParam().urlText),
              (ReferenceOutcome{"", ReferenceFocus::Unchanged, true}));
    // The new line is expected between the last key and the blank line, with CR LF like its
    // neighbours; the bytes on both sides must be unchanged.
    EXPECT_EQ(folder_.ReadSettings(), kHead + GetParam().line + "\r\n" + kTail);
    EXPECT_TRUE(messages_.shown.empty());
}

// As long as a stored name can get: the row that uses it types three more characters and expects
// them to be dropped.
const std::string kLongName(99, 'n');
// 7 + 143 = 150 characters, to show that the limit on names does not shorten a URL.
const std::string kLongUrl = "http://" + std::string(143, 'u');

// Spaces inside a name turn into underscores one for one, so two spaces give two underscores.
// Trimming comes before the cut to 99: two spaces, 99 letters and xyz make 104 characters, 102
// after trimming, then 99. Cutting first would leave just 97 letters. A known name that is merely
// the beginning of the new one does not block it, and neither does a Cyrillic name that differs in
// case.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteTest,
    testing::Values(
        WriteCase{"TrimmedNameWithSpacesAsUnderscores", "  Bob  Marley  ", "U2", "Bob__Marley=U2"},
        WriteCase{"TabInsideNameKept", "Bob\tMarley", "U2", "Bob\tMarley=U2"},
        WriteCase{"QuestionMarkTyped", "Bj?rk", "U2", "Bj?rk=U2"},
        WriteCase{"KnownNameAsPrefix", "Ann Smith Trio", "U2", "Ann_Smith_Trio=U2"},
        WriteCase{"CyrillicCaseVariant", "\xE0\xED\xED\xE0 \xEF\xE5\xF2\xF0\xEE\xE2\xE0", "U2",
                  "\xE0\xED\xED\xE0_\xEF\xE5\xF2\xF0\xEE\xE2\xE0=U2"},
        WriteCase{"UrlWhiteSpaceRemoved", "Bob", "\t\r\n\v\f http://bob/ \t", "Bob=http://bob/"},
        WriteCase{"UrlInnerBlanksKept", "Bob", "a b\tc", "Bob=a b\tc"},
        WriteCase{"LongUrlWrittenWhole", "Bob", kLongUrl, "Bob=" + kLongUrl},
        WriteCase{"NameCutTo99AfterTrimming", "  " + kLongName + "xyz", "U2", kLongName + "=U2"}),
    CaseName());

// The section starts out empty, so the first key must go right under its header and the second
// right under the first. The refusal in between shows that a name written by this adder counts as
// known without another Open.
TEST_F(AdderTest, TestsASecondReferenceOfOneVisitAgainstTheFirst)
{
    const std::string empty = "[Personnel]\r\n\r\n[XXBB]\r\nTitleBeg=[b]\r\n";
    Open(empty);
    const ReferenceOutcome written{"", ReferenceFocus::Unchanged, true};

    EXPECT_EQ(adder_.Add({"  Ann Smith  "}, "U1"), written);
    const std::string first = "[Personnel]\r\nAnn_Smith=U1\r\n\r\n[XXBB]\r\nTitleBeg=[b]\r\n";
    EXPECT_EQ(folder_.ReadSettings(), first);

    EXPECT_EQ(adder_.Add({"ann smith"}, "U2"), Known("ann smith"));
    EXPECT_EQ(folder_.ReadSettings(), first);

    EXPECT_EQ(adder_.Add({"Bob"}, "U3"), written);
    EXPECT_EQ(folder_.ReadSettings(),
              "[Personnel]\r\nAnn_Smith=U1\r\nBob=U3\r\n\r\n[XXBB]\r\nTitleBeg=[b]\r\n");
}

TEST_F(AdderTest, CreatesAMissingPersonnelSectionAndKeepsTheRestOfTheFile)
{
    const std::string sites = "[XXBB]\r\nTitleBeg=[b]\r\n";
    Open(sites);
    EXPECT_TRUE(adder_.Add({"Ann Smith"}, "U1").written);

    const std::string after = folder_.ReadSettings();
    // The old contents must come first and unchanged; substr below relies on the file being at
    // least that long.
    ASSERT_TRUE(after.starts_with(sites)) << after;
    const std::string added = after.substr(sites.size());
    // Line ends before the new header are skipped, so the test leaves open how many blank lines
    // separate the sections.
    EXPECT_EQ(added.substr(added.find_first_not_of("\r\n")), "[Personnel]\r\nAnn_Smith=U1\r\n");

    // A second adder knows nothing but the file, so its refusal proves that the created section
    // can be read back.
    CBiographyReferenceAdder reopened;
    ASSERT_TRUE(reopened.Open(folder_.directory(), messages_));
    EXPECT_EQ(reopened.Add({"ANN SMITH"}, "U2"), Known("ANN SMITH"));
}

// Bob_Marley enters the file after Open, so the names loaded then don't include it. Add must look
// at the file again before it writes, or U2 would replace UB.
TEST_F(AdderTest, NeverReplacesTheUrlOfAKeyAddedByHandSinceTheLoad)
{
    Open(kSettings);
    const std::string byHand = kHead + "Bob_Marley=UB\r\n" + kTail;
    folder_.WriteSettings(byHand);
    EXPECT_EQ(adder_.Add({"bob marley"}, "U2"), Known("bob marley"));
    EXPECT_EQ(folder_.ReadSettings(), byHand);
}

// Runs through two kinds of failure and then a success with the same name. If a failed Add
// remembered Bob as known, the last call would be refused instead of written.
TEST_F(AdderTest, FileThatCannotBeWrittenKeepsTheReferenceForAnotherTry)
{
    Open(kSettings);
    folder_.MakeSettingsUnwritable();
    const ReferenceOutcome failed{"Error of Profile Writing!", ReferenceFocus::Unchanged, false};
    EXPECT_EQ(adder_.Add({"Bob"}, "U2"), failed);

    // Takes away the directory that stood in place of the file, so now nothing is there. Add must
    // fail again and must not create a new file, which would hold none of the user's other
    // settings.
    folder_.RemoveSettings();
    EXPECT_EQ(adder_.Add({"Bob"}, "U2"), failed);
    EXPECT_FALSE(std::filesystem::exists(folder_.settingsPath()));

    folder_.WriteSettings(kSettings);
    EXPECT_TRUE(adder_.Add({"Bob"}, "U2").written);
    EXPECT_EQ(folder_.ReadSettings(), kHead + "Bob=U2\r\n" + kTail);
    EXPECT_TRUE(messages_.shown.empty());
}

} // namespace
