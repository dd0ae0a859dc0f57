#include "settings/BiographyList.h"

#include "settings/BiographyLoaders.h"
#include "support/CaseName.h"
#include "support/RecordedMessages.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::vector<BiographyRef> Records(const CBiographyList& list)
{
    std::vector<BiographyRef> records;
    for (std::size_t i = 0; i < list.count(); ++i) {
        records.push_back(list[i]);
    }
    return records;
}

std::string PersonnelSection(const std::vector<BiographyRef>& refs)
{
    std::string ini = "[Personnel]\r\n";
    for (const BiographyRef& ref : refs) {
        ini += ref.name + "=" + ref.url + "\r\n";
    }
    return ini;
}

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

    int clears = 0;
    std::vector<std::string> items;
};

TEST(BiographyListTest, GrowsByFourAndNeverShrinks)
{
    CBiographyList list;
    EXPECT_EQ(list.count(), 0U);
    EXPECT_EQ(list.capacity(), 4U);
    const std::vector<std::pair<std::size_t, std::size_t>> countToCapacity{
        {1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 12}, {12, 12}, {13, 16}, {101, 104}};
    const std::vector<BiographyRef> refs = Numbered(101);
    std::size_t appended = 0;
    for (const auto& [count, capacity] : countToCapacity) {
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
    EXPECT_EQ(list.capacity(), 16U);
    EXPECT_EQ(Records(list), refs);
}

// A settings file of its own in its own folder, with the folder as the program directory.
class BiographyLoaderTest : public testing::Test
{
protected:
    void Use(std::string_view bytes)
    {
        WriteBytes(folder_.Path() / "Sleevescribe.ini", bytes);
        settings_.SetPath(folder_.Path() / "Sleevescribe.ini");
    }
    bool Reload() { return ReloadBiographyList(list_, folder_.Path() / "", view_, messages_); }

    TempFolder folder_;
    CSettingsFile settings_;
    CBiographyList list_;
    RecordedView view_;
    RecordedMessages messages_;
};

TEST_F(BiographyLoaderTest, RawLoaderKeepsTheNamesAsStored)
{
    Use(ReadTestData("settings/Sleevescribe.ini"));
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
    const std::string url255 = "http://example.org/" + std::string(236, 'a');
    const std::string url150 = "http://example.org/" + std::string(131, 'b');
    const std::string url300 = "http://example.org/" + std::string(281, 'c');
    Use(PersonnelSection({{"Long", url255}, {"Over", url300}}));
    settings_.SetSection("Personnel");
    ASSERT_TRUE(settings_.WriteKey("Added", url150));
    ASSERT_TRUE(LoadBiographyRefs(settings_, list_));
    EXPECT_EQ(Records(list_),
              (std::vector<BiographyRef>{
                  {"Long", url255}, {"Over", url300.substr(0, 255)}, {"Added", url150}}));
    ASSERT_TRUE(Reload());
    EXPECT_EQ(list_[0].url, url255);
}

TEST_F(BiographyLoaderTest, CapacityFollowsTheLoads)
{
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
    for (const std::string_view ini :
         {"[XXBB]\r\nTitleBeg=x\r\n", "[Personnel]\r\n; none\r\n[UCOZ]\r\nAnn=U\r\n", ""}) {
        SCOPED_TRACE(ini);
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
    EXPECT_EQ(unlocated.section, "XXBB");
    EXPECT_EQ(Records(list_), (std::vector<BiographyRef>{{"Kept", "U"}}));

    view_.AddItem("Shown before");
    EXPECT_FALSE(Reload());
    EXPECT_EQ(view_.clears, 1);
    EXPECT_TRUE(view_.items.empty());
    EXPECT_EQ(messages_.shown, std::vector<std::string>{"The File Sleevescribe.ini not found!"});
    EXPECT_EQ(Records(list_), (std::vector<BiographyRef>{{"Kept", "U"}}));
    EXPECT_TRUE(folder_.Names().empty());
}

TEST(UnderscoresToSpacesTest, ReplacesEveryUnderscore)
{
    std::string text = "_Ann__Smith_\xC0_";
    UnderscoresToSpaces(text);
    EXPECT_EQ(text, " Ann  Smith \xC0 ");
}

} // namespace
