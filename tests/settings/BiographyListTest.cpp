/*
 * Checks the list of artist biographies and the loaders that fill it from the [Personnel] section
 * of the settings file. The list tests cover growth in steps of four, copies, appends of the
 * list's own records and edits in place. The loader tests write a settings file to a temporary
 * folder and load it either raw, with names as stored, or for display, with underscores turned
 * into spaces and the names passed to a recording view. Both ways, a name repeated in another
 * letter case takes the first one's URL, and a missing file leaves the list untouched.
 */
#include "settings/BiographyList.h"

#include "settings/BiographyLoaders.h"
#include "support/CaseName.h"
#include "support/RecordedMessages.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;
using namespace std::string_literals;

// For readable failures; found through the record's own namespace.
void PrintTo(const BiographyRef& ref, std::ostream* out)
{
    *out << testing::PrintToString(ref.name) << " = " << testing::PrintToString(ref.url);
}

namespace {

// Copies the records into strings of their own, so the result can still be compared after the list
// has changed.
std::vector<BiographyRef> Records(const CBiographyList& list)
{
    std::vector<BiographyRef> records;
    for (std::size_t i = 0; i < list.count(); ++i) {
        records.emplace_back(list[i]);
    }
    return records;
}

// Writes names and URLs as they are, with no quoting, so a name must not hold '=' or a line end,
// and a URL in quotes would lose them when read.
std::string PersonnelSection(const std::vector<BiographyRef>& refs)
{
    std::string ini = "[Personnel]\r\n";
    for (const BiographyRef& ref : refs) {
        ini += ref.name + "=" + ref.url + "\r\n";
    }
    return ini;
}

// The names hold an underscore, so a raw load gives them back unchanged and a display load turns
// "Artist_5" into "Artist 5".
std::vector<BiographyRef> Numbered(std::size_t count)
{
    std::vector<BiographyRef> refs;
    for (std::size_t i = 0; i < count; ++i) {
        refs.push_back({"Artist_" + std::to_string(i), "http://example.org/" + std::to_string(i)});
    }
    return refs;
}

// Records what the biography list box would be told.
class RecordedView final : public BiographyListView
{
public:
    void Clear() override
    {
        ++clears;
        items.clear();
    }
    void AddItem(std::string_view name) override { items.emplace_back(name); }

    // Counts the calls, which the items alone cannot tell: a view cleared twice looks the same as
    // one cleared once.
    int clears = 0;
    std::vector<std::string> items;
};

TEST(BiographyListTest, GrowsByFourAndNeverShrinks)
{
    CBiographyList list;
    EXPECT_EQ(list.count(), 0U);
    EXPECT_EQ(list.capacity(), 4U);
    // The capacity starts at 4 and goes up to the next multiple of four when the count passes it:
    // the 5th record makes it 8 and the 101st makes it 104.
    const std::vector<std::pair<std::size_t, std::size_t>> countToCapacity{
        {1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 12}, {12, 12}, {13, 16}, {101, 104}};
    const std::vector<BiographyRef> refs = Numbered(101);
    std::size_t appended = 0;
    for (const auto& [count, capacity] : countToCapacity) {
        // The rows share one list and go on from the count of the row before, so their counts must
        // rise.
        while (appended < count) {
            list.Append(refs[appended++]);
        }
        EXPECT_EQ(list.count(), count);
        EXPECT_EQ(list.capacity(), capacity);
    }
    EXPECT_EQ(Records(list), refs);
    list.Reset();
    EXPECT_EQ(list.count(), 0U);
    EXPECT_EQ(list.capacity(), 104U);
    list.Append(BiographyRef{"Solo", "U"});
    EXPECT_EQ(Records(list), (std::vector<BiographyRef>{{"Solo", "U"}}));
}

TEST(BiographyListTest, ReservesTheCapacityAppendingWouldReach)
{
    CBiographyList list;
    // A request is rounded up to a multiple of four, and one below the present capacity changes
    // nothing: after 12, reserving 2 leaves 12.
    const std::vector<std::pair<std::size_t, std::size_t>> reservedToCapacity{
        {0, 4}, {3, 4}, {5, 8}, {12, 12}, {2, 12}, {13, 16}};
    for (const auto& [reserved, capacity] : reservedToCapacity) {
        list.Reserve(reserved);
        EXPECT_EQ(list.capacity(), capacity) << reserved << " reserved";
    }
    const std::vector<BiographyRef> refs = Numbered(16);
    for (const BiographyRef& ref : refs) {
        list.Append(ref);
    }
    // All 16 records fit in what was reserved, so appending them did not have to grow the list.
    EXPECT_EQ(list.capacity(), 16U);
    EXPECT_EQ(Records(list), refs);
}

TEST(BiographyListTest, GivesBackEachRecordAsAppended)
{
    // The s suffix keeps the zero bytes, at which a plain literal would end. Empty names and URLs
    // stand next to very long ones, so a wrong length or offset in one record would spoil its
    // neighbours.
    const std::vector<BiographyRef> refs{
        {"", ""},
        {std::string(5000, 'n'), std::string(300, 'u')},
        {"Nul\0in the name"s, "\0"s},
        {"", "U only"},
        {"Name only", ""},
        {"\xCE\xF0\xEA\xE5\xF1\xF2\xF0 \xD0\xE0\xE4\xE8\xEE", "http://example.org/"}};
    CBiographyList list;
    for (const BiographyRef& ref : refs) {
        list.Append(ref);
    }
    EXPECT_EQ(Records(list), refs);
    // The 15 characters include the zero byte.
    EXPECT_EQ(list[2].name.size(), 15U);
    // The index one past the last record must throw instead of reading beyond the list.
    EXPECT_THROW(static_cast<void>(list[refs.size()]), std::out_of_range);
}

TEST(BiographyListTest, AppendsItsOwnRecordsWhileItGrows)
{
    CBiographyList list;
    list.Append(BiographyRef{"First", "U1"});
    std::vector<BiographyRef> expected{{"First", "U1"}};
    // Each record appended is the list's own, and every few of them move the whole block.
    for (std::size_t i = 1; i < 200; ++i) {
        // The argument refers to the list's own storage. If growing released the old block before
        // the record had been copied, the new record would be read from freed memory.
        list.Append(list[i - 1]);
        expected.push_back(expected[i - 1]);
        list.Append(BiographyRef{"Artist " + std::to_string(i), std::string(i, 'u')});
        expected.push_back({"Artist " + std::to_string(i), std::string(i, 'u')});
        list.Append(list[list.count() - 1]);
        expected.push_back(expected.back());
    }
    EXPECT_EQ(Records(list), expected);
}

TEST(BiographyListTest, ResetKeepsTheCapacityAndForgetsTheRecords)
{
    CBiographyList list;
    for (const BiographyRef& ref : Numbered(9)) {
        list.Append(ref);
    }
    list.Reset();
    EXPECT_EQ(list.count(), 0U);
    // Nine records had raised the capacity to 12, and Reset gives none of it back.
    EXPECT_EQ(list.capacity(), 12U);
    // The storage is still there after Reset, so the bounds check has to go by the count and not
    // by the capacity.
    EXPECT_THROW(static_cast<void>(list[0]), std::out_of_range);
    const std::vector<BiographyRef> refs{{"Short", "U"}, {std::string(100, 'x'), "V"}};
    for (const BiographyRef& ref : refs) {
        list.Append(ref);
    }
    EXPECT_EQ(Records(list), refs);
    EXPECT_EQ(list.capacity(), 12U);
    const std::vector<BiographyRef> more = Numbered(13);
    for (const BiographyRef& ref : more) {
        list.Append(ref);
    }
    EXPECT_EQ(list.count(), 15U);
    // Two records and 13 more make 15, which passes 12 and grows the list once, to 16.
    EXPECT_EQ(list.capacity(), 16U);
    EXPECT_EQ(BiographyRef(list[14]), more.back());
    EXPECT_EQ(list[1], refs[1]);
}

TEST(BiographyListTest, CopiesHoldTheirOwnBytes)
{
    const std::vector<BiographyRef> refs = Numbered(6);
    CBiographyList list;
    for (const BiographyRef& ref : refs) {
        list.Append(ref);
    }
    CBiographyList copy = list;
    // Reset and the new record write over the original's storage; a copy that shared those bytes
    // would now show "Other".
    list.Reset();
    list.Append(BiographyRef{"Other", "V"});
    EXPECT_EQ(Records(copy), refs);
    EXPECT_EQ(copy.capacity(), 8U);

    CBiographyList moved = std::move(copy);
    EXPECT_EQ(Records(moved), refs);
    // Assigns over a list that already holds a record, which must be gone afterwards.
    list = moved;
    EXPECT_EQ(Records(list), refs);
}

// The URLs the list owns stand between the names: an edit of the names must reach every name,
// empty ones and those after an empty URL included, and no byte of a URL.
TEST(BiographyListTest, EditsEveryNameAndNoUrl)
{
    const std::vector<BiographyRef> refs{{"ann", "http://a/"}, {"", "u"}, {"bob", ""}, {"cy", ""},
                                         {"dee", "http://d"},  {"", ""},  {"eve", "e"}};
    CBiographyList list;
    for (const BiographyRef& ref : refs) {
        list.Append(ref);
    }
    std::vector<BiographyRef> expected = refs;
    for (BiographyRef& ref : expected) {
        // Of the URLs only the last one, "e", holds the letter being replaced, so an edit that
        // strayed into the URLs would show there.
        std::replace(ref.name.begin(), ref.name.end(), 'e', 'E');
    }
    // The callback gets a span, so it can change characters but not the length of a name.
    // Replacing one character by another fits that.
    list.EditNames(
        [](std::span<char> names) { std::replace(names.begin(), names.end(), 'e', 'E'); });
    EXPECT_EQ(Records(list), expected);
}

TEST(BiographyListTest, ARecordTakesTheUrlOfAnother)
{
    CBiographyList list;
    list.Append(BiographyRef{"Ann", "U1"});
    list.Append(BiographyRef{"ANN", "U2"});
    list.Append(BiographyRef{"Bob", ""});
    // The order matters: record 1 takes U1 from record 0 first, and record 0 then takes the empty
    // URL of record 2. Record 1 must keep U1, so what it took is not a link to record 0 that
    // follows later changes.
    list.UseUrlOf(1, 0);
    list.UseUrlOf(0, 2);
    EXPECT_EQ(Records(list), (std::vector<BiographyRef>{{"Ann", ""}, {"ANN", "U1"}, {"Bob", ""}}));
    const CBiographyList copy = list;
    EXPECT_EQ(Records(copy), Records(list));
}

// A settings file of its own in its own folder, with the folder as the program directory.
class BiographyLoaderTest : public testing::Test
{
protected:
    // Each call writes over the file of the call before, so one test can load several contents
    // into the same list.
    void Use(std::string_view bytes)
    {
        WriteBytes(folder_.Path() / "Sleevescribe.ini", bytes);
        settings_.SetPath(folder_.Path() / "Sleevescribe.ini");
    }
    // Joining the path with "" adds the separator at its end. The reload finds the settings file
    // in that folder by itself and does not use settings_.
    bool Reload() { return ReloadBiographyList(list_, folder_.Path() / "", view_, messages_); }

    TempFolder folder_;
    CSettingsFile settings_;
    // Loads within a test go into this one list, so records left over from an earlier load would
    // show.
    CBiographyList list_;
    RecordedView view_;
    RecordedMessages messages_;
};

TEST_F(BiographyLoaderTest, RawLoaderKeepsTheNamesAsStored)
{
    Use(ReadTestData("settings/Sleevescribe.ini"));
    // Starts in another section, so that the check at the end proves the loader switched to
    // [Personnel] itself.
    settings_.SetSection("UCOZ");
    ASSERT_TRUE(LoadBiographyRefs(settings_, list_));
    EXPECT_EQ(Records(list_),
              (std::vector<BiographyRef>{{"Ann_Smith", "http://example.org/bio/ann-smith"},
                                         {"Miles_Davis", "http://example.org/bio/miles-davis"},
                                         {"\xCE\xF0\xEA\xE5\xF1\xF2\xF0_\xD0\xE0\xE4\xE8\xEE",
                                          "http://example.org/bio/radio-orchestra"},
                                         {"Empty_Link", ""}}));
    EXPECT_EQ(settings_.section, "Personnel");
}

TEST_F(BiographyLoaderTest, DisplayLoaderTurnsUnderscoresIntoSpacesAndFillsTheView)
{
    Use(ReadTestData("settings/Sleevescribe.ini"));
    ASSERT_TRUE(Reload());
    EXPECT_EQ(Records(list_),
              (std::vector<BiographyRef>{{"Ann Smith", "http://example.org/bio/ann-smith"},
                                         {"Miles Davis", "http://example.org/bio/miles-davis"},
                                         {"\xCE\xF0\xEA\xE5\xF1\xF2\xF0 \xD0\xE0\xE4\xE8\xEE",
                                          "http://example.org/bio/radio-orchestra"},
                                         {"Empty Link", ""}}));
    EXPECT_EQ(view_.clears, 1);
    EXPECT_EQ(view_.items, (std::vector<std::string>{
                               "Ann Smith", "Miles Davis",
                               "\xCE\xF0\xEA\xE5\xF1\xF2\xF0 \xD0\xE0\xE4\xE8\xEE", "Empty Link"}));
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(BiographyLoaderTest, APreloadReadsWhatAReloadWouldAndStandsInOnlyForItsOwnFile)
{
    Use(ReadTestData("settings/Sleevescribe.ini"));
    ASSERT_TRUE(Reload());
    const std::vector<BiographyRef> reloaded = Records(list_);

    std::optional<PreloadedReferences> preloaded = PreloadBiographyList(folder_.Path() / "");
    ASSERT_TRUE(preloaded);
    EXPECT_EQ(Records(preloaded->list), reloaded);

    // Taken as it is for its own file, even after the file changed; another file is read.
    Use(PersonnelSection({{"Changed_Since", "http://example.org/changed"}}));
    // The settings file now holds only Changed_Since. A preload that names this file is taken
    // without reading it again, so the old records appear; one that names Other.ini, which is
    // never created, is passed over and the folder's file is read.
    for (const auto& [what, file, expected] :
         {std::tuple{"its own file", preloaded->settingsFile, reloaded},
          std::tuple{"another file", folder_.Path() / "Other.ini",
                     std::vector<BiographyRef>{{"Changed Since", "http://example.org/changed"}}}}) {
        SCOPED_TRACE(what);
        PreloadedReferences stand{file, {}};
        // Copied and not moved, because both rounds and the last part of the test need the
        // preloaded list.
        stand.list = preloaded->list;
        ASSERT_TRUE(
            ReloadBiographyList(list_, folder_.Path() / "", view_, messages_, std::move(stand)));
        EXPECT_EQ(Records(list_), expected);
        EXPECT_EQ(view_.items.size(), expected.size());
    }

    // No file: nothing preloaded, and a reload with a preload still shows its message and keeps
    // the list.
    fs::remove(settings_.path);
    EXPECT_FALSE(PreloadBiographyList(folder_.Path() / ""));
    const std::vector<BiographyRef> kept = Records(list_);
    // The preload names the right file and holds records, but the file is gone, and that decides:
    // the reload fails, clears the view and leaves the list alone.
    EXPECT_FALSE(
        ReloadBiographyList(list_, folder_.Path() / "", view_, messages_, std::move(preloaded)));
    EXPECT_EQ(Records(list_), kept);
    EXPECT_TRUE(view_.items.empty());
    EXPECT_EQ(messages_.shown.size(), 1U);
}

TEST_F(BiographyLoaderTest, LoadsEveryReferenceHoweverMany)
{
    // 3000 names need far more than the 8 KiB a key list once had.
    const std::vector<BiographyRef> refs = Numbered(3000);
    Use(PersonnelSection(refs));
    ASSERT_TRUE(LoadBiographyRefs(settings_, list_));
    EXPECT_EQ(Records(list_), refs);
    ASSERT_TRUE(Reload());
    ASSERT_EQ(list_.count(), refs.size());
    EXPECT_EQ(list_[2999].name, "Artist 2999");
    EXPECT_EQ(view_.items.size(), refs.size());
}

TEST_F(BiographyLoaderTest, LoadsUrlsWholeUpTo255Characters)
{
    // The prefix has 19 characters, so the three URLs have 255, 150 and 300.
    const std::string url255 = "http://example.org/" + std::string(236, 'a');
    const std::string url150 = "http://example.org/" + std::string(131, 'b');
    const std::string url300 = "http://example.org/" + std::string(281, 'c');
    Use(PersonnelSection({{"Long", url255}, {"Over", url300}}));
    settings_.SetSection("Personnel");
    // Adds a key to a file that already exists, so the load also covers what the settings class
    // writes itself. The new key comes last in the section and so last in the list.
    ASSERT_TRUE(settings_.WriteKey("Added", url150));
    ASSERT_TRUE(LoadBiographyRefs(settings_, list_));
    EXPECT_EQ(Records(list_),
              (std::vector<BiographyRef>{
                  {"Long", url255}, {"Over", url300.substr(0, 255)}, {"Added", url150}}));
    ASSERT_TRUE(Reload());
    EXPECT_EQ(list_[0].url, url255);
}

TEST_F(BiographyLoaderTest, ALoadedListGivesItsRecordsOnToCopiesAndToItself)
{
    const std::vector<BiographyRef> refs = Numbered(9);
    Use(PersonnelSection(refs));
    ASSERT_TRUE(LoadBiographyRefs(settings_, list_));
    const CBiographyList copy = list_;
    // Appends a record that came from the file, then one that did not, so the list holds both
    // kinds together.
    list_.Append(list_[3]);
    list_.Append(BiographyRef{"Typed", "U"});
    std::vector<BiographyRef> grown = refs;
    grown.push_back(refs[3]);
    grown.push_back({"Typed", "U"});
    EXPECT_EQ(Records(list_), grown);

    Use(PersonnelSection({{"Other", "V"}}));
    // The second load replaces what the first one read. The copy must not depend on it and still
    // gives all nine records.
    ASSERT_TRUE(LoadBiographyRefs(settings_, list_));
    EXPECT_EQ(Records(list_), (std::vector<BiographyRef>{{"Other", "V"}}));
    EXPECT_EQ(Records(copy), refs);
    EXPECT_EQ(copy.capacity(), 12U);
}

TEST_F(BiographyLoaderTest, CapacityFollowsTheLoads)
{
    // The last load has only two records but keeps the capacity of 12 from the one before.
    const std::vector<std::pair<std::size_t, std::size_t>> loads{{5, 8}, {9, 12}, {2, 12}};
    for (const auto& [count, capacity] : loads) {
        Use(PersonnelSection(Numbered(count)));
        ASSERT_TRUE(LoadBiographyRefs(settings_, list_));
        EXPECT_EQ(list_.count(), count);
        EXPECT_EQ(list_.capacity(), capacity);
    }
}

TEST_F(BiographyLoaderTest, RepeatedKeysEachLoadWithTheFirstUrl)
{
    // ANN matches Ann when its URL is looked up, so U3 is never used, yet the record stays in the
    // list under its own spelling.
    Use("[Personnel]\r\nAnn=U1\r\nBob=U2\r\nANN=U3\r\n");
    ASSERT_TRUE(LoadBiographyRefs(settings_, list_));
    EXPECT_EQ(Records(list_),
              (std::vector<BiographyRef>{{"Ann", "U1"}, {"Bob", "U2"}, {"ANN", "U1"}}));
}

TEST_F(BiographyLoaderTest, ANameLongerThan99CharactersLoadsWhole)
{
    const std::string name(120, 'n');
    Use(PersonnelSection({{name, "U"}}));
    ASSERT_TRUE(LoadBiographyRefs(settings_, list_));
    EXPECT_EQ(Records(list_), (std::vector<BiographyRef>{{name, "U"}}));
}

TEST_F(BiographyLoaderTest, NoReferencesGiveAnEmptyList)
{
    // A section that is absent, one with only a comment, and an empty file all load successfully
    // with no records. This differs from a missing file, which is a failure and keeps the list.
    for (const std::string_view ini :
         {"[XXBB]\r\nTitleBeg=x\r\n", "[Personnel]\r\n; none\r\n[UCOZ]\r\nAnn=U\r\n", ""}) {
        SCOPED_TRACE(ini);
        // A record from before must go even if there is nothing to put in its place.
        list_.Append(BiographyRef{"Stale", "U"});
        Use(ini);
        settings_.SetSection("XXBB");
        ASSERT_TRUE(LoadBiographyRefs(settings_, list_));
        EXPECT_EQ(list_.count(), 0U);
        EXPECT_EQ(settings_.section, "Personnel");
        list_.Append(BiographyRef{"Stale", "U"});
        ASSERT_TRUE(Reload());
        EXPECT_EQ(list_.count(), 0U);
        EXPECT_TRUE(view_.items.empty());
    }
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(BiographyLoaderTest, AMissingFileLeavesTheListAsItWas)
{
    list_.Append(BiographyRef{"Kept", "U"});
    CSettingsFile unlocated;
    unlocated.SetPath(folder_.Path() / "Sleevescribe.ini");
    unlocated.SetSection("XXBB");
    EXPECT_FALSE(LoadBiographyRefs(unlocated, list_));
    // The failed load left the section as it was, so the switch to [Personnel] happens only when
    // there is a file to read.
    EXPECT_EQ(unlocated.section, "XXBB");
    EXPECT_EQ(Records(list_), (std::vector<BiographyRef>{{"Kept", "U"}}));

    // The view is emptied even though the reload fails, while the list keeps its record, so after
    // a failure the two no longer show the same.
    view_.AddItem("Shown before");
    EXPECT_FALSE(Reload());
    EXPECT_EQ(view_.clears, 1);
    EXPECT_TRUE(view_.items.empty());
    EXPECT_EQ(messages_.shown, std::vector<std::string>{"The File Sleevescribe.ini not found!"});
    EXPECT_EQ(Records(list_), (std::vector<BiographyRef>{{"Kept", "U"}}));
    // Neither loader created the settings file it was looking for.
    EXPECT_TRUE(folder_.Names().empty());
}

struct LoadCase
{
    std::string name;
    std::string ini;
    // In file order; the display loader is checked against the same records after their
    // underscores have been replaced.
    std::vector<BiographyRef> stored; // names as stored, URLs as loaded

    // A failed row is then shown by its name and not by the bytes of a whole file. The test
    // library finds this friend through the type of its argument.
    friend void PrintTo(const LoadCase& row, std::ostream* out) { *out << row.name; }
};

// The suffix tells the two spellings apart: number 7 gives Name_of_Artist_7=U7a, or
// NAME_OF_ARTIST_7=U7b with capitals.
std::string Repeated(std::size_t count, bool capitals)
{
    std::string ini = "[Personnel]\r\n";
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name =
            (capitals ? "NAME_OF_ARTIST_" : "Name_of_Artist_") + std::to_string(i);
        ini += name + "=U" + std::to_string(i) + (capitals ? "b" : "a") + "\r\n";
    }
    return ini;
}

// Both halves expect the URL ending in "a", since the names in capitals come second in the file
// and take the URL of the first spelling.
std::vector<BiographyRef> RepeatedRecords(std::size_t count)
{
    std::vector<BiographyRef> refs;
    for (const bool capitals : {false, true}) {
        for (std::size_t i = 0; i < count; ++i) {
            refs.push_back({(capitals ? "NAME_OF_ARTIST_" : "Name_of_Artist_") + std::to_string(i),
                            "U" + std::to_string(i) + "a"});
        }
    }
    return refs;
}

class BiographyLoadCaseTest : public BiographyLoaderTest,
                              public testing::WithParamInterface<LoadCase>
{};

// Both loaders against the literal records, and against the section as the accessor reads it key
// by key, which is how the lists were filled before they were filled from the file's bytes.
TEST_P(BiographyLoadCaseTest, LoadsWhatTheSectionReads)
{
    const LoadCase& row = GetParam();
    Use(row.ini);
    std::vector<BiographyRef> read;
    for (IniEntry& entry : settings_.ReadSection("Personnel", BiographyRef::kMaxUrl)) {
        read.push_back({std::move(entry.key), std::move(entry.value)});
    }
    // The literal records are checked against the accessor first, so a failure here points to the
    // row or the accessor, and one further down to a loader.
    EXPECT_EQ(read, row.stored);

    ASSERT_TRUE(LoadBiographyRefs(settings_, list_));
    EXPECT_EQ(Records(list_), row.stored);

    std::vector<BiographyRef> displayed = row.stored;
    std::vector<std::string> shown;
    for (BiographyRef& ref : displayed) {
        // The expected names go through the function the separate tests below check, and the list
        // and the view must both agree with them.
        UnderscoresToSpaces(ref.name);
        shown.push_back(ref.name);
    }
    ASSERT_TRUE(Reload());
    EXPECT_EQ(Records(list_), displayed);
    EXPECT_EQ(view_.items, shown);
    // Rounds the count up to a multiple of four, with 4 as the least: 5 records give (5 + 3) / 4 *
    // 4 = 8, and none give 4.
    EXPECT_EQ(list_.capacity(), std::max<std::size_t>(4, (row.stored.size() + 3) / 4 * 4));
}

// Characters such as '@' and '`' or '[' and '{' differ in the same bit as a capital and its small
// letter, but they are not letters and must not match. In the last row substr(13) drops the second
// "[Personnel]\r\n", which has 11 + 2 characters. With it the names in capitals would stand in a
// second section of that name, and only the first one is read.
INSTANTIATE_TEST_SUITE_P(
    TrickyFiles, BiographyLoadCaseTest,
    testing::Values(
        LoadCase{"RepeatedNamesInAnyCaseTakeTheFirstUrl",
                 "[Personnel]\r\nAnn_Smith=U1\r\nANN_SMITH=U2\r\nBob=U3\r\nann_smith=U4\r\n",
                 {{"Ann_Smith", "U1"}, {"ANN_SMITH", "U1"}, {"Bob", "U3"}, {"ann_smith", "U1"}}},
        LoadCase{"NamesThatDisplayAlikeKeepTheirOwnUrls",
                 "[Personnel]\r\nAnn_Smith=U1\r\nAnn Smith=U2\r\n",
                 {{"Ann_Smith", "U1"}, {"Ann Smith", "U2"}}},
        LoadCase{"LongNamesMatchInEveryByte",
                 "[Personnel]\r\nAbcdefgh_ijklmnop_Q=U1\r\nABCDEFGH_IJKLMNOP_q=U2\r\n"
                 "Abcdefgh_ijklmnop_R=U3\r\nAbcdefgh=U4\r\naBCDEFGH=U5\r\nAbcdefg=U6\r\n",
                 {{"Abcdefgh_ijklmnop_Q", "U1"},
                  {"ABCDEFGH_IJKLMNOP_q", "U1"},
                  {"Abcdefgh_ijklmnop_R", "U3"},
                  {"Abcdefgh", "U4"},
                  {"aBCDEFGH", "U4"},
                  {"Abcdefg", "U6"}}},
        LoadCase{"OnlyLatinLettersMatchInEitherCase",
                 "[Personnel]\r\n\xC0nna=U1\r\n\xE0nna=U2\r\nx@=U3\r\nx`=U4\r\nx[=U5\r\nx{=U6\r\n"
                 "x^=U7\r\nx~=U8\r\n",
                 {{"\xC0nna", "U1"},
                  {"\xE0nna", "U2"},
                  {"x@", "U3"},
                  {"x`", "U4"},
                  {"x[", "U5"},
                  {"x{", "U6"},
                  {"x^", "U7"},
                  {"x~", "U8"}}},
        LoadCase{
            "QuotesAndBlanks",
            "[Personnel]\r\n  Ann_Smith \t=  \"U 1\"  \r\nBob='U2'\r\nCy=\"U3'\r\nDee=\"\"\r\n"
            "Eve=\"\r\n",
            {{"Ann_Smith", "U 1"}, {"Bob", "U2"}, {"Cy", "\"U3'"}, {"Dee", ""}, {"Eve", "\""}}},
        LoadCase{"NulBytes",
                 "[Personnel]\r\nNul\0_Name=U\0RL\r\nNUL\0_NAME=X\r\n"s,
                 {{"Nul\0_Name"s, "U\0RL"s}, {"NUL\0_NAME"s, "U\0RL"s}}},
        LoadCase{"EveryLineEnd",
                 "[Personnel]\rA_1=U1\nB_2=U2\r\nC_3=U3",
                 {{"A_1", "U1"}, {"B_2", "U2"}, {"C_3", "U3"}}},
        LoadCase{"OnlyTheFirstSectionOfTheName",
                 "Ann=U0\r\n[personnel]\r\nAnn=U1\r\n[UCOZ]\r\nBob=U9\r\n[Personnel]\r\nBob=U2\r\n",
                 {{"Ann", "U1"}}},
        LoadCase{"CommentsAndLinesWithoutAName",
                 "[Personnel]\r\n; Ann=U0\r\n=U\r\n  =U\r\njunk\r\n\r\nAnn=U1=still\r\n#Bob=U2\r\n",
                 {{"Ann", "U1=still"}, {"#Bob", "U2"}}},
        LoadCase{"UrlsCutAt255",
                 "[Personnel]\r\nLong=" + std::string(300, 'u') +
                     "\r\nlong=x\r\nShort=" + std::string(255, 's') + "\r\n",
                 {{"Long", std::string(255, 'u')},
                  {"long", std::string(255, 'u')},
                  {"Short", std::string(255, 's')}}},
        LoadCase{"ByteOrderMark", "\xEF\xBB\xBF[Personnel]\r\nAnn=U1\r\n", {{"Ann", "U1"}}},
        LoadCase{"SectionLineWithoutItsBracket", "[Personnel\r\nAnn=U1", {{"Ann", "U1"}}},
        LoadCase{"NoSection", "[XXBB]\r\nAnn=U1\r\n", {}}, LoadCase{"EmptyFile", "", {}},
        LoadCase{"ThousandsOfNamesRepeated",
                 Repeated(3000, false) + Repeated(3000, true).substr(13), RepeatedRecords(3000)}),
    CaseName());

TEST(UnderscoresToSpacesTest, ReplacesEveryUnderscore)
{
    // Covers an underscore at the start, at the end, doubled, and next to a byte above 0x7F.
    std::string text = "_Ann__Smith_\xC0_";
    UnderscoresToSpaces(text);
    EXPECT_EQ(text, " Ann  Smith \xC0 ");
}

TEST(UnderscoresToSpacesTest, TurnsExactlyTheUnderscoresAtEveryPlaceAndLength)
{
    // Bytes one bit away from '_' and its neighbours, which a turn of many bytes at once must
    // leave alone.
    const std::string others = "^`\xDF\x1F\x7F\x5E\x0F\x00 ?oO"s;
    for (std::size_t length = 0; length <= 24; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            std::string text;
            for (std::size_t i = 0; i < length; ++i) {
                // Puts one underscore at the given place and another counted from the end: with 10
                // bytes and at = 4 they stand at 4 and 7. As at is below length, the subtraction
                // cannot go below zero, and the two places may coincide.
                text.push_back(i == at || i == length - 1 - at / 2 ? '_'
                                                                   : others[i % others.size()]);
            }
            std::string expected = text;
            // The expected text comes from replacing one character at a time, so it does not
            // depend on how the function splits its work.
            std::replace(expected.begin(), expected.end(), '_', ' ');
            UnderscoresToSpaces(text);
            EXPECT_EQ(text, expected) << length << " bytes, '_' at " << at;
        }
    }
}

} // namespace
