#include "settings/SettingsFileBytes.h"

#include "io/FileDescriptor.h"
#include "io/SystemError.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kReadChunk = std::size_t{64} * 1024;

std::optional<std::string> Refusal(const struct stat& status)
{
    if (S_ISDIR(status.st_mode)) {
        return SystemReason(EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        return "Not a regular file";
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxSettingsFileBytes) {
        return "Larger than 256 MB";
    }
    return std::nullopt;
}

// Asks for large pages for a buffer not yet touched: a file of many megabytes read into fresh
// small pages costs more in page faults than in reading. A hint only; small buffers are left be.
void AdviseLargePages(char* data, std::size_t size)
{
    constexpr std::size_t kLargePage = std::size_t{2} * 1024 * 1024;
    if (size < kLargePage) {
        return;
    }
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // madvise takes a page-aligned start: the buffer from its first whole page on.
    const std::size_t skip = (page - reinterpret_cast<std::uintptr_t>(data) % page) % page;
    if (skip < size) {
        ::madvise(data + skip, size - skip, MADV_HUGEPAGE);
    }
}

// A buffer the read fills: zeros written first would cost a pass over every page.
std::unique_ptr<char[]> Uninitialised(std::size_t size) // NOLINT(modernize-avoid-c-arrays)
{
    return std::make_unique_for_overwrite<char[]>(size); // NOLINT(modernize-avoid-c-arrays)
}

// Opening never waits, so a FIFO in the file's place is refused rather than hanging the program.
int OpenForReading(const std::filesystem::path& path)
{
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

} // namespace

std::optional<SettingsBytes> ReadSettingsBuffer(int fd, std::string& failure)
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
    // One byte more than the size, so that a file that grew meanwhile is still read to its end.
    std::size_t capacity = static_cast<std::size_t>(status.st_size) + 1;
    auto data = Uninitialised(capacity);
    AdviseLargePages(data.get(), capacity);
    std::size_t used = 0;
    for (;;) {
        if (used == capacity) {
            if (capacity > kMaxSettingsFileBytes) {
                failure = "Larger than 256 MB";
                return std::nullopt;
            }
            capacity += kReadChunk;
            auto grown = Uninitialised(capacity);
            std::memcpy(grown.get(), data.get(), used);
            data = std::move(grown);
        }
        const ssize_t count =
            ::pread(fd, data.get() + used, capacity - used, static_cast<off_t>(used));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            failure = SystemReason(errno);
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        used += static_cast<std::size_t>(count);
    }
    SettingsBytes bytes;
    bytes.data_ = std::move(data);
    bytes.size_ = used;
    return bytes;
}

std::optional<SettingsBytes> ReadSettingsBuffer(const std::filesystem::path& path,
                                                std::string& failure)
{
    const FileDescriptor file(OpenForReading(path));
    if (!file.Valid()) {
        failure = SystemReason(errno);
        return std::nullopt;
    }
    return ReadSettingsBuffer(file.Get(), failure);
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
