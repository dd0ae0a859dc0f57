#include "ChildProcess.h"
#include "FaultData.h"
#include "post/ExportCommand.h"
#include "settings/BiographyList.h"
#include "settings/BiographyLoaders.h"
#include "support/CaseName.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

// The settings file changes under the program between two Saves, the way another program, a
// bad disk or a careless hand changes it. Each Save writes the post those settings make, or says
// why it cannot; none crashes, and a Save that cannot leaves the post of the one before.

namespace fs = std::filesystem;

namespace {

// Answers a Save the way a user would: this file, these options; notes what it is shown.
class RecordingHost final : public ExportHost
{
public:
    explicit RecordingHost(fs::path savePath) : savePath_(std::move(savePath)) {}

    std::optional<fs::path> AskSavePath() override { return savePath_; }
    void ShowMessage(std::string_view text) override { shown += std::string(text) + "\n"; }
    void MoveFocus(ControlId /*control*/) override {}
    ExportOptions ReadExportOptions() override { return {}; }

    std::string shown;

private:
    fs::path savePath_;
};

ReleaseRecord Release()
{
    ReleaseRecord record;
    record.albumTitle.Assign("Title");
    record.coverUrl.Assign("http://example.org/cover.jpg");
    record.artist.Assign("Ann Smith");
    record.albumName.Assign("Name");
    record.recDate.Assign("1961");
    record.format.Assign("FLAC");
    record.archiveSize.Assign("300 MB");
    record.from.Assign("CD");
    record.review[0].Assign("A {fine} record.");
    record.trackList[0].Assign("01 One");
    record.personnel[0].Assign("Ann Smith - {piano}");
    record.archiveUrls[0].Assign("http://example.org/a.rar");
    return record;
}

// Bytes no editor wrote: every byte value, NUL and lone CRs among them, but no '[' that could
// open a section.
std::string BinaryBytes(std::size_t size)
{
    std::mt19937 random(8);
    std::uniform_int_distribution<int> bytes(0, 255);
    std::string binary(size, '\0');
    for (char& byte : binary) {
        const int value = bytes(random);
        byte = static_cast<char>(value == '[' ? 0 : value);
    }
    return binary;
}

// About 100 MB of lines no key of a template set has.
std::string HundredMegabytesOfLines()
{
    const std::string line = "Padding=" + std::string(90, 'p') + "\r\n";
    std::string lines;
    constexpr std::size_t kSize = std::size_t{100} * 1024 * 1024;
    lines.reserve(kSize + line.size());
    while (lines.size() < kSize) {
        lines += line;
    }
    return lines;
}

// What the settings file holds at the second Save, and which post that Save must write.
enum class Expected
{
    NotFound,    // "The File Sleevescribe.ini not found!", and the first post stays
    SamePost,    // the templates read as before
    NoTemplates, // every key reads empty, as in an empty file
};

struct BetweenCase
{
    std::string name;
    std::function<void(const fs::path& settings)> change;
    Expected expected;
    bool asNobody;  // the change binds only a user whom permission bits bind
    bool bothSites; // else Corvid Hall only: the file is read alike for both, and it takes time
};

const std::vector<BetweenCase> kCases = {
    {"Deleted", [](const fs::path& settings) { fs::remove(settings); }, Expected::NotFound, false,
     true},
    {"Emptied", [](const fs::path& settings) { WriteBytes(settings, ""); }, Expected::NoTemplates,
     false, true},
    {"Binary",
     [](const fs::path& settings) { WriteBytes(settings, BinaryBytes(std::size_t{64} * 1024)); },
     Expected::NoTemplates, false, true},
    {"BinaryAroundTheSections",
     [](const fs::path& settings) {
         WriteBytes(settings, BinaryBytes(4096) + "\r\n" + ShippedSettings() + BinaryBytes(4096));
     },
     Expected::SamePost, false, true},
    {"Unreadable", [](const fs::path& settings) { fs::permissions(settings, fs::perms::none); },
     Expected::NoTemplates, true, true},
    {"AFolder",
     [](const fs::path& settings) {
         fs::remove(settings);
         fs::create_directory(settings);
     },
     Expected::NoTemplates, false, true},
    {"GrownTo100MegabytesAfterTheSections",
     [](const fs::path& settings) {
         WriteBytes(settings, ShippedSettings() + "[Notes]\r\n" + HundredMegabytesOfLines());
     },
     Expected::SamePost, false, false},
    {"GrownTo100MegabytesBeforeTheSections",
     [](const fs::path& settings) {
         WriteBytes(settings, HundredMegabytesOfLines() + ShippedSettings());
     },
     Expected::SamePost, false, false},
};

struct SiteCase
{
    std::string name;
    Site site;
};

class SettingsBetweenSavesTest : public testing::TestWithParam<std::tuple<BetweenCase, SiteCase>>
{
protected:
    // One Save as the user, or as nobody when the case asks: what it showed.
    std::string Save(bool asNobody)
    {
        const auto save = [this] {
            RecordingHost host(post);
            RunExport(site, record, folder.Path(), list, host);
            return host.shown;
        };
        if (!asNobody) {
            return save();
        }
        ShareWithNobody(folder, {folder.Path(), post});
        ChildSetup setup;
        setup.dropRoot = true;
        const ChildOutcome outcome = RunForked(setup, save);
        EXPECT_TRUE(outcome.Succeeded())
            << "the Save as nobody ended with signal " << outcome.signal;
        return outcome.errors;
    }

    // The post a Save writes with an empty settings file.
    std::string PostWithoutTemplates() const
    {
        const TempFolder empty;
        empty.Write("Sleevescribe.ini", "");
        const ComposedPost composed =
            ComposePost(site, record, empty.Path(), list, [] { return ExportOptions{}; });
        EXPECT_FALSE(composed.failure.has_value());
        return composed.bytes;
    }

    TempFolder folder;
    fs::path settings = folder.Write("Sleevescribe.ini", ShippedSettings());
    fs::path post = folder.Path() / "post.txt";
    Site site = std::get<SiteCase>(GetParam()).site;
    ReleaseRecord record = Release();
    CBiographyList list;
};

TEST_P(SettingsBetweenSavesTest, EachSaveWritesThePostOfTheSettingsItFindsOrSaysWhy)
{
    const auto& c = std::get<BetweenCase>(GetParam());
    struct : BiographyListView, UserMessages
    {
        void Clear() override {}
        void AddItem(std::string_view /*name*/) override {}
        void ShowMessage(std::string_view /*text*/) override {}
    } quiet;
    ASSERT_TRUE(ReloadBiographyList(list, folder.Path(), quiet, quiet));

    ASSERT_EQ(Save(false), "");
    const std::string first = FileBytes(post);
    ASSERT_NE(first, PostWithoutTemplates()) << "the shipped templates shape the post";

    c.change(settings);
    const std::string shown = Save(c.asNobody);
    const std::string second = FileBytes(post);
    switch (c.expected) {
    case Expected::NotFound:
        EXPECT_EQ(shown, "The File Sleevescribe.ini not found!\n");
        EXPECT_TRUE(SameBytes(second, first));
        break;
    case Expected::SamePost:
        EXPECT_EQ(shown, "");
        EXPECT_TRUE(SameBytes(second, first));
        break;
    case Expected::NoTemplates:
        EXPECT_EQ(shown, "");
        EXPECT_TRUE(SameBytes(second, PostWithoutTemplates()));
        break;
    }
    EXPECT_EQ(StrayNames(folder, {"Sleevescribe.ini", "post.txt"}), std::vector<std::string>{});
}

using SaveCase = std::tuple<BetweenCase, SiteCase>;

std::vector<SaveCase> SaveCases()
{
    std::vector<SaveCase> cases;
    for (const BetweenCase& c : kCases) {
        cases.emplace_back(c, SiteCase{"CorvidHall", Site::CorvidHall});
        if (c.bothSites) {
            cases.emplace_back(c, SiteCase{"LanternSquare", Site::LanternSquare});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Changes, SettingsBetweenSavesTest, testing::ValuesIn(SaveCases()),
                         [](const testing::TestParamInfo<SaveCase>& param) {
                             return std::get<BetweenCase>(param.param).name + "_" +
                                    std::get<SiteCase>(param.param).name;
                         });

} // namespace
