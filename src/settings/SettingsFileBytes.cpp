#include "settings/SettingsFileBytes.h"

#include "io/FileDescriptor.h"
#include "io/LargePages.h"
#include "io/SystemError.h"
#include "settings/LongLineReducer.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kReadChunk = std::size_t{64} * 1024;
constexpr std::string_view kTooLarge = "Larger than 256 MB";

std::optional<std::string> Refusal(const struct stat& status)
{
    if (S_ISDIR(status.st_mode)) {
        return SystemReason(EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        return "Not a regular file";
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxSettingsFileBytes) {
        return std::string(kTooLarge);
    }
    return std::nullopt;
}

// What pread gives, tried again when a signal interrupted it; -1 with the reason in `failure`.
ssize_t ReadAt(int fd, char* into, std::size_t count, std::size_t offset, std::string& failure)
{
    for (;;) {
        const ssize_t read = ::pread(fd, into, count, static_cast<off_t>(offset));
        if (read >= 0 || errno != EINTR) {
            if (read < 0) {
                failure = SystemReason(errno);
            }
            return read;
        }
    }
}

// The next piece of the file, read at `read` (the bytes read so far), which it counts: 0 at the
// end; nothing, with the reason in `failure`, when the read fails or the file has grown past the
// largest a settings file may be.
std::optional<std::size_t> ReadPiece(int fd, char* into, std::size_t room, std::size_t& read,
                                     std::string& failure)
{
    const ssize_t count = ReadAt(fd, into, room, read, failure);
    if (count < 0) {
        return std::nullopt;
    }
    read += static_cast<std::size_t>(count);
    if (read > kMaxSettingsFileBytes) {
        failure = kTooLarge;
        return std::nullopt;
    }
    return static_cast<std::size_t>(count);
}

// Opening never waits, so a FIFO in the file's place is refused rather than hanging the program.
int OpenForReading(const std::filesystem::path& path)
{
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

} // namespace

// The buffer is not filled with zeros before the read: for a file of megabytes that would write
// every page once more than the read does.
SettingsBytes::Buffer SettingsBytes::Allocate(std::size_t& size)
{
    return Buffer(static_cast<char*>(AllocateLargePages(size)));
}

void SettingsBytes::Grow(Buffer& data, std::size_t& capacity, std::size_t atLeast, std::size_t kept)
{
    capacity = atLeast;
    Buffer grown = Allocate(capacity);
    std::memcpy(grown.get(), data.get(), kept);
    data = std::move(grown);
}

std::optional<SettingsBytes> SettingsBytes::ReadWhole(int fd, std::size_t size,
                                                      std::string& failure)
{
    // One byte more than the size, so that a file that grew meanwhile is still read to its end.
    std::size_t capacity = size + 1;
    Buffer data = Allocate(capacity);
    std::size_t used = 0;
    for (;;) {
        if (used == capacity) {
            Grow(data, capacity, used + kReadChunk, used);
        }
        const std::optional<std::size_t> count =
            ReadPiece(fd, data.get() + used, capacity - used, used, failure);
        if (!count) {
            return std::nullopt;
        }
        if (*count == 0) {
            break;
        }
    }
    SettingsBytes bytes;
    bytes.data_ = std::move(data);
    bytes.size_ = used;
    return bytes;
}

// The buffer is as large as the file, but only the pages of the lines kept and of one piece are
// ever touched: a long line passes through the same piece of memory, in the cache.
std::optional<SettingsBytes> SettingsBytes::ReadShortened(int fd, std::size_t size,
                                                          std::string& failure)
{
    LongLineReducer reducer;
    std::size_t capacity = size + 1;
    Buffer data = Allocate(capacity);
    std::size_t read = 0;
    for (;;) {
        const std::size_t at = reducer.WriteAt();
        if (at >= capacity) {
            Grow(data, capacity, at + kReadChunk, reducer.Kept());
        }
        const std::optional<std::size_t> count = ReadPiece(
            fd, data.get() + at, std::min(capacity - at, reducer.MaxPiece()), read, failure);
        if (!count) {
            return std::nullopt;
        }
        if (*count == 0) {
            break;
        }
        reducer.Take(data.get(), *count);
    }
    SettingsBytes bytes;
    bytes.size_ = reducer.Finish(data.get());
    bytes.data_ = std::move(data);
    return bytes;
}

std::optional<SettingsBytes> ReadSettingsBuffer(int fd, std::string& failure, LongLines longLines)
{
    struct stat status
    {};
    if (::fstat(fd, &status) != 0) {
        failure = SystemReason(errno);
        return std::nullopt;
    }
    if (std::optional<std::string> refusal = Refusal(status)) {
        failure = std::move(*refusal);
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    return longLines == LongLines::Shorten && size > kShortenLongLinesFrom
               ? SettingsBytes::ReadShortened(fd, size, failure)
               : SettingsBytes::ReadWhole(fd, size, failure);
}

std::optional<SettingsBytes> ReadSettingsBuffer(const std::filesystem::path& path,
                                                std::string& failure, LongLines longLines)
{
    const FileDescriptor file(OpenForReading(path));
    if (!file.Valid()) {
        failure = SystemReason(errno);
        return std::nullopt;
    }
    return ReadSettingsBuffer(file.Get(), failure, longLines);
}

std::optional<SettingsBytes> ReadSettingsFile(const std::filesystem::path& path,
                                              LongLines longLines)
{
    std::string failure;
    return ReadSettingsBuffer(path, failure, longLines);
}

std::optional<SettingsBytes> ReadSettingsFileBriefly(const std::filesystem::path& path,
                                                     LongLines longLines)
{
    // Below this a read into memory malloc has at hand costs less than a mapping and its lease.
    constexpr std::uintmax_t kMapFrom = std::uintmax_t{128} * 1024;
    FileDescriptor file(OpenForReading(path));
    struct stat status
    {};
    if (!file.Valid() || ::fstat(file.Get(), &status) != 0) {
        return std::nullopt;
    }
    // A file whose long lines would be shortened is read in pieces instead.
    const std::uintmax_t mostBytes =
        longLines == LongLines::Keep ? kMaxSettingsFileBytes : kShortenLongLinesFrom;
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (S_ISREG(status.st_mode) && size >= kMapFrom && size <= mostBytes) {
        if (std::optional<LeasedMapping> mapped = LeasedMapping::Map(file, mostBytes)) {
            SettingsBytes bytes;
            bytes.mapped_ = std::move(mapped);
            return bytes;
        }
    }
    std::string failure;
    return ReadSettingsBuffer(file.Get(), failure, longLines);
}

std::optional<std::string> ReadSettingsBytes(int fd, std::string& failure)
{
    const std::optional<SettingsBytes> bytes = ReadSettingsBuffer(fd, failure);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->View());
}

std::optional<std::string> SettingsFileRefusal(const std::filesystem::path& path)
{
    struct stat status
    {};
    // A folder in the file's place has always read as a file without keys.
    if (::stat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    return Refusal(status);
}

std::string_view ByteOrderMark(std::string_view bytes)
{
    return bytes.starts_with(kUtf8ByteOrderMark) ? bytes.substr(0, kUtf8ByteOrderMark.size())
                                                 : std::string_view();
}

std::string_view SettingsText(const SettingsBytes& bytes)
{
    return bytes.View().substr(ByteOrderMark(bytes.View()).size());
}
