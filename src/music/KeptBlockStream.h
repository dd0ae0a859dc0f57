#pragma once

#include "io/FileDescriptor.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
// TagLib 1.13's headers use the macros and types of taglib.h and tstring.h without including them.
#include <taglib/taglib.h>
#include <taglib/tstring.h>
// After taglib.h, whose macros it uses.
#include <taglib/tiostream.h>

// A read-only TagLib stream over one file whose first large read (the whole ID3v2 tag of an MP3,
// the cover picture of a FLAC) goes into memory the caller keeps from one file to the next.
// TagLib's own stream takes, zeroes and faults in fresh memory for each such block: half a
// megabyte a track for a folder whose tracks carry their cover.
//
// The block is handed to TagLib shared, and TagLib copies a shared block before it changes it,
// so what it reads is never touched by a later read. The File reading through one stream must be
// gone before the next stream on the same memory reads, or that stream's block is a copy.
//
// Small reads come from a window of a few pages read at once: TagLib reads a tag's and a frame's
// headers a few bytes at a time, and looks back from the end of the file a kilobyte at a time.
// Seeking costs nothing.
class KeptBlockStream final : public TagLib::IOStream
{
public:
    KeptBlockStream(const std::filesystem::path& file, TagLib::ByteVector& kept);

    TagLib::FileName name() const override { return name_.c_str(); }
    TagLib::ByteVector readBlock(unsigned long length) override;
    bool readOnly() const override { return true; }
    bool isOpen() const override { return file_.Valid(); }
    void seek(long offset, Position position) override;
    long tell() const override { return position_; }
    long length() override { return length_; }

    // The stream is opened for reading only, and the reader never saves.
    void writeBlock(const TagLib::ByteVector&) override {}
    void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
    void removeBlock(unsigned long, unsigned long) override {}
    void truncate(long) override {}

private:
    // The system copies a file from its cache in pages of this size. A copy whose target lies a
    // few bytes further into its page than the source does runs several times slower on some x86
    // processors (5 to 6 times on the AMD EPYC this was measured on), so the kept block and the
    // window start as far into their pages as the file's bytes do into theirs.
    static constexpr long kCachePage = 4096;
    // Four pages, read from the start of the page a small read falls in: a read of up to half of
    // it always fits.
    static constexpr std::size_t kWindowSize = 4 * kCachePage;
    using Window = std::array<char, kWindowSize + kCachePage>;

    TagLib::ByteVector ReadKept(unsigned int count);
    TagLib::ByteVector ReadWindowed(unsigned int count);
    char* WindowData();
    // Up to `count` bytes from `offset` into `target`: fewer only at the end of the file.
    std::size_t ReadAt(long offset, char* target, std::size_t count) const;

    std::string name_;
    FileDescriptor file_;
    long length_ = 0;
    long position_ = 0;
    std::unique_ptr<Window> window_;
    long windowStart_ = 0;
    std::size_t windowLength_ = 0;
    TagLib::ByteVector& kept_;
    bool keptInUse_ = false;
};
