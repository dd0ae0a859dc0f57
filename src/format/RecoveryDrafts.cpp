/*
 * Keeps the running form's draft in one file and the previous run's in another, both in one
 * folder. TakeOverLastRun has to come before the first Write, which replaces the file it would
 * rename.
 */
#include "format/RecoveryDrafts.h"

#include "io/FileCommit.h"
#include "io/Windows1251.h"

#include <system_error>

namespace fs = std::filesystem;

RecoveryDrafts::RecoveryDrafts(fs::path folder) : folder_(std::move(folder)) {}

fs::path RecoveryDrafts::Current() const
{
    // Without this check an empty folder would give the bare file name, a path in the working
    // directory.
    return folder_.empty() ? fs::path() : folder_ / "recovery.json";
}

fs::path RecoveryDrafts::LastClosed() const
{
    return folder_.empty() ? fs::path() : folder_ / "last-closed.json";
}

void RecoveryDrafts::TakeOverLastRun() const
{
    std::error_code error;
    if (!folder_.empty() && fs::exists(Current(), error)) {
        // The rename replaces an older last closed release; errors are not reported.
        fs::rename(Current(), LastClosed(), error);
    }
}

std::optional<std::string> RecoveryDrafts::Write(const ReleaseDocument& document) const
{
    if (folder_.empty()) {
        return EncodeWindows1251("no state folder: neither XDG_STATE_HOME nor HOME is set").bytes;
    }
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) {
        return EncodeWindows1251(error.message()).bytes;
    }
    // The folder holds what was typed but not yet published.
    fs::permissions(folder_, fs::perms::owner_all, error);
    return CommitPrivateFile(Current(), WriteReleaseDocument(document));
}

void RecoveryDrafts::Remove() const
{
    std::error_code error;
    if (!folder_.empty()) {
        fs::remove(Current(), error);
    }
}
