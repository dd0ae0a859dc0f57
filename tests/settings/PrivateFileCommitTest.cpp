/*
 * Checks how privately files reach the disk and where per-user state goes: the permission bits
 * CommitPrivateFile leaves, the folder UserStateFolder derives from the environment, and the draft
 * that RecoveryDrafts writes, hands over and removes. The tests that write files work in a
 * TempFolder. The folder test changes the process environment through ScopedVariable, which puts
 * the old values back.
 */
#include "format/RecoveryDrafts.h"
#include "io/FileCommit.h"
#include "io/UserStateFolder.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

TEST(PrivateFileCommit, ANewFileIsTheOwnersOnlyAndAnOldOneKeepsItsBits)
{
    const TempFolder folder;
    // A mask of 0 lets every requested bit through, so the owner-only mode must come from
    // CommitPrivateFile and not from a strict umask of the shell. The mask is process-wide, so it
    // is restored before the checks.
    const mode_t mask = ::umask(0);
    const fs::path fresh = folder.Path() / "draft.json";
    EXPECT_EQ(CommitPrivateFile(fresh, "{}\n"), std::nullopt);
    ::umask(mask);
    EXPECT_EQ(ModeOf(fresh), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadBytes(fresh), "{}\n");

    const fs::path shared = folder.Write("shared.json", "old");
    fs::permissions(shared, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    EXPECT_EQ(CommitPrivateFile(shared, "new"), std::nullopt);
    EXPECT_EQ(ModeOf(shared), fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"draft.json", "shared.json"}));
}

// Sets an environment variable for the object's lifetime, or removes it for a null value.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        // The text is copied because getenv points into the environment, which the setenv below
        // may overwrite. An unset variable leaves old_ empty, and the destructor then unsets it
        // again.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserStateFolder, IsUnderXdgStateHomeOrTheHomesLocalState)
{
    const ScopedVariable home("HOME", "/home/ann");
    {
        const ScopedVariable state("XDG_STATE_HOME", "/var/state");
        EXPECT_EQ(UserStateFolder(), fs::path("/var/state/sleevescribe"));
    }
    // Unset, empty and relative values all fall back to .local/state under HOME.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/state"}) {
        const ScopedVariable state("XDG_STATE_HOME", unusable);
        EXPECT_EQ(UserStateFolder(), fs::path("/home/ann/.local/state/sleevescribe"));
    }
}

TEST(RecoveryDrafts, ThePreviousRunsDraftBecomesTheLastClosedRelease)
{
    const TempFolder folder;
    // Neither subfolder exists yet, so Write has to create both.
    const RecoveryDrafts drafts(folder.Path() / "state" / "sleevescribe");
    ReleaseDocument document;
    document.fields.at(FieldIndex(kSingleLineFields, "artist")) = "Ann";
    ASSERT_EQ(drafts.Write(document), std::nullopt);
    EXPECT_EQ(ModeOf(drafts.Current()), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ModeOf(drafts.Current().parent_path()), fs::perms::owner_all);

    drafts.TakeOverLastRun();
    EXPECT_FALSE(fs::exists(drafts.Current()));
    EXPECT_EQ(ReadBytes(drafts.LastClosed()), WriteReleaseDocument(document));

    // A run that leaves nothing keeps the release closed before it.
    drafts.TakeOverLastRun();
    EXPECT_EQ(ReadBytes(drafts.LastClosed()), WriteReleaseDocument(document));
    ASSERT_EQ(drafts.Write({}), std::nullopt);
    drafts.Remove();
    EXPECT_FALSE(fs::exists(drafts.Current()));
}

} // namespace
