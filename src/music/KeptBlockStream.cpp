#include "music/KeptBlockStream.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// A smaller block comes from the heap, which reuses its memory; a larger one may come fresh from
// the system.
constexpr unsigned long kKeptFrom = 64UL * 1024;

// The system copies a file from its cache in pages of this size. A copy whose target lies a few
// bytes further into its page than the source does runs several times slower on some x86
// processors (5 to 6 times on the AMD EPYC this was measured on), so the kept block starts as
// far into its page as the file's bytes do into theirs.
constexpr unsigned int kCachePage = 4096;

int Whence(TagLib::IOStream::Position position)
{
    switch (position) {
    case TagLib::IOStream::Current:
        return SEEK_CUR;
    case TagLib::IOStream::End:
        return SEEK_END;
    case TagLib::IOStream::Beginning:
        break;
    }
    return SEEK_SET;
}

} // namespace

KeptBlockStream::KeptBlockStream(const std::filesystem::path& file, TagLib::ByteVector& kept)
    : name_(file.string()), file_(std::fopen(file.c_str(), "rb")), kept_(kept)
{
    if (file_ != nullptr && std::fseek(file_, 0, SEEK_END) == 0) {
        length_ = std::max(std::ftell(file_), 0L);
        std::rewind(file_);
    }
}

KeptBlockStream::~KeptBlockStream()
{
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

TagLib::FileName KeptBlockStream::name() const
{
    return name_.c_str();
}

TagLib::ByteVector KeptBlockStream::readBlock(unsigned long length)
{
    const auto wanted = static_cast<unsigned int>(std::min(
        {length, Remaining(),
         static_cast<unsigned long>(std::numeric_limits<unsigned int>::max() - kCachePage)}));
    if (wanted == 0) {
        return {};
    }
    if (wanted < kKeptFrom || keptInUse_) {
        TagLib::ByteVector block(wanted);
        block.resize(static_cast<unsigned int>(std::fread(block.data(), 1, wanted, file_)));
        return block;
    }
    keptInUse_ = true;
    // The kept memory only grows, so that a block a little larger than the last one does not
    // take it fresh again.
    if (kept_.size() < wanted + kCachePage) {
        kept_.resize(wanted + kCachePage);
    }
    char* const memory = kept_.data();
    const auto start = static_cast<unsigned int>(
        (static_cast<std::uintptr_t>(tell()) - reinterpret_cast<std::uintptr_t>(memory)) %
        kCachePage);
    const std::size_t read = std::fread(memory + start, 1, wanted, file_);
    return kept_.mid(start, static_cast<unsigned int>(read));
}

void KeptBlockStream::seek(long offset, Position position)
{
    if (file_ != nullptr) {
        std::fseek(file_, offset, Whence(position));
    }
}

void KeptBlockStream::clear()
{
    if (file_ != nullptr) {
        std::clearerr(file_);
    }
}

long KeptBlockStream::tell() const
{
    return file_ != nullptr ? std::ftell(file_) : 0;
}

unsigned long KeptBlockStream::Remaining() const
{
    const long at = tell();
    return at >= 0 && at < length_ ? static_cast<unsigned long>(length_ - at) : 0;
}
