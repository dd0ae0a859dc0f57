#include "io/FileCommit.h"

#include "io/FileDescriptor.h"
#include "io/SystemError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

// The commit is written on the system's own calls rather than on QSaveFile: QSaveFile names its
// temporary file after the target plus six random characters, a name a user's own file may have,
// so a file left by a process that was killed at the rename could never be cleared away safely;
// and it follows symbolic links itself, where the kernel's protection of shared folders does not
// reach. Here the temporary file is made without a name (O_TMPFILE) and named only to be renamed
// over the target, or, where the file system cannot do that, made under a name no user file has
// and locked at once; a commit first removes the unlocked ones that an earlier, killed commit of
// the same file left.

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".sleevescribe-";
constexpr std::size_t kTemporaryRandom = 6;
// Enough of the file's name to tell its temporary files from others' while leaving the name
// short, so a file whose name is near the system's limit can still be committed.
constexpr std::size_t kNamePartLength = 32;
constexpr int kMaxLinkHops = 40;
constexpr int kNameAttempts = 100;

std::string TemporaryPrefix(std::string_view name)
{
    return "." + std::string(name.substr(0, kNamePartLength)) + std::string(kTemporaryMark);
}

std::string RandomPart()
{
    static constexpr std::string_view kAlphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string part(kTemporaryRandom, 'x');
    for (char& c : part) {
        c = kAlphabet[pick(generator)];
    }
    return part;
}

// A large file is written a piece at a time, and the disk is asked to start on each piece while
// the next is written: the fsync after it then waits for the last pieces only.
bool WriteAll(int fd, std::string_view bytes)
{
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    off_t written = 0;
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), std::min(bytes.size(), kPiece));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            if (count == 0) {
                errno = EIO;
            }
            return false;
        }
#ifdef SYNC_FILE_RANGE_WRITE
        ::sync_file_range(fd, written, count, SYNC_FILE_RANGE_WRITE); // a hint: fsync follows
#endif
        written += count;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Where a write through the given path lands, found the way the kernel's open finds it.
struct Target
{
    enum class Kind
    {
        NewFile,
        RegularFile,
        Direct
    };
    Kind kind = Kind::NewFile;
    fs::path folder;     // of the file that is replaced or made
    std::string name;    // its name in the folder
    fs::path directPath; // what a direct write opens
    bool append = false; // an open file named through /proc: add to what it holds
    struct stat status
    {};
    int error = 0;
};

fs::path FolderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Whether the kernel would follow a link owned by `linkOwner` in `folder` (fs.protected_symlinks):
// not when the folder is sticky and writable by all, unless the link is the user's or the
// folder owner's.
bool KernelWouldFollow(const fs::path& folder, uid_t linkOwner)
{
    struct stat status
    {};
    if (::stat(folder.c_str(), &status) != 0) {
        return true;
    }
    const bool shared = (status.st_mode & S_ISVTX) != 0 && (status.st_mode & S_IWOTH) != 0;
    return !shared || linkOwner == ::geteuid() || linkOwner == status.st_uid;
}

Target FindTarget(const fs::path& path)
{
    Target target;
    fs::path file = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat link
        {};
        if (::lstat(file.c_str(), &link) != 0) {
            if (errno != ENOENT) {
                target.error = errno;
                return target;
            }
            target.kind = Target::Kind::NewFile;
            target.folder = FolderOf(file);
            target.name = file.filename().string();
            return target;
        }
        if (!S_ISLNK(link.st_mode)) {
            target.status = link;
            if (S_ISDIR(link.st_mode)) {
                target.error = EISDIR;
            } else if (S_ISREG(link.st_mode)) {
                target.kind = Target::Kind::RegularFile;
                target.folder = FolderOf(file);
                target.name = file.filename().string();
            } else {
                target.kind = Target::Kind::Direct;
                target.directPath = file;
            }
            return target;
        }
        const fs::path folder = FolderOf(file);
        if (!KernelWouldFollow(folder, link.st_uid)) {
            target.error = EACCES;
            return target;
        }
        std::error_code readError;
        const fs::path next = fs::read_symlink(file, readError);
        if (readError) {
            target.error = readError.value();
            return target;
        }
        file = next.is_absolute() ? next : folder / next;
        // /proc/self/fd/1 and its kin name open files, which may be pipes or terminals, or a
        // file a shell opened for appending: write to them as they are.
        if (file.lexically_normal().string().starts_with("/proc/")) {
            target.kind = Target::Kind::Direct;
            target.directPath = path;
            target.append = true;
            return target;
        }
    }
    target.error = ELOOP;
    return target;
}

std::optional<std::string> WriteDirectly(const Target& target, std::string_view bytes)
{
    const FileDescriptor file(
        ::open(target.directPath.c_str(),
               O_WRONLY | O_NOCTTY | O_CLOEXEC | (target.append ? O_APPEND : 0)));
    if (!file.Valid() || !WriteAll(file.Get(), bytes)) {
        return SystemReason(errno);
    }
    // A device or a pipe may keep nothing to sync; only a failure of the write itself counts.
    if (::fsync(file.Get()) != 0 && errno != EINVAL && errno != EROFS) {
        return SystemReason(errno);
    }
    return std::nullopt;
}

// Temporary files of earlier commits of `name` whose writer is gone: regular files of this user
// that nobody holds locked. Opening never waits, so a FIFO of that name cannot hang the commit.
void RemoveStaleTemporaries(int folder, std::string_view name)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) {
        return;
    }
    DIR* directory = ::fdopendir(listed);
    if (directory == nullptr) {
        ::close(listed);
        return;
    }
    const std::string prefix = TemporaryPrefix(name);
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view entryName = entry->d_name;
        if (!entryName.starts_with(prefix) ||
            entryName.size() != prefix.size() + kTemporaryRandom) {
            continue;
        }
        const FileDescriptor stale(::openat(
            folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened
        {};
        if (!stale.Valid() || ::fstat(stale.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
            opened.st_uid != ::geteuid() || ::flock(stale.Get(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        struct stat named
        {};
        if (::fstatat(folder, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            ::unlinkat(folder, entry->d_name, 0);
        }
    }
    ::closedir(directory);
}

// The new file until it replaces the target: made without a name where the file system can,
// locked from its first moment, and removed unless it was renamed.
class TemporaryFile
{
public:
    TemporaryFile(int folder, std::string_view targetName)
        : folder_(folder), prefix_(TemporaryPrefix(targetName))
    {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (!name_.empty() && !renamed_) {
            ::unlinkat(folder_, name_.c_str(), 0);
        }
    }

    bool Create(mode_t mode)
    {
        file_.Reset(::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (file_.Valid()) {
            return ::flock(file_.Get(), LOCK_EX) == 0;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            return false;
        }
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            std::string name = prefix_ + RandomPart();
            file_.Reset(::openat(folder_, name.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (!file_.Valid()) {
                if (errno == EEXIST) {
                    continue;
                }
                return false;
            }
            // Another commit's clean-up may have taken the file between its making and the lock;
            // then it has lost its name and a fresh one is made.
            if (::flock(file_.Get(), LOCK_EX) != 0) {
                ::unlinkat(folder_, name.c_str(), 0);
                return false;
            }
            if (StillNamed(name)) {
                name_ = std::move(name);
                return true;
            }
        }
        errno = EEXIST;
        return false;
    }

    int Get() const { return file_.Get(); }

    bool RenameTo(const std::string& target)
    {
        if (name_.empty() && !Link()) {
            return false;
        }
        renamed_ = ::renameat(folder_, name_.c_str(), folder_, target.c_str()) == 0;
        return renamed_;
    }

private:
    bool StillNamed(const std::string& name) const
    {
        struct stat opened
        {};
        struct stat named
        {};
        return ::fstat(file_.Get(), &opened) == 0 &&
               ::fstatat(folder_, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
               opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
    }

    // Gives the unnamed file a name, to be renamed over the target at once.
    bool Link()
    {
        const std::string self = "/proc/self/fd/" + std::to_string(file_.Get());
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            std::string name = prefix_ + RandomPart();
            if (::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name_ = std::move(name);
                return true;
            }
            if (errno != EEXIST) {
                return false;
            }
        }
        errno = EEXIST;
        return false;
    }

    int folder_;
    std::string prefix_;
    FileDescriptor file_;
    std::string name_;
    bool renamed_ = false;
};

bool IgnorableAttribute(std::string_view name)
{
    // Attributes only a privileged process may set, or the security module sets itself.
    return name.starts_with("security.") || name.starts_with("trusted.");
}

// Copies the extended attributes, the ACL among them (system.posix_acl_access).
bool CopyAttributes(int from, int to)
{
    const ssize_t listSize = ::flistxattr(from, nullptr, 0);
    if (listSize <= 0) {
        return listSize == 0 || errno == ENOTSUP;
    }
    std::string names(static_cast<std::size_t>(listSize), '\0');
    const ssize_t listed = ::flistxattr(from, names.data(), names.size());
    if (listed < 0) {
        return false;
    }
    names.resize(static_cast<std::size_t>(listed));
    std::vector<char> value;
    for (std::size_t start = 0; start < names.size();) {
        const std::size_t end = names.find('\0', start);
        const std::string name = names.substr(start, end - start);
        start = end == std::string::npos ? names.size() : end + 1;
        const ssize_t size = ::fgetxattr(from, name.c_str(), nullptr, 0);
        if (size >= 0) {
            value.resize(static_cast<std::size_t>(size));
        }
        const ssize_t got =
            size < 0 ? -1 : ::fgetxattr(from, name.c_str(), value.data(), value.size());
        const bool copied = got >= 0 && ::fsetxattr(to, name.c_str(), value.data(),
                                                    static_cast<std::size_t>(got), 0) == 0;
        if (!copied && !IgnorableAttribute(name)) {
            return false;
        }
    }
    return true;
}

// Gives the new file what the old one had: owner and group where the process may set them, the
// permission bits (without set-user-ID and set-group-ID when the owner or group could not be
// kept, as cp does), then the attributes, whose ACL the bits must not overwrite.
bool CopyMetadata(int from, const struct stat& old, int to)
{
    struct stat made
    {};
    if (::fstat(to, &made) != 0) {
        return false;
    }
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(to, old.st_uid, old.st_gid) != 0) {
        ::fchown(to, static_cast<uid_t>(-1), old.st_gid);
    }
    if (::fstat(to, &made) != 0) {
        return false;
    }
    mode_t mode = old.st_mode & 07777;
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    }
    return ::fchmod(to, mode) == 0 && (from < 0 || CopyAttributes(from, to));
}

// Whether the process may write the file, as the system decides; a file without any write bit
// stays as it is also for root, who could replace it.
int WriteRefusal(int folder, const Target& target)
{
    if ((target.status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return EACCES;
    }
    if (::faccessat(folder, target.name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
        return errno;
    }
    return 0;
}

std::optional<std::string> ReplaceFile(const Target& target, std::string_view bytes,
                                       const CommitCheck& beforeReplace, mode_t newMode)
{
    const FileDescriptor folder(::open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.Valid()) {
        return SystemReason(errno);
    }
    const bool exists = target.kind == Target::Kind::RegularFile;
    FileDescriptor old;
    if (exists) {
        if (const int refusal = WriteRefusal(folder.Get(), target)) {
            return SystemReason(refusal);
        }
        old.Reset(::openat(folder.Get(), target.name.c_str(),
                           O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    }
    RemoveStaleTemporaries(folder.Get(), target.name);

    // A new file gets the mode the umask leaves; an existing one's bits are set once it is private.
    TemporaryFile temporary(folder.Get(), target.name);
    if (!temporary.Create(exists ? S_IRUSR | S_IWUSR : newMode) ||
        !WriteAll(temporary.Get(), bytes) ||
        (exists && !CopyMetadata(old.Get(), target.status, temporary.Get())) ||
        ::fsync(temporary.Get()) != 0) {
        return SystemReason(errno);
    }
    if (beforeReplace) {
        if (std::optional<std::string> refusal = beforeReplace()) {
            return refusal;
        }
    }
    if (!temporary.RenameTo(target.name)) {
        return SystemReason(errno);
    }
    // The rename lasts only once the folder is on the disk too.
    ::fsync(folder.Get());
    return std::nullopt;
}

std::optional<std::string> Commit(const fs::path& path, std::string_view bytes,
                                  const CommitCheck& beforeReplace, mode_t newMode)
{
    const Target target = FindTarget(path);
    if (target.error != 0) {
        return SystemReason(target.error);
    }
    if (target.kind == Target::Kind::Direct) {
        return WriteDirectly(target, bytes);
    }
    return ReplaceFile(target, bytes, beforeReplace, newMode);
}

} // namespace

std::optional<std::string> CommitFile(const fs::path& path, std::string_view bytes,
                                      const CommitCheck& beforeReplace)
{
    return Commit(path, bytes, beforeReplace, 0666);
}

std::optional<std::string> CommitPrivateFile(const fs::path& path, std::string_view bytes)
{
    return Commit(path, bytes, {}, S_IRUSR | S_IWUSR);
}
