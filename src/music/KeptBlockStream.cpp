#include "music/KeptBlockStream.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>

namespace {

// A smaller block comes from the heap, which reuses its memory; a larger one may come fresh from
// the system.
constexpr unsigned int kKeptFrom = 64U * 1024;

} // namespace

KeptBlockStream::KeptBlockStream(const std::filesystem::path& file, TagLib::ByteVector& kept)
    : name_(file.string()), file_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)), kept_(kept)
{
    struct stat status = {};
    if (file_.Valid() && ::fstat(file_.Get(), &status) == 0) {
        length_ = static_cast<long>(status.st_size);
    }
}

TagLib::ByteVector KeptBlockStream::readBlock(unsigned long length)
{
    const long left = std::max(length_ - position_, 0L);
    const auto count = static_cast<unsigned int>(
        std::min({length, static_cast<unsigned long>(left),
                  static_cast<unsigned long>(std::numeric_limits<unsigned int>::max() -
                                             static_cast<unsigned int>(kCachePage))}));
    if (count == 0) {
        return {};
    }
    TagLib::ByteVector block;
    if (count >= kKeptFrom && !keptInUse_) {
        block = ReadKept(count);
    } else if (count <= kWindowSize / 2) {
        block = ReadWindowed(count);
    } else {
        block = TagLib::ByteVector(count);
        block.resize(static_cast<unsigned int>(ReadAt(position_, block.data(), count)));
    }
    position_ += static_cast<long>(block.size());
    return block;
}

TagLib::ByteVector KeptBlockStream::ReadKept(unsigned int count)
{
    keptInUse_ = true;
    // The kept memory only grows, so that a block a little larger than the last one does not
    // take it fresh again.
    const auto room = count + static_cast<unsigned int>(kCachePage);
    if (kept_.size() < room) {
        kept_.resize(room);
    }
    char* const memory = kept_.data();
    const auto start = static_cast<unsigned int>(
        (static_cast<std::uintptr_t>(position_) - reinterpret_cast<std::uintptr_t>(memory)) %
        kCachePage);
    const std::size_t read = ReadAt(position_, memory + start, count);
    return kept_.mid(start, static_cast<unsigned int>(read));
}

TagLib::ByteVector KeptBlockStream::ReadWindowed(unsigned int count)
{
    if (position_ < windowStart_ ||
        position_ + count > windowStart_ + static_cast<long>(windowLength_)) {
        if (!window_) {
            window_ = std::make_unique_for_overwrite<Window>();
        }
        windowStart_ = position_ - position_ % kCachePage;
        windowLength_ = ReadAt(windowStart_, WindowData(), kWindowSize);
    }
    const auto offset = static_cast<std::size_t>(position_ - windowStart_);
    const std::size_t available = windowLength_ > offset ? windowLength_ - offset : 0;
    return {WindowData() + offset,
            static_cast<unsigned int>(std::min<std::size_t>(count, available))};
}

// The window starts on a page of its memory, as it does on a page of the file.
char* KeptBlockStream::WindowData()
{
    const auto address = reinterpret_cast<std::uintptr_t>(window_->data());
    return window_->data() + (kCachePage - address % kCachePage) % kCachePage;
}

void KeptBlockStream::seek(long offset, Position position)
{
    const long from = position == Beginning ? 0 : position == Current ? position_ : length_;
    // As fseek, a place before the start is refused and the position stays.
    if (from + offset >= 0) {
        position_ = from + offset;
    }
}

std::size_t KeptBlockStream::ReadAt(long offset, char* target, std::size_t count) const
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t read = ::pread(file_.Get(), target + done, count - done,
                                     static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (read > 0) {
            done += static_cast<std::size_t>(read);
        } else if (read == 0 || errno != EINTR) {
            break;
        }
    }
    return done;
}
