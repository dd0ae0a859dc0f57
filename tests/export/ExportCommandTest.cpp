/*
 * Runs the export command against a scripted host and checks both the order of the host's events
 * and what is left in the post folder. The fixture writes a settings file, loads the biography
 * list from it and takes the release from the worked example; Save then passes all of these to
 * RunExport. A save that succeeds asks for the path and then reads the options, and a failure ends
 * in a message, followed by a focus move if a field is empty. The last test calls ComposePost
 * directly, without the host.
 */
#include "post/ExportCommand.h"

#include "settings/BiographyList.h"
#include "settings/BiographyLoaders.h"
#include "support/PostTestSupport.h"
#include "support/RecordedMessages.h"
#include "support/TempFolder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Answers the export command the way a user would, and notes what it was asked and shown.
class ScriptedHost final : public ExportHost
{
public:
    std::optional<fs::path> AskSavePath() override
    {
        events.push_back("ask");
        return savePath;
    }
    void ShowMessage(std::string_view text) override
    {
        events.push_back("message:" + std::string(text));
    }
    void MoveFocus(ControlId control) override
    {
        // The control is noted by its number, so the expected events contain texts such as
        // "focus:1014".
        events.push_back("focus:" + std::to_string(static_cast<int>(control)));
    }
    ExportOptions ReadExportOptions() override
    {
        events.push_back("options");
        // Thrown after the event is noted, so the list shows that the export had got as far as the
        // options.
        if (outOfMemory) {
            throw std::bad_alloc();
        }
        return options;
    }

    // Left empty, this is the answer of a user who cancels the question.
    std::optional<fs::path> savePath;
    bool outOfMemory = false; // the options are read while the post is made
    ExportOptions options;
    std::vector<std::string> events;
};

class ExportCommandTest : public testing::Test
{
protected:
    // The settings file lies beside the posts folder and not in it, so PostFolderEntries lists
    // only posts and strays. The list is loaded last because it is read from the file written
    // here.
    void SetUp() override
    {
        fs::create_directories(folder.Path() / "posts");
        // Gives the artist A the link W, which the Lantern Square test looks for as
        // [url=W]A[/url].
        WriteBytes(settingsPath(), "[Personnel]\r\nA=W\r\n");
        host.savePath = folder.Path() / "posts" / "post.txt";
        host.options.linkText = "L";
        ReloadList();
    }

    fs::path settingsPath() const { return folder.Path() / "Sleevescribe.ini"; }

    void ReloadList()
    {
        // The tests need only the loaded list, so the view ignores its calls and the messages are
        // dropped at the end.
        struct : BiographyListView
        {
            void Clear() override {}
            void AddItem(std::string_view) override {}
        } view;
        RecordedMessages messages;
        ReloadBiographyList(list, folder.Path(), view, messages);
    }

    void Save(Site site) { RunExport(site, record, folder.Path(), list, host); }

    // Every file left in the post folder, so that a stray temporary file shows.
    std::vector<std::string> PostFolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path() / "posts")) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    TempFolder folder;
    // Each test has its own copy, so it can clear fields without touching the others.
    ReleaseRecord record = WorkedExample().record;
    CBiographyList list;
    ScriptedHost host;
};

TEST_F(ExportCommandTest, CancelWritesNothingAndSaysNothing)
{
    host.savePath.reset();
    Save(Site::CorvidHall);
    EXPECT_EQ(host.events, std::vector<std::string>{"ask"});
    EXPECT_TRUE(PostFolderEntries().empty());
}

// The empty field is reported only after the path was asked for, and the options are never read.
TEST_F(ExportCommandTest, IncompleteReleaseIsReportedAfterTheQuestionThenFocused)
{
    record.format.Clear();
    Save(Site::LanternSquare);
    EXPECT_EQ(host.events, (std::vector<std::string>{"ask", "message:The Field 'Format' is empty",
                                                     "focus:1014"}));
    EXPECT_TRUE(PostFolderEntries().empty()); // not even for a new name
}

// The options are read while the post is being made, so an exception from there must leave the old
// file as it was.
TEST_F(ExportCommandTest, RunningOutOfMemoryIsReportedAndWritesNothing)
{
    WriteBytes(*host.savePath, "old post");
    host.outOfMemory = true;
    Save(Site::LanternSquare);
    EXPECT_EQ(host.events, (std::vector<std::string>{
                               "ask", "options",
                               "message:Not enough memory to make the post; nothing was written"}));
    EXPECT_EQ(ReadBytes(*host.savePath), "old post");
    EXPECT_EQ(PostFolderEntries(), std::vector<std::string>{"post.txt"});
}

TEST_F(ExportCommandTest, MissingSettingsFileLeavesTheChosenFileAlone)
{
    WriteBytes(*host.savePath, "old post");
    // Removed after SetUp has loaded the list, so the export must look for the file itself at the
    // moment of saving. No "options" event is expected: the missing file stops it earlier.
    fs::remove(settingsPath());
    Save(Site::CorvidHall);
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"ask", "message:The File Sleevescribe.ini not found!"}));
    EXPECT_EQ(ReadBytes(*host.savePath), "old post");
    EXPECT_FALSE(fs::exists(settingsPath())); // nothing creates it
}

TEST_F(ExportCommandTest, SaveReplacesTheWholeFileWithThePost)
{
    WriteBytes(*host.savePath, std::string(5000, 'x'));
    Save(Site::CorvidHall);
    EXPECT_EQ(host.events, (std::vector<std::string>{"ask", "options"}));
    EXPECT_EQ(ReadBytes(*host.savePath), ReadPostGolden("corvid-hall-worked-example.txt"));
    EXPECT_EQ(PostFolderEntries(), std::vector<std::string>{"post.txt"});
}

TEST_F(ExportCommandTest, LanternSquareLinksTheArtistFromTheBiographyList)
{
    Save(Site::LanternSquare);
    const std::string post = ReadBytes(*host.savePath);
    // Compares everything before the title line, which covers the image and the artist with the
    // link.
    EXPECT_EQ(post.substr(0, post.find("\r\n[b]" + Windows1251("Название"))),
              Windows1251("[c][img]C[/img]\r\n[b]Исполнитель[/b]: [url=W]A[/url]"));
    EXPECT_TRUE(post.ends_with("[/hide]<BR>[/c]\r\n"));

    host.options.autolinkArtists = false;
    Save(Site::LanternSquare);
    EXPECT_EQ(ReadBytes(*host.savePath).find("[url=W]"), std::string::npos);
}

TEST_F(ExportCommandTest, SavingAgainWritesTheSameBytesAndKeepsTheRecord)
{
    // Compared at the end, to show that making a post doesn't change the release it is made from.
    const ReleaseRecord before = record;
    Save(Site::LanternSquare);
    const std::string first = ReadBytes(*host.savePath);
    Save(Site::LanternSquare);
    EXPECT_EQ(ReadBytes(*host.savePath), first);
    EXPECT_EQ(record, before);
}

TEST_F(ExportCommandTest, SettingsAndOptionsAreReadAfreshAtEverySave)
{
    Save(Site::CorvidHall);
    EXPECT_TRUE(ReadBytes(*host.savePath).starts_with("T\r\n"));

    // Replaces the settings without calling ReloadList, so the new title tags can only come from a
    // reading during the save.
    WriteBytes(settingsPath(), "[XXBB]\r\nTitleBeg=[size=5]\r\nTitleEnd=[/size]\r\n");
    host.options.urlsHorizontal = false;
    Save(Site::CorvidHall);
    const std::string post = ReadBytes(*host.savePath);
    EXPECT_TRUE(post.starts_with("[size=5]T[/size]\r\n"));
    // With urlsHorizontal off each link stands on its own line, and with two links the text "L"
    // gets the numbers 1 and 2.
    EXPECT_NE(post.find("[hide=1][url=U1]L 1[/url]\r\n[url=U2]L 2[/url]\r\n"), std::string::npos);
}

// The two sites cut the link text at different lengths, and the blanks at its start count as
// characters.
TEST_F(ExportCommandTest, LinkTextIsCutPerSiteAndKeepsItsBlanks)
{
    // With a single link left, the text is expected without a number after it.
    record.archiveUrls[1].Clear();
    host.options.linkText = "  " + std::string(56, 'k') + "  "; // 60 characters
    Save(Site::CorvidHall);
    // Two blanks and 46 letters make 48 characters, which is what remains of the 60 on Corvid
    // Hall. Lantern Square keeps all 60, and below it cuts 120 characters to 98.
    EXPECT_NE(ReadBytes(*host.savePath).find("[url=U1]  " + std::string(46, 'k') + "[/url]"),
              std::string::npos);
    Save(Site::LanternSquare);
    EXPECT_NE(ReadBytes(*host.savePath).find("[url=U1]" + host.options.linkText + "[/url]"),
              std::string::npos);

    host.options.linkText = std::string(120, 'm');
    Save(Site::LanternSquare);
    EXPECT_NE(ReadBytes(*host.savePath).find("[url=U1]" + std::string(98, 'm') + "[/url]"),
              std::string::npos);
}

TEST_F(ExportCommandTest, UnwritableTargetsAreReportedAndLeaveNoTrace)
{
    const struct
    {
        const char* name;
        fs::path target;
    } cases[] = {
        {"missing folder", folder.Path() / "posts" / "missing" / "post.txt"},
        {"folder in the way", folder.Path() / "posts" / "taken"},
    };
    // Stands where the second case wants to write its file; the folder of the first case is left
    // missing.
    fs::create_directory(folder.Path() / "posts" / "taken");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.events.clear();
        host.savePath = c.target;
        Save(Site::CorvidHall);
        // The question, the options and the message: the post is made before the target turns out
        // to be unwritable.
        ASSERT_EQ(host.events.size(), 3u);
        const std::string prefix = "message:The File " + c.target.string() + " can't be written: ";
        EXPECT_TRUE(host.events[2].starts_with(prefix)) << host.events[2];
        EXPECT_GT(host.events[2].size(), prefix.size()) << "the reason is missing";
        EXPECT_EQ(PostFolderEntries(), std::vector<std::string>{"taken"});
    }
}

TEST_F(ExportCommandTest, ReadOnlyFileKeepsItsBytes)
{
    WriteBytes(*host.savePath, "old post");
    // Replacing a file by a rename needs write permission for its folder, not for the file itself,
    // so a save that only swapped in a new file would overwrite this one.
    fs::permissions(*host.savePath, fs::perms::owner_read);
    Save(Site::CorvidHall);
    EXPECT_EQ(ReadBytes(*host.savePath), "old post");
    EXPECT_EQ(host.events.size(), 3u);
}

// The save runs in a child process because the size limit would otherwise hold for the rest of the
// test program. The events stay in the child's memory, so the last one is sent back through a
// pipe.
TEST_F(ExportCommandTest, FullDiskKeepsTheOldFileAndTellsTheUser)
{
    WriteBytes(*host.savePath, "old post");
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves by _exit, so neither the fixture's destructors nor GoogleTest's own
    // reporting run a second time. Ignoring SIGXFSZ makes a write past the limit fail with an
    // error instead of killing the process.
    if (child == 0) {
        // A write limit far below the post's size stands in for a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // The soft and the hard limit, both in bytes. They apply to files, not to the pipe.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Save(Site::CorvidHall);
        const std::string last = host.events.back();
        const bool sent =
            ::write(report[1], last.data(), last.size()) == static_cast<ssize_t>(last.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(report[1]);
    std::string shown;
    char buffer[512];
    // Reads until the pipe is closed at the other end. The parent has to close its own writing end
    // first, or read would go on waiting after the child is gone.
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) {
        shown.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // False if a signal ended the child.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(
        shown.starts_with("message:The File " + host.savePath->string() + " can't be written: "))
        << shown;
    EXPECT_EQ(ReadBytes(*host.savePath), "old post");
    EXPECT_EQ(PostFolderEntries(), std::vector<std::string>{"post.txt"});
}

// The options come from a callback here instead of a host. A post that is made has bytes and no
// failure; without the settings file it is the other way round.
TEST_F(ExportCommandTest, ComposePostShowsNothingAndWritesNothing)
{
    const ComposedPost composed =
        ComposePost(Site::CorvidHall, record, folder.Path(), list, [] { return ExportOptions{}; });
    EXPECT_FALSE(composed.failure.has_value());
    EXPECT_TRUE(composed.bytes.starts_with("T\r\n"));
    EXPECT_TRUE(PostFolderEntries().empty());

    fs::remove(settingsPath());
    const ComposedPost missing =
        ComposePost(Site::CorvidHall, record, folder.Path(), list, [] { return ExportOptions{}; });
    EXPECT_EQ(missing.failure,
              (ExportFailure{"The File Sleevescribe.ini not found!", std::nullopt}));
    EXPECT_TRUE(missing.bytes.empty());
}

} // namespace
