#include "settings/SettingsFileEdit.h"

#include "io/FileCommit.h"
#include "io/FileDescriptor.h"
#include "io/ReadLease.h"
#include "io/SystemError.h"
#include "settings/SettingsFileBytes.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

// Two guards make the read, the edit and the rename one step. Every Sleevescribe writer holds an
// exclusive flock on the settings file from its read to its rename; the rename puts a new file
// under the name, so a writer that waited for the lock takes it again on the file the name holds
// by then. No lock file is needed beside the settings file, where another user could plant one.
// Other programs take no such lock, so the file is compared before the rename as well; and
// because an editor that truncates the file and writes it through its own handle may do so after
// any comparison, a Linux read lease is held from the read on: another process's open for writing
// then waits for the lease and breaks it, which the writer sees, and it gives up its rename. An
// open that began just before the rename writes into the replaced file, which the writer still
// holds; it reads what was written there and does the edit again on those bytes.

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kWaitLimit = std::chrono::seconds(5);
constexpr auto kPollPause = std::chrono::milliseconds(2);
constexpr int kMaxRounds = 50;

constexpr std::string_view kLockedByAnother =
    "Another Sleevescribe is writing the settings file; try again in a moment";
constexpr std::string_view kOpenElsewhere =
    "Another program holds the settings file open for writing; close it there and try again";
constexpr std::string_view kKeptChanging =
    "The settings file kept changing while it was written; try again";

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the path still names the open file.
bool StillNamed(const fs::path& path, int fd)
{
    struct stat named
    {};
    struct stat opened
    {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &opened) == 0 &&
           SameFile(named, opened);
}

// Repeats `attempt` until it gives true, or gives the reason once the wait is over.
template <typename Attempt>
std::optional<std::string> WaitFor(Attempt attempt, std::string_view reasonAtTheEnd)
{
    const Clock::time_point deadline = Clock::now() + kWaitLimit;
    while (!attempt()) {
        if (Clock::now() >= deadline) {
            return std::string(reasonAtTheEnd);
        }
        std::this_thread::sleep_for(kPollPause);
    }
    return std::nullopt;
}

// Makes `locked` the file the path names now, locked against the other Sleevescribe writers.
// A file already locked stays so while the path names it.
std::optional<std::string> LockNamedFile(const fs::path& path, FileDescriptor& locked)
{
    std::optional<std::string> failure;
    const auto attempt = [&] {
        if (locked.Valid() && StillNamed(path, locked.Get())) {
            return true;
        }
        FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!file.Valid()) {
            failure = SystemReason(errno);
            return true;
        }
        if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                failure = SystemReason(errno);
                return true;
            }
            return false;
        }
        // The holder before may have renamed a new file over the one locked here.
        if (!StillNamed(path, file.Get())) {
            return false;
        }
        locked = std::move(file);
        return true;
    };
    if (std::optional<std::string> timeout = WaitFor(attempt, kLockedByAnother)) {
        return timeout;
    }
    return failure;
}

// A read lease on the open settings file. Where none can be had (a file of another owner, a file
// system without leases), Broken() stays false and the comparison alone guards.
class ReadLease
{
public:
    explicit ReadLease(int fd) : fd_(fd) {}
    ReadLease(const ReadLease&) = delete;
    ReadLease& operator=(const ReadLease&) = delete;
    ~ReadLease() { Release(); }

    // Waits while another process holds the file open for writing.
    std::optional<std::string> Take()
    {
        return WaitFor(
            [this] {
                held_ = TakeReadLease(fd_);
                return held_ || errno != EAGAIN;
            },
            kOpenElsewhere);
    }

    // Another process has asked to open the file for writing (or truncate it) since Take.
    bool Broken() const { return held_ && ::fcntl(fd_, F_GETLEASE) != F_RDLCK; }

    void Release()
    {
        if (held_) {
            ::fcntl(fd_, F_SETLEASE, F_UNLCK);
            held_ = false;
        }
    }

private:
    int fd_;
    bool held_ = false;
};

// The open file's bytes once no other process holds it open for writing; nothing when they
// cannot be read.
std::optional<std::string> BytesOnceWritten(int fd)
{
    ReadLease lease(fd);
    if (lease.Take()) {
        return std::nullopt;
    }
    std::string failure;
    return ReadSettingsBytes(fd, failure);
}

bool Unchanged(const fs::path& path, int fd, const std::string& read)
{
    std::string failure;
    if (!StillNamed(path, fd)) {
        return false;
    }
    const std::optional<SettingsBytes> current = ReadSettingsBuffer(fd, failure);
    return current && current->View() == read;
}

} // namespace

std::optional<std::string> EditSettingsFile(const fs::path& path, const SettingsEdit& edit)
{
    FileDescriptor file;
    if (std::optional<std::string> failure = LockNamedFile(path, file)) {
        return failure;
    }
    // What an editor saved into the file a round had just replaced, and what that round wrote:
    // the next round starts from the editor's bytes while the file still holds the round's own.
    std::optional<std::string> savedIntoReplaced;
    std::string written;
    for (int round = 0; round < kMaxRounds; ++round) {
        ReadLease lease(file.Get());
        if (std::optional<std::string> failure = lease.Take()) {
            return failure;
        }
        std::string failure;
        const std::optional<std::string> current = ReadSettingsBytes(file.Get(), failure);
        if (!current) {
            return failure;
        }
        const std::string base =
            savedIntoReplaced && *current == written ? *savedIntoReplaced : *current;
        savedIntoReplaced.reset();
        const std::string_view mark = ByteOrderMark(base);
        std::string text(base.substr(mark.size()));
        if (!edit(text, failure)) {
            return failure;
        }
        // Without a mark the edited text is the file: a large one is not copied again.
        std::string edited = mark.empty() ? std::move(text) : std::string(mark) + text;
        if (edited == *current) {
            return std::nullopt;
        }

        bool changed = false;
        std::optional<std::string> reason =
            CommitFile(path, edited, [&]() -> std::optional<std::string> {
                changed = lease.Broken() || !Unchanged(path, file.Get(), *current);
                return changed ? std::optional<std::string>(kKeptChanging) : std::nullopt;
            });
        lease.Release();
        if (changed) {
            if (std::optional<std::string> lockFailure = LockNamedFile(path, file)) {
                return lockFailure;
            }
            continue;
        }
        if (reason) {
            return reason;
        }
        std::optional<std::string> after = BytesOnceWritten(file.Get());
        if (!after || *after == *current) {
            return std::nullopt;
        }
        savedIntoReplaced = std::move(after);
        written = std::move(edited);
        if (std::optional<std::string> lockFailure = LockNamedFile(path, file)) {
            return lockFailure;
        }
    }
    return std::string(kKeptChanging);
}
