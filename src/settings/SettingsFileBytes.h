#pragma once

#include "io/LeasedMapping.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A settings file larger than this is refused: the real one holds a few megabytes at most, and a
// larger one would cost its size several times over in memory on every read.
inline constexpr std::uintmax_t kMaxSettingsFileBytes = std::uintmax_t{256} * 1024 * 1024;

// What a read does with a line far longer than a name or value any read of a Save can see.
enum class LongLines
{
    Keep,
    // In a file of more than kShortenLongLinesFrom bytes, each is replaced by a short line that
    // reads the same for a Save (LongLineReducer.h): bytes never to be written back.
    Shorten
};
inline constexpr std::uintmax_t kShortenLongLinesFrom = std::uintmax_t{16} * 1024 * 1024;

// A settings file's bytes as read, or as mapped by ReadSettingsFileBriefly.
class SettingsBytes
{
public:
    std::string_view View() const
    {
        return mapped_ ? mapped_->View() : std::string_view(data_.get(), size_);
    }

private:
    friend std::optional<SettingsBytes> ReadSettingsBuffer(int fd, std::string& failure,
                                                           LongLines longLines);
    friend std::optional<SettingsBytes> ReadSettingsFileBriefly(const std::filesystem::path& path,
                                                                LongLines longLines);

    struct Free
    {
        void operator()(char* data) const { std::free(data); }
    };
    using Buffer = std::unique_ptr<char, Free>;
    static Buffer Allocate(std::size_t& size);
    // A buffer of at least `atLeast` bytes in place of `data`, with its first `kept` bytes.
    static void Grow(Buffer& data, std::size_t& capacity, std::size_t atLeast, std::size_t kept);
    // The file of `size` bytes as stat gave it, read to its end.
    static std::optional<SettingsBytes> ReadWhole(int fd, std::size_t size, std::string& failure);
    static std::optional<SettingsBytes> ReadShortened(int fd, std::size_t size,
                                                      std::string& failure);

    Buffer data_;
    std::size_t size_ = 0;
    std::optional<LeasedMapping> mapped_; // in place of data_
};

// The whole settings file as stored, or nothing with the reason in `failure`. Refuses what is not
// a regular file (a FIFO or a device would never end or make a read wait) and what is larger than
// kMaxSettingsFileBytes.
std::optional<SettingsBytes> ReadSettingsBuffer(const std::filesystem::path& path,
                                                std::string& failure,
                                                LongLines longLines = LongLines::Keep);
// The same for a file already open, read from its start.
std::optional<SettingsBytes> ReadSettingsBuffer(int fd, std::string& failure,
                                                LongLines longLines = LongLines::Keep);
// ReadSettingsBuffer without the reason, for a reader to which a file it cannot read holds no keys.
std::optional<SettingsBytes> ReadSettingsFile(const std::filesystem::path& path,
                                              LongLines longLines = LongLines::Keep);
// ReadSettingsFile for bytes held only while one Save or render reads them, never kept: a large
// file is mapped, not copied, under a read lease, so that no other program can truncate the file
// under the mapping; another program's open of the file for writing waits until the bytes go.
// Where no lease can be had (another program holds the file open for writing, a file of another
// owner, a file system without leases) the file is read as ReadSettingsFile reads it.
std::optional<SettingsBytes> ReadSettingsFileBriefly(const std::filesystem::path& path,
                                                     LongLines longLines);
// ReadSettingsBuffer as a string, for a caller that edits the bytes.
std::optional<std::string> ReadSettingsBytes(int fd, std::string& failure);

// Why the file at `path` cannot be a settings file; nothing when it can, or when it is missing or
// a folder.
std::optional<std::string> SettingsFileRefusal(const std::filesystem::path& path);

// The UTF-8 byte order mark an editor may put in front of the file, or nothing: the INI text
// follows it, and a write keeps it.
std::string_view ByteOrderMark(std::string_view bytes);

// The file's INI text: its bytes after the byte order mark, if there is one.
std::string_view SettingsText(const SettingsBytes& bytes);
