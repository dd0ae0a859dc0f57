/*
 * Checks ParseReleaseFile from JSON text to captured record, options, replacement counts and error
 * messages. The accepting tests go mostly through Parsed, which fails the test on a rejected text,
 * and then compare slots as Windows-1251 text. They pin down how the steps follow one another:
 * counting replacements, cutting, trimming, splitting into lines and dropping what has no slot.
 * The rejecting tests run one parameterised body over a table of texts with exact messages, so
 * rewording a message means changing the table too.
 */
#include "format/ReleaseFile.h"

#include "io/Windows1251.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <string>

namespace {

ReleaseFile Parsed(std::string_view json)
{
    ReleaseFileResult result = ParseReleaseFile(json);
    // The rejection is recorded with its message and the test goes on with an empty release, so
    // later checks in it may fail as well.
    if (!result.release) {
        ADD_FAILURE() << "rejected: " << result.error;
        return {};
    }
    return std::move(*result.release);
}

TEST(ReleaseFile, TakesEveryFieldAndOption)
{
    const ReleaseFile release = Parsed(R"({
        "albumTitle": "Title", "coverUrl": "http://c", "artist": "Артист", "albumName": "Name",
        "recDate": "1971", "issueDate": "2004", "label": "Label", "format": "FLAC",
        "archiveSize": "300 MB", "from": "CD", "password": "secret", "linkText": "Get it",
        "review": ["Line one", "Line two"], "trackList": ["01 A", "02 B"],
        "personnel": ["Ann - piano"], "archiveUrls": ["http://u1", "http://u2"],
        "options": {"emphasizeReview": false, "emphasizeTrackList": false,
                    "emphasizePersonnel": false, "trackListFirst": false,
                    "urlsHorizontal": false, "autolinkArtists": false}
    })");
    const ReleaseRecord& record = release.record;
    EXPECT_EQ(record.albumTitle.Text(), "Title");
    EXPECT_EQ(record.coverUrl.Text(), "http://c");
    // Six Cyrillic letters are twelve bytes in UTF-8 but six in Windows-1251, one for each letter.
    EXPECT_EQ(record.artist.Text(), "\xC0\xF0\xF2\xE8\xF1\xF2");
    EXPECT_EQ(record.albumName.Text(), "Name");
    EXPECT_EQ(record.recDate.Text(), "1971");
    EXPECT_EQ(record.issueDate.Text(), "2004");
    EXPECT_EQ(record.label.Text(), "Label");
    EXPECT_EQ(record.format.Text(), "FLAC");
    EXPECT_EQ(record.archiveSize.Text(), "300 MB");
    EXPECT_EQ(record.from.Text(), "CD");
    EXPECT_EQ(record.password.Text(), "secret");
    EXPECT_EQ(record.review[1].Text(), "Line two");
    EXPECT_EQ(record.trackList[1].Text(), "02 B");
    EXPECT_EQ(record.personnel[0].Text(), "Ann - piano");
    EXPECT_EQ(record.archiveUrls[1].Text(), "http://u2");
    // The counts show that nothing follows the two lines given.
    EXPECT_EQ(UsedSlotCount(record.review), 2);
    EXPECT_EQ(UsedSlotCount(record.archiveUrls), 2);

    // Starts from the defaults and repeats what the file sets, so the comparison covers the
    // options as a whole.
    ExportOptions expected;
    expected.emphasizeReview = false;
    expected.emphasizeTrackList = false;
    expected.emphasizePersonnel = false;
    expected.trackListFirst = false;
    expected.urlsHorizontal = false;
    expected.autolinkArtists = false;
    expected.linkText = "Get it";
    EXPECT_EQ(release.options, expected);
    EXPECT_TRUE(release.replaced.empty());
}

TEST(ReleaseFile, MissingFieldsAreEmptyAndMissingOptionsThoseOfAFreshForm)
{
    const ReleaseFile release = Parsed(R"({"options": {"urlsHorizontal": false}})");
    ReleaseRecord empty;
    empty.Clear();
    // Comparing whole records would also show a value that landed in the wrong field.
    EXPECT_EQ(release.record, empty);
    ExportOptions expected;
    expected.urlsHorizontal = false;
    EXPECT_EQ(release.options, expected);
    // Source text is UTF-8 while the options hold Windows-1251, so the expected default has to be
    // encoded before it is compared.
    EXPECT_EQ(release.options.linkText, EncodeWindows1251("Приятного прослушивания!").bytes);
}

TEST(ReleaseFile, TenLimitedFieldsAreCutTo99BeforeTheyAreTrimmed)
{
    // Trimmed first, the text would keep "yy" after the cut.
    const std::string text = "  " + std::string(97, 'x') + "  yy";
    // The text has 103 characters: 2 blanks, 97 x's, 2 blanks and "yy". The cut to 99 leaves the
    // leading blanks and the x's, and trimming then takes the blanks away.
    const ReleaseFile release =
        Parsed(R"({"albumName": ")" + text + R"(", "from": ")" + text + R"("})");
    EXPECT_EQ(release.record.albumName.Text(), std::string(97, 'x'));
    EXPECT_EQ(release.record.from.Text(), std::string(97, 'x'));
}

TEST(ReleaseFile, PasswordIsTrimmedBeforeItIsCutTo199)
{
    // The value is 5 blanks, 250 p's and a blank. Trimming leaves 250 characters and the cut 199;
    // a cut made first would have spent five places on blanks and left 194 p's.
    const ReleaseFile release =
        Parsed(R"({"password": ")" + std::string(5, ' ') + std::string(250, 'p') + R"( "})");
    EXPECT_EQ(release.record.password.Text(), std::string(199, 'p'));
}

TEST(ReleaseFile, LinkTextKeepsItsBlanksAndIsCutTo98)
{
    EXPECT_EQ(Parsed(R"({"linkText": "  L  "})").options.linkText, "  L  ");
    // An empty link text is a set value: it replaces the default text instead of bringing it back.
    EXPECT_EQ(Parsed(R"({"linkText": ""})").options.linkText, "");
    EXPECT_EQ(Parsed(R"({"linkText": ")" + std::string(120, 'k') + R"("})").options.linkText,
              std::string(98, 'k'));
}

TEST(ReleaseFile, ArrayElementsAreCapturedAsDisplayedLines)
{
    const ReleaseFile release = Parsed(
        R"({"review": ["", "   ", "  first  ", "", "two\nlines", "crlf\r\nend"],
            "trackList": [")" +
        std::string(250, 't') + R"("]})");
    // The two blank elements at the start take no slot, while the empty one after "first" keeps
    // its place as slot 1. Both LF and CR LF inside an element end a line, so the last two
    // elements fill four slots.
    const auto& review = release.record.review;
    EXPECT_EQ(review[0].Text(), "first");
    EXPECT_EQ(review[1].Text(), "");
    EXPECT_EQ(review[2].Text(), "two");
    EXPECT_EQ(review[3].Text(), "lines");
    EXPECT_EQ(review[4].Text(), "crlf");
    EXPECT_EQ(review[5].Text(), "end");
    // Slot 1 is empty but counts, because filled slots follow it.
    EXPECT_EQ(UsedSlotCount(review), 6);
    // A line of 250 characters is cut to 199.
    EXPECT_EQ(release.record.trackList[0].Text(), std::string(199, 't'));
}

TEST(ReleaseFile, LinesBeyondAnArraysCapacityAreDropped)
{
    const ReleaseFile release = Parsed(
        R"({"archiveUrls": ["", "u1", "u2", "u3", "u4", "u5", "u6", "u7", "u8", "u9", "u10", "u11"]})");
    // Twelve elements go in. The blank first one takes no slot, u1 to u10 fill the ten slots, and
    // u11 is dropped without an error.
    EXPECT_EQ(UsedSlotCount(release.record.archiveUrls), 10);
    EXPECT_EQ(release.record.archiveUrls[0].Text(), "u1");
    EXPECT_EQ(release.record.archiveUrls[9].Text(), "u10");
}

TEST(ReleaseFile, AReturnEndingAnElementJoinsTheNextElementsLineBreak)
{
    // The elements are one text joined by LF: "a" CR, LF, "b" is two lines, not three.
    const ReleaseFile release = Parsed(R"({"personnel": ["a\r", "b", "c\r\r", "d"]})");
    // The last two elements join to "c" CR, CR LF, "d". The first CR ends "c" by itself, the CR LF
    // ends an empty line, and "d" follows, which makes five lines out of four elements.
    const auto& personnel = release.record.personnel;
    EXPECT_EQ(personnel[0].Text(), "a");
    EXPECT_EQ(personnel[1].Text(), "b");
    EXPECT_EQ(personnel[2].Text(), "c");
    EXPECT_EQ(personnel[3].Text(), "");
    EXPECT_EQ(personnel[4].Text(), "d");
    EXPECT_EQ(UsedSlotCount(personnel), 5);
}

TEST(ReleaseFile, ALineIsBlankWhenItsFirst199CharactersAre)
{
    // The x is character 200, just outside the part that is looked at. The line therefore passes
    // for a leading blank one, takes no slot, and u1 moves up to slot 0.
    const ReleaseFile release =
        Parsed(R"({"archiveUrls": [")" + std::string(199, ' ') + R"(x", "u1"]})");
    EXPECT_EQ(release.record.archiveUrls[0].Text(), "u1");
    EXPECT_EQ(UsedSlotCount(release.record.archiveUrls), 1);
}

TEST(ReleaseFile, CharactersLeftOutOfTheSlotsAreStillCounted)
{
    std::string urls = R"(["u0")";
    // This makes twelve URLs, "u0" and eleven with a note. The ten slots take "u0" and nine of the
    // others, so two notes end up in no slot.
    for (int i = 1; i < 12; ++i) {
        urls += R"(, "u♫")";
    }
    const ReleaseFile release = Parsed(R"({"archiveUrls": )" + urls + R"(], "password": ")" +
                                       std::string(300, 'p') + R"(♫"})");
    EXPECT_EQ(release.record.archiveUrls[9].Text(), "u?");
    // All eleven notes are counted, and so is the one in the password, which stands at place 301,
    // far behind the cut at 199.
    const std::vector<ReplacedCharacters> expected = {{"archiveUrls", 11}, {"password", 1}};
    EXPECT_EQ(release.replaced, expected);
}

TEST(ReleaseFile, AKeyGivenTwiceKeepsItsFirstPlaceAndItsLastValue)
{
    // Earlier values leave no trace: the first review's note and its second line are gone, and
    // neither the number given for the label nor the 0 given for the option is a fault, since a
    // valid value follows.
    const ReleaseFile release = Parsed(R"({"review": ["♫", "x"], "artist": "é", "label": 1,
        "review": ["y"], "label": "L", "options": {"urlsHorizontal": false, "urlsHorizontal": 0,
        "urlsHorizontal": true}})");
    EXPECT_EQ(release.record.review[0].Text(), "y");
    EXPECT_TRUE(release.record.review[1].IsEmpty());
    EXPECT_EQ(release.record.label.Text(), "L");
    EXPECT_TRUE(release.options.urlsHorizontal);
    EXPECT_EQ(release.replaced, (std::vector<ReplacedCharacters>{{"artist", 1}}));

    // Here the count comes from the last value of the review, but its place in the report from the
    // first, ahead of the artist.
    const std::vector<ReplacedCharacters> inFirstPlaces = {{"review", 1}, {"artist", 1}};
    EXPECT_EQ(Parsed(R"({"review": [], "artist": "é", "review": ["♫"]})").replaced, inFirstPlaces);
}

TEST(ReleaseFile, CharactersWithoutAWindows1251FormBecomeQuestionMarksCountedByField)
{
    const ReleaseFile release =
        Parsed(R"({"artist": "Ann ♫", "review": ["日本", "ok", "€ ✓"], "linkText": "é"})");
    EXPECT_EQ(release.record.artist.Text(), "Ann ?");
    EXPECT_EQ(release.record.review[0].Text(), "??");
    // The euro sign has a Windows-1251 form, byte 0x88, so it is kept and not counted. The check
    // mark has none.
    EXPECT_EQ(release.record.review[2].Text(), "\x88 ?");
    EXPECT_EQ(release.options.linkText, "?");
    // The review's 3 is two characters in its first element and one in its last. The count goes by
    // characters, not by their UTF-8 bytes.
    const std::vector<ReplacedCharacters> expected = {
        {"artist", 1}, {"review", 3}, {"linkText", 1}};
    EXPECT_EQ(release.replaced, expected);
}

TEST(ReleaseFile, AByteOrderMarkIsAllowed)
{
    // The three bytes of the UTF-8 mark are skipped, so the object behind them is still read as
    // the start of the text.
    EXPECT_EQ(Parsed("\xEF\xBB\xBF{\"artist\": \"A\"}").record.artist.Text(), "A");
}

// One text that must be rejected, with the exact message expected for it.
struct RejectedCase
{
    std::string name;
    std::string json;
    std::string error;
};

// GoogleTest finds this function through the type of its argument and prints the short name, in
// place of JSON text that may hold zero bytes or invalid UTF-8.
void PrintTo(const RejectedCase& rejected, std::ostream* out)
{
    *out << rejected.name;
}

class RejectedReleaseFile : public testing::TestWithParam<RejectedCase>
{};

TEST_P(RejectedReleaseFile, NamesTheFieldOrWhereTheTextBreaks)
{
    const ReleaseFileResult result = ParseReleaseFile(GetParam().json);
    EXPECT_FALSE(result.release.has_value());
    // The message is compared in full, line and column included.
    EXPECT_EQ(result.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RejectedReleaseFile,
    testing::Values(
        RejectedCase{"MalformedJson", "{\n  \"artist\": \"A\",\n  \"label\" \"B\"\n}",
                     "not valid JSON: parse error at line 3, column 13: syntax error while "
                     "parsing object separator - unexpected string literal; expected ':'"},
        RejectedCase{"EmptyText", "",
                     "not valid JSON: parse error at line 1, column 1: syntax error while parsing "
                     "value - unexpected end of input; expected '[', '{', or a literal"},
        RejectedCase{
            "InvalidUtf8", "{\"artist\": \"\xC0\"}",
            "not valid JSON: parse error at line 1, column 13: syntax error while "
            "parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"<0xC0>'"},
        RejectedCase{"Utf16IsNoUtf8", std::string("\xFF\xFE{\0}\0", 6),
                     "not valid JSON: parse error at line 1, column 1: syntax error while parsing "
                     "value - invalid literal; last read: '<0xFF>'"},
        RejectedCase{"DeleteCharacterIsShownByItsCode", "\x7F",
                     "not valid JSON: parse error at line 1, column 1: syntax error while parsing "
                     "value - invalid literal; last read: '<U+007F>'"},
        RejectedCase{"NotAnObject", "[\"artist\"]", "a release file must hold a JSON object"},
        RejectedCase{"UnknownField", R"({"artist": "A", "genre": "jazz"})",
                     "unknown field 'genre'"},
        RejectedCase{"ControlCharactersInANameAreShownByTheirCodes", R"({"a\u0001\nb\u0085": 1})",
                     "unknown field 'a<U+0001><U+000A>b<U+0085>'"},
        RejectedCase{"FieldNamesMatchCase", R"({"Artist": "A"})", "unknown field 'Artist'"},
        RejectedCase{"NumberForAString", R"({"recDate": 1971})",
                     "field 'recDate' must be a string"},
        RejectedCase{"NullForAString", R"({"label": null})", "field 'label' must be a string"},
        RejectedCase{"StringForAnArray", R"({"trackList": "01 A"})",
                     "field 'trackList' must be an array of strings"},
        RejectedCase{"NumberInAnArray", R"({"review": ["a", 2]})",
                     "field 'review[1]' must be a string"},
        RejectedCase{"OptionsNotAnObject", R"({"options": true})",
                     "field 'options' must be an object"},
        RejectedCase{"UnknownOption", R"({"options": {"emphasizeTitle": true}})",
                     "unknown field 'options.emphasizeTitle'"},
        RejectedCase{"OptionNotABoolean", R"({"options": {"trackListFirst": 1}})",
                     "field 'options.trackListFirst' must be true or false"},
        RejectedCase{"LineBreakInASingleLineField", R"({"artist": "A\nB"})",
                     "field 'artist' must be a single line"},
        RejectedCase{"LineBreakInTheLinkText", R"({"linkText": "A\rB"})",
                     "field 'linkText' must be a single line"},
        RejectedCase{"ZeroCharacter", R"({"personnel": ["A\u0000B"]})",
                     "field 'personnel[0]' holds a zero character"},
        RejectedCase{"FirstFaultInFileOrderIsNamed", R"({"zzz": 1, "artist": 2})",
                     "unknown field 'zzz'"},
        RejectedCase{"AKeyGivenTwiceIsJudgedByItsLastValueInItsFirstPlace",
                     R"({"artist": "A", "zzz": 1, "artist": 2})",
                     "field 'artist' must be a string"},
        RejectedCase{"AnOptionGivenTwiceIsJudgedByItsLastValue",
                     R"({"options": {"trackListFirst": true, "trackListFirst": null}})",
                     "field 'options.trackListFirst' must be true or false"},
        RejectedCase{"TheFirstWrongElementOfABoxIsNamed", R"({"review": ["a", [1, "b"], 2]})",
                     "field 'review[1]' must be a string"},
        RejectedCase{"AFaultInTheJsonComesBeforeEveryOther",
                     R"({"zzz": 1, "artist": 2, "review": ["a",]})",
                     "not valid JSON: parse error at line 1, column 40: syntax error while "
                     "parsing value - unexpected ']'; expected '[', '{', or a literal"}),
    CaseName());

TEST(ReleaseFile, DeeplyNestedTextIsRejectedWithoutHarm)
{
    // The brackets balance, so this is valid JSON and is turned down for its type, not its syntax.
    // A reader that called itself once per level would need 100000 nested calls here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(ParseReleaseFile(deep).error, "a release file must hold a JSON object");
    // The same depth under a known key: the message names that key, whatever is nested below it.
    const std::string deepOptions =
        R"({"options": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_EQ(ParseReleaseFile(deepOptions).error, "field 'options' must be an object");
}

} // namespace
