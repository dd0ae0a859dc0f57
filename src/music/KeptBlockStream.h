#pragma once

#include <cstdio>
#include <filesystem>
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
class KeptBlockStream final : public TagLib::IOStream
{
public:
    KeptBlockStream(const std::filesystem::path& file, TagLib::ByteVector& kept);
    ~KeptBlockStream() override;
    KeptBlockStream(const KeptBlockStream&) = delete;
    KeptBlockStream& operator=(const KeptBlockStream&) = delete;

    TagLib::FileName name() const override;
    TagLib::ByteVector readBlock(unsigned long length) override;
    bool readOnly() const override { return true; }
    bool isOpen() const override { return file_ != nullptr; }
    void seek(long offset, Position position) override;
    void clear() override;
    long tell() const override;
    long length() override { return length_; }

    // The stream is opened for reading only, and the reader never saves.
    void writeBlock(const TagLib::ByteVector&) override {}
    void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
    void removeBlock(unsigned long, unsigned long) override {}
    void truncate(long) override {}

private:
    unsigned long Remaining() const;

    std::string name_;
    std::FILE* file_ = nullptr;
    long length_ = 0;
    TagLib::ByteVector& kept_;
    bool keptInUse_ = false;
};
