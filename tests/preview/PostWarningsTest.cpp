/*
 * Checks which warnings ComputeWarnings makes for a release, in which order and with which words,
 * and what ReadSettingsState reports about Sleevescribe.ini. A FakeForm starts as a form that
 * brings no warning; a test changes a few of its texts, CaptureRelease reads the form, and the
 * captured release goes to ComputeWarnings with the options and the settings state. Found reduces
 * the warnings to cause, field and line, so that a whole list can be compared at once, while other
 * tests compare the texts themselves. The settings cases need no form: they write a file into a
 * folder of their own and read it back.
 */
#include "preview/PostWarnings.h"

#include "support/CaseName.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// A complete release with nothing to warn about, as the user typed it.
class FakeForm final : public FormTexts
{
public:
    // A control with no entry here, such as PasswordEdit or LabelEdit, reads as empty. The
    // Cyrillic link text is part of the clean state because Windows-1251 can hold it.
    std::map<ControlId, std::string> fields = {
        {ControlId::AlbumTitleEdit, "Artist - Album (1999)"},
        {ControlId::CoverUrlEdit, "https://img.example/cover.jpg"},
        {ControlId::ArtistEdit, "Artist"},
        {ControlId::AlbumNameEdit, "Album"},
        {ControlId::RecDateEdit, "1999"},
        {ControlId::FormatEdit, "FLAC"},
        {ControlId::ArchiveSizeEdit, "300 MB"},
        {ControlId::FromEdit, "CD"},
        {ControlId::LinkTextEdit, "Приятного прослушивания!"},
    };
    // These texts come close to causing warnings without doing so: the braces are closed, the
    // Russian word fits Windows-1251, and HTTPS in capitals still counts as a URL scheme.
    std::map<ControlId, std::string> boxes = {
        {ControlId::ReviewBox, "A {fine} record, in Russian: хорошая."},
        {ControlId::TrackListBox, "01 {One}\n02 Two"},
        {ControlId::PersonnelBox, "Someone - {guitar}"},
        {ControlId::ArchiveUrlBox, "http://files.example/a.zip\nHTTPS://files.example/b.zip"},
    };

    std::string FieldText(ControlId edit) const override
    {
        const auto found = fields.find(edit);
        return found == fields.end() ? std::string() : found->second;
    }

    // Returns a reference, so the lines are kept in lines_ rather than in a local. Calling it
    // again for the same box assigns over that entry, and a reference from the earlier call then
    // shows the new lines. References to the lines of other boxes stay valid, since a map does not
    // move its entries.
    const DisplayedLines& BoxLines(ControlId box) const override
    {
        const auto found = boxes.find(box);
        // Assigns even when the box has been read before, so a text changed between two captures
        // is not hidden by the lines of the first.
        lines_.insert_or_assign(
            box, LinesInMemory::FromText(found == boxes.end() ? std::string() : found->second));
        return lines_.at(box);
    }

    std::size_t PastedCharactersCut(ControlId edit) const override
    {
        const auto found = pasteCuts.find(edit);
        return found == pasteCuts.end() ? 0 : found->second;
    }

    // How many characters a paste into each control lost to the input limit. The clean form has no
    // entries, which PastedCharactersCut reports as 0.
    std::map<ControlId, std::size_t> pasteCuts;

private:
    // Mutable because BoxLines is const in the interface, yet has to store the lines it hands out.
    mutable std::map<ControlId, LinesInMemory> lines_;
};

// Both site sections are present, so the settings add nothing to the warnings a test expects from
// the form.
SettingsState CompleteSettings()
{
    return {true, {{Site::CorvidHall, "XXBB", true}, {Site::LanternSquare, "UCOZ", true}}};
}

// The part of a warning that the tables compare; the wording is left to the tests that read the
// text.
struct Expected
{
    WarningCause cause;
    std::optional<ControlId> field;
    // Counted from 1 in the boxes with several lines; 0 for a field of one line, as in the Artist
    // cases below.
    int line;

    friend bool operator==(const Expected&, const Expected&) = default;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside Expected. A
// warning without a field prints as field -1.
void PrintTo(const Expected& e, std::ostream* os)
{
    *os << "{cause " << static_cast<int>(e.cause) << ", field "
        << (e.field ? static_cast<int>(*e.field) : -1) << ", line " << e.line << "}";
}

// Keeps the order of the warnings, so comparing the result also checks the order in which they are
// reported.
std::vector<Expected> Found(const std::vector<PostWarning>& warnings)
{
    std::vector<Expected> found;
    found.reserve(warnings.size());
    for (const PostWarning& w : warnings) {
        found.push_back({w.cause, w.field, w.line});
    }
    return found;
}

struct WarningCase
{
    const char* name;
    std::map<ControlId, std::string> fields; // replaces the clean form's texts
    std::map<ControlId, std::string> boxes;
    std::vector<Expected> expected;
};

// Without this, GoogleTest would describe a failing case by the raw bytes of the struct.
void PrintTo(const WarningCase& c, std::ostream* os)
{
    *os << c.name;
}

class WarningCaseTest : public testing::TestWithParam<WarningCase>
{};

// Starts from the clean form and replaces only the texts the case names. Whatever is reported must
// therefore come from those texts, and a warning too many fails the comparison just as a missing
// one does.
TEST_P(WarningCaseTest, NamesEachCauseWithItsFieldAndLine)
{
    FakeForm form;
    for (const auto& [control, text] : GetParam().fields) {
        form.fields[control] = text;
    }
    for (const auto& [control, text] : GetParam().boxes) {
        form.boxes[control] = text;
    }
    EXPECT_EQ(Found(ComputeWarnings(CaptureRelease(form), ExportOptions(), CompleteSettings())),
              GetParam().expected);
}

// One character more than the 199 that are kept. Taking substr(0, 199) drops the last 'b' and
// gives the longest text that is still whole.
const std::string k200 = std::string(150, 'a') + std::string(50, 'b');
// Each URL ends with a line break, the twelfth too, so a text put in front moves the line numbers
// but joins no lines.
const std::string kTwelveUrls = [] {
    std::string text;
    for (int k = 1; k <= 12; ++k) {
        text += "http://files.example/" + std::to_string(k) + "\n";
    }
    return text;
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, WarningCaseTest,
    testing::Values(
        WarningCase{"CleanFormHasNone", {}, {}, {}},
        WarningCase{"SnowmanInArtist",
                    {{ControlId::ArtistEdit, "Art\u2603ist"}},
                    {},
                    {{WarningCause::NotWindows1251, ControlId::ArtistEdit, 0}}},
        WarningCase{"EmojiInSecondReviewLine",
                    {},
                    {{ControlId::ReviewBox, "Fine\nGreat \U0001F600\U0001F3B8"}},
                    {{WarningCause::NotWindows1251, ControlId::ReviewBox, 2}}},
        WarningCase{"EmojiInLinkText",
                    {{ControlId::LinkTextEdit, "Enjoy \U0001F3A7"}},
                    {},
                    {{WarningCause::NotWindows1251, ControlId::LinkTextEdit, 0}}},
        WarningCase{"UnencodableBeyondTheCutIsOnlyCut",
                    {},
                    {{ControlId::ReviewBox, k200 + "\u2603"}},
                    {{WarningCause::LineCut, ControlId::ReviewBox, 1}}},
        WarningCase{"OpenBraceAtTheEndOfATrack",
                    {},
                    {{ControlId::TrackListBox, "01 One\n02 Two\n03 {a} {b"}},
                    {{WarningCause::UnclosedBrace, ControlId::TrackListBox, 3}}},
        WarningCase{"ClosingBraceBeforeTheOpeningOne",
                    {},
                    {{ControlId::PersonnelBox, "x}y{z"}},
                    {{WarningCause::UnclosedBrace, ControlId::PersonnelBox, 1}}},
        WarningCase{
            "BraceInsideAPairIsPlainText", {}, {{ControlId::ReviewBox, "{a{b}c} and {}"}}, {}},
        WarningCase{"LineNumbersCountLeadingBlankLines",
                    {},
                    {{ControlId::ReviewBox, "\n   \n{open"}},
                    {{WarningCause::UnclosedBrace, ControlId::ReviewBox, 3}}},
        WarningCase{
            "BraceInPasswordIsNotEmphasized", {{ControlId::PasswordEdit, "{secret"}}, {}, {}},
        WarningCase{"CoverUrlWithoutScheme",
                    {{ControlId::CoverUrlEdit, "img.example/cover.jpg"}},
                    {},
                    {{WarningCause::NotHttpUrl, ControlId::CoverUrlEdit, 0}}},
        WarningCase{"CoverUrlWithFtp",
                    {{ControlId::CoverUrlEdit, "ftp://img.example/c.jpg"}},
                    {},
                    {{WarningCause::NotHttpUrl, ControlId::CoverUrlEdit, 0}}},
        WarningCase{"CoverUrlIsTrimmedFirst",
                    {{ControlId::CoverUrlEdit, "   Http://img.example/c.jpg  "}},
                    {},
                    {}},
        WarningCase{
            "EmptyCoverUrlIsLeftToTheValidation", {{ControlId::CoverUrlEdit, "  "}}, {}, {}},
        WarningCase{"SecondArchiveUrlWithoutScheme",
                    {},
                    {{ControlId::ArchiveUrlBox, "http://a.example/1\nwww.a.example/2"}},
                    {{WarningCause::NotHttpUrl, ControlId::ArchiveUrlBox, 2}}},
        WarningCase{"BlankLineBetweenArchiveUrlsIsAnEmptyLink",
                    {},
                    {{ControlId::ArchiveUrlBox, "http://a.example/1\n \nhttp://a.example/3\n\n"}},
                    {{WarningCause::NotHttpUrl, ControlId::ArchiveUrlBox, 2}}},
        WarningCase{"BracketsInAUrl",
                    {{ControlId::CoverUrlEdit, "http://img.example/[1].jpg"}},
                    {{ControlId::ArchiveUrlBox, "http://a.example/1\nhttp://a.example/[2]"}},
                    {{WarningCause::BracketInTag, ControlId::CoverUrlEdit, 0},
                     {WarningCause::BracketInTag, ControlId::ArchiveUrlBox, 2}}},
        WarningCase{"BracketsInOtherFieldsAreTheirOwnTags",
                    {{ControlId::ArtistEdit, "[b]Art[/b]"}},
                    {{ControlId::ReviewBox, "[i]fine[/i]"}},
                    {}},
        WarningCase{"LongPasswordIsCut",
                    {{ControlId::PasswordEdit, " " + k200 + " "}},
                    {},
                    {{WarningCause::LineCut, ControlId::PasswordEdit, 0}}},
        WarningCase{"PasswordOf199CharactersAndSpacesIsWhole",
                    {{ControlId::PasswordEdit, "  " + k200.substr(0, 199) + "   "}},
                    {},
                    {}},
        WarningCase{"LongPersonnelLineIsCut",
                    {},
                    {{ControlId::PersonnelBox, "Someone\n" + k200}},
                    {{WarningCause::LineCut, ControlId::PersonnelBox, 2}}},
        WarningCase{"SpacesBeyond199AreNoLoss",
                    {},
                    {{ControlId::PersonnelBox, k200.substr(0, 199) + "     "}},
                    {}},
        WarningCase{"ElevenAndTwelveArchiveUrlsAreDropped",
                    {},
                    {{ControlId::ArchiveUrlBox, kTwelveUrls}},
                    {{WarningCause::LinesDropped, ControlId::ArchiveUrlBox, 11}}},
        WarningCase{"CapacityCountsFromTheFirstLineWithText",
                    {},
                    {{ControlId::ArchiveUrlBox, "\n \n" + kTwelveUrls}},
                    {{WarningCause::LinesDropped, ControlId::ArchiveUrlBox, 13}}},
        WarningCase{
            "BlankLinesBeyondTheCapacityDropNothing",
            {},
            {{ControlId::ArchiveUrlBox,
              kTwelveUrls.substr(0, kTwelveUrls.find("http://files.example/11")) + "\n   \n\n"}},
            {}},
        WarningCase{"SeveralCausesInFormOrder",
                    {{ControlId::PasswordEdit, k200},
                     {ControlId::CoverUrlEdit, "cover.jpg"},
                     {ControlId::AlbumTitleEdit, "\u00BD"}},
                    {{ControlId::ReviewBox, "{x \u2603"}},
                    {{WarningCause::NotWindows1251, ControlId::AlbumTitleEdit, 0},
                     {WarningCause::NotHttpUrl, ControlId::CoverUrlEdit, 0},
                     {WarningCause::NotWindows1251, ControlId::ReviewBox, 1},
                     {WarningCause::UnclosedBrace, ControlId::ReviewBox, 1},
                     {WarningCause::LineCut, ControlId::PasswordEdit, 0}}}),
    CaseName());

// All three boxes hold an open brace and two of the options are turned off, so only the track
// list, emphasized by default, may be named.
TEST(PostWarningsTest, UnclosedBraceCountsOnlyWhereEmphasisIsOn)
{
    FakeForm form;
    form.boxes[ControlId::ReviewBox] = "{r";
    form.boxes[ControlId::TrackListBox] = "{t";
    form.boxes[ControlId::PersonnelBox] = "{p";
    ExportOptions options;
    options.emphasizeReview = false;
    options.emphasizePersonnel = false;
    EXPECT_EQ(Found(ComputeWarnings(CaptureRelease(form), options, CompleteSettings())),
              (std::vector<Expected>{{WarningCause::UnclosedBrace, ControlId::TrackListBox, 1}}));
}

// The link text goes inside [url=...]...[/url]; a Save reads it with the options.
TEST(PostWarningsTest, ABracketInTheLinkTextIsNamed)
{
    FakeForm form;
    ExportOptions options;
    // Only the options get the bracket, while the form's own link text stays clean. The warning
    // thus has to come from the options, although it names the form's field.
    options.linkText = "Get it]";
    EXPECT_EQ(Found(ComputeWarnings(CaptureRelease(form), options, CompleteSettings())),
              (std::vector<Expected>{{WarningCause::BracketInTag, ControlId::LinkTextEdit, 0}}));
}

TEST(PostWarningsTest, MissingSettingsFileHidesTheSectionWarnings)
{
    // The state lists an absent section as well. Only the missing file is to be reported, because
    // without the file no post can be made and a section warning would add nothing.
    const SettingsState missing{false, {{Site::CorvidHall, "XXBB", false}}};
    const std::vector<PostWarning> warnings =
        ComputeWarnings(CaptureRelease(FakeForm()), ExportOptions(), missing);
    // Stops the test here when the count is wrong; the lines below would otherwise index past the
    // end.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].cause, WarningCause::SettingsFileMissing);
    // The file belongs to no control of the form, so there is no field to name.
    EXPECT_EQ(warnings[0].field, std::nullopt);
    EXPECT_EQ(warnings[0].text, "Sleevescribe.ini: not found, so neither post can be made");
}

TEST(PostWarningsTest, EachMissingSectionNamesItsSite)
{
    // The warnings are expected in the order of these sections, each naming its section and its
    // site.
    const SettingsState settings{
        true, {{Site::CorvidHall, "XXBB", false}, {Site::LanternSquare, "UCOZ", false}}};
    const std::vector<PostWarning> warnings =
        ComputeWarnings(CaptureRelease(FakeForm()), ExportOptions(), settings);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].text, "Sleevescribe.ini: no section [XXBB], so the Corvid Hall post has "
                                "only its built-in labels and tags");
    EXPECT_EQ(warnings[1].text, "Sleevescribe.ini: no section [UCOZ], so the Lantern Square post "
                                "has only its built-in labels and tags");
}

TEST(PostWarningsTest, TextsNameTheFieldAsItsLabelDoes)
{
    FakeForm form;
    form.fields[ControlId::ArtistEdit] = "\u2603\u2603";
    form.fields[ControlId::CoverUrlEdit] = "cover.jpg";
    form.boxes[ControlId::TrackListBox] = "01 {One\n" + k200;
    form.boxes[ControlId::ArchiveUrlBox] = kTwelveUrls;
    const std::vector<PostWarning> warnings =
        ComputeWarnings(CaptureRelease(form), ExportOptions(), CompleteSettings());
    ASSERT_EQ(warnings.size(), 5u);
    // Cover URL comes before Artist although the test set Artist first: the order is that of the
    // form, not of the changes.
    EXPECT_EQ(warnings[0].text, "Cover URL: the URL does not start with http:// or https://");
    EXPECT_EQ(warnings[1].text,
              "Artist: 2 characters that Windows-1251 cannot hold are written as '?'");
    EXPECT_EQ(warnings[2].text,
              "Play List, line 1: a '{' with no '}' after it is written as typed, not as bold");
    EXPECT_EQ(warnings[3].text, "Play List, line 2: only its first 199 characters are kept");
    EXPECT_EQ(warnings[4].text, "Archive URL, line 11: this line and those up to line 12 are left "
                                "out: the post holds 10 lines from the first one with text");
}

// The form knows what the input limit cut from a paste; the warning says how much, in its place
// among the field's other warnings.
TEST(PostWarningsTest, PasteCutNamesTheFieldAndTheCharactersCut)
{
    FakeForm form;
    form.fields[ControlId::ArtistEdit] = "Art\u2603ist";
    // This assignment replaces the whole map, so the Cover URL entry has to be added after it. The
    // label has no text in the form, yet its cut is still to be reported.
    form.pasteCuts = {{ControlId::ArtistEdit, 51}, {ControlId::LabelEdit, 1}};
    form.fields[ControlId::CoverUrlEdit] = "cover.jpg";
    form.pasteCuts[ControlId::CoverUrlEdit] = 7;
    const std::vector<PostWarning> warnings =
        ComputeWarnings(CaptureRelease(form), ExportOptions(), CompleteSettings());
    // A paste cut has a fixed place among the causes of one field: after the characters that
    // Windows-1251 cannot hold, as in Artist, and before the check of the URL, as in Cover URL.
    EXPECT_EQ(Found(warnings), (std::vector<Expected>{
                                   {WarningCause::PasteCut, ControlId::CoverUrlEdit, 0},
                                   {WarningCause::NotHttpUrl, ControlId::CoverUrlEdit, 0},
                                   {WarningCause::NotWindows1251, ControlId::ArtistEdit, 0},
                                   {WarningCause::PasteCut, ControlId::ArtistEdit, 0},
                                   {WarningCause::PasteCut, ControlId::LabelEdit, 0},
                               }));
    // A count of 51 takes the plural and the label's count of 1 the singular, in the noun and in
    // the verb.
    EXPECT_EQ(warnings[3].text,
              "Artist: 51 characters of the pasted text are left out: the field holds 99");
    EXPECT_EQ(warnings[4].text,
              "Label: 1 character of the pasted text is left out: the field holds 99");
}

struct SettingsFileCase
{
    const char* name;
    std::optional<std::string> file; // nothing: no Sleevescribe.ini in the folder
    SettingsState expected;
};

void PrintTo(const SettingsFileCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsStateTest : public testing::TestWithParam<SettingsFileCase>
{};

// Writes the case's text, if it has one, into a fresh folder and compares the state read from
// there. A case with an empty text still creates a file, so it differs from a case without one:
// the file is found, but its sections are not.
TEST_P(SettingsStateTest, ReportsTheFileAndEachSiteSection)
{
    const SettingsFileCase& c = GetParam();
    const TempFolder folder;
    if (c.file) {
        folder.Write("Sleevescribe.ini", *c.file);
    }
    // The folder as the form keeps it, with its trailing separator.
    const SettingsState state = ReadSettingsState(folder.Path() / "");
    EXPECT_EQ(state.fileFound, c.expected.fileFound);
    // The loop below indexes both lists by the same number, so different sizes must end the test
    // first.
    ASSERT_EQ(state.sections.size(), c.expected.sections.size());
    for (std::size_t i = 0; i < state.sections.size(); ++i) {
        EXPECT_EQ(state.sections[i].site, c.expected.sections[i].site);
        EXPECT_EQ(state.sections[i].section, c.expected.sections[i].section);
        EXPECT_EQ(state.sections[i].present, c.expected.sections[i].present) << i;
    }
}

// Without a file no sections are listed at all; with a file both sites are listed, Corvid Hall
// first, whatever order the file has. Section names match in either case and are reported in the
// program's spelling, so [xxbb] comes back as XXBB. The Lantern Square case also ends its lines
// with LF alone, where others use CR LF.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStateTest,
    testing::Values(
        SettingsFileCase{"NoFile", std::nullopt, {false, {}}},
        SettingsFileCase{
            "EmptyFile",
            "",
            {true, {{Site::CorvidHall, "XXBB", false}, {Site::LanternSquare, "UCOZ", false}}}},
        SettingsFileCase{
            "BothSections",
            "[Personnel]\r\nA=http://a\r\n[XXBB]\r\nTitleBeg=[b]\r\n[UCOZ]\r\n",
            {true, {{Site::CorvidHall, "XXBB", true}, {Site::LanternSquare, "UCOZ", true}}}},
        SettingsFileCase{
            "OnlyLanternSquare",
            "[UCOZ]\nTitleBeg=x\n",
            {true, {{Site::CorvidHall, "XXBB", false}, {Site::LanternSquare, "UCOZ", true}}}},
        SettingsFileCase{
            "SectionNamesInOtherCase",
            "[xxbb]\r\n[Ucoz]\r\n",
            {true, {{Site::CorvidHall, "XXBB", true}, {Site::LanternSquare, "UCOZ", true}}}},
        SettingsFileCase{
            "BinaryBytes",
            std::string("\0\xff[XXBB\x01\r\n\x80", 9),
            {true, {{Site::CorvidHall, "XXBB", false}, {Site::LanternSquare, "UCOZ", false}}}}),
    CaseName());

} // namespace
