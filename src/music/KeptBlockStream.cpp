#include "music/KeptBlockStream.h"

#include <algorithm>
#include <limits>

namespace {

// Below this a block comes from the heap, which reuses it anyway; above it the system gives
// fresh pages.
constexpr unsigned long kKeptFrom = 64UL * 1024;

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
    const auto wanted = static_cast<unsigned int>(
        std::min({length, Remaining(),
                  static_cast<unsigned long>(std::numeric_limits<unsigned int>::max())}));
    if (wanted == 0) {
        return {};
    }
    if (wanted < kKeptFrom || keptInUse_) {
        TagLib::ByteVector block(wanted);
        block.resize(static_cast<unsigned int>(std::fread(block.data(), 1, wanted, file_)));
        return block;
    }
    // The kept memory only grows, so that a block a little larger than the last one does not
    // take it fresh again.
    keptInUse_ = true;
    if (kept_.size() < wanted) {
        kept_.resize(wanted);
    }
    const std::size_t read = std::fread(kept_.data(), 1, wanted, file_);
    return kept_.mid(0, static_cast<unsigned int>(read));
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
