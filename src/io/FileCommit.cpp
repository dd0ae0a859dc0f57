#include "io/FileCommit.h"

#include "io/Windows1251.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The commit is written on the system's own calls rather than on QSaveFile: QSaveFile names its
// temporary file after the target plus six random characters, a name a user's own file may have,
// so a file left by a process that was killed at the rename could never be cleared away safely.
// Here the temporary file has a name no user file has, is locked while it is written, and a
// commit removes the unlocked ones that an earlier, killed commit of the same file left.

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".sleevescribe-";
constexpr std::string_view kTemporaryRandom = "XXXXXX";
constexpr int kMaxLinkHops = 40;

std::string Reason(int error)
{
    return EncodeWindows1251(std::strerror(error)).bytes;
}

// The file a write through `path` lands in: a symbolic link is followed to its target, which
// need not exist yet.
fs::path WrittenFile(const fs::path& path)
{
    fs::path file = path;
    std::error_code error;
    for (int hop = 0; hop < kMaxLinkHops && fs::is_symlink(file, error); ++hop) {
        const fs::path link = fs::read_symlink(file, error);
        if (error) {
            break;
        }
        file = link.is_absolute() ? link : file.parent_path() / link;
    }
    return file;
}

std::string TemporaryPrefix(const fs::path& file)
{
    return "." + file.filename().string() + std::string(kTemporaryMark);
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// Closes and, unless the commit has renamed it, removes the temporary file.
class TemporaryFile
{
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (!renamed_ && descriptor_ >= 0) {
            ::unlink(path_.c_str());
        }
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    // Creates the file with a fresh name and locks it: a locked one is never taken for stale.
    bool Create()
    {
        descriptor_ = ::mkstemp(path_.data());
        return descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX) == 0;
    }

    bool Write(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                if (count == 0) {
                    errno = EIO;
                }
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

    bool Finish(mode_t mode) const
    {
        return ::fchmod(descriptor_, mode) == 0 && ::fsync(descriptor_) == 0;
    }

    bool RenameTo(const fs::path& file)
    {
        renamed_ = ::rename(path_.c_str(), file.c_str()) == 0;
        return renamed_;
    }

private:
    std::string path_;
    int descriptor_ = -1;
    bool renamed_ = false;
};

// Temporary files of earlier commits of `file` whose writer is gone: nobody holds their lock.
void RemoveStaleTemporaries(const fs::path& file)
{
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string prefix = TemporaryPrefix(file);
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix) || name.size() != prefix.size() + kTemporaryRandom.size()) {
            continue;
        }
        const fs::path stale = folder / name;
        const int descriptor = ::open(stale.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) {
            continue;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(stale.c_str());
        }
        ::close(descriptor);
    }
    ::closedir(directory);
}

std::optional<std::string> Commit(const fs::path& path, std::string_view bytes, mode_t newMode)
{
    const fs::path file = WrittenFile(path);
    struct stat existing
    {};
    const bool exists = ::stat(file.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        return Reason(EISDIR);
    }
    // A read-only file stays as it is, also for root, who could replace it.
    if (exists && ((existing.st_mode & S_IWUSR) == 0 || ::access(file.c_str(), W_OK) != 0)) {
        return Reason(EACCES);
    }
    const mode_t mode = exists ? static_cast<mode_t>(existing.st_mode & 07777) : newMode;

    const fs::path folder = file.parent_path();
    TemporaryFile temporary(
        (folder / (TemporaryPrefix(file) + std::string(kTemporaryRandom))).string());
    if (!temporary.Create() || !temporary.Write(bytes) || !temporary.Finish(mode) ||
        !temporary.RenameTo(file)) {
        return Reason(errno);
    }
    RemoveStaleTemporaries(file);
    return std::nullopt;
}

} // namespace

std::optional<std::string> CommitFile(const fs::path& path, std::string_view bytes)
{
    return Commit(path, bytes, NewFileMode());
}

std::optional<std::string> CommitPrivateFile(const fs::path& path, std::string_view bytes)
{
    return Commit(path, bytes, S_IRUSR | S_IWUSR);
}
