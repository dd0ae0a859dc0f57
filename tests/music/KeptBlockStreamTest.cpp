#include "music/KeptBlockStream.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kKiB = 1024;

// Bytes that differ from file to file and along each file, so that a block from the wrong file or
// the wrong place shows.
std::string Bytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

std::string Text(const TagLib::ByteVector& block)
{
    return block.isEmpty() ? std::string() : std::string(block.data(), block.size());
}

} // namespace

// Successive files read into one kept memory: smaller than the last, larger, from any place in
// the file, and asking for more than is left.
TEST(KeptBlockStream, EachFilesBlockIsItsOwnBytes)
{
    struct Case
    {
        const char* name;
        std::size_t fileSize;
        long offset;
        unsigned long length;
        std::size_t expected;
    };
    const std::vector<Case> cases = {
        {"first", 300 * kKiB, 10, 200 * kKiB, 200 * kKiB},
        {"smaller than the last", 150 * kKiB, 4096, 100 * kKiB, 100 * kKiB},
        {"larger than any before", 700 * kKiB, 4093, 600 * kKiB, 600 * kKiB},
        {"longer than what is left", 120 * kKiB, 50 * kKiB, 200 * kKiB, 70 * kKiB},
        {"small", 20 * kKiB, 3, 1000, 1000},
    };
    TempFolder folder;
    TagLib::ByteVector kept;
    unsigned seed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = Bytes(c.fileSize, ++seed);
        const fs::path file = folder.Write(std::to_string(seed) + ".bin", bytes);
        KeptBlockStream stream(file, kept);
        ASSERT_TRUE(stream.isOpen());
        EXPECT_EQ(stream.length(), static_cast<long>(c.fileSize));
        stream.seek(c.offset, TagLib::IOStream::Beginning);
        const TagLib::ByteVector block = stream.readBlock(c.length);
        EXPECT_EQ(block.size(), c.expected);
        EXPECT_TRUE(Text(block) == bytes.substr(static_cast<std::size_t>(c.offset), c.expected));
        EXPECT_EQ(stream.tell(), c.offset + static_cast<long>(c.expected));
    }
}

// TagLib may keep what it read; a later read into the same memory, of the same file or the next,
// must leave it as it was.
TEST(KeptBlockStream, BlocksStillHeldKeepTheirBytes)
{
    TempFolder folder;
    const std::string first = Bytes(400 * kKiB, 1);
    const std::string second = Bytes(400 * kKiB, 2);
    const fs::path firstFile = folder.Write("first.bin", first);
    const fs::path secondFile = folder.Write("second.bin", second);
    TagLib::ByteVector kept;

    TagLib::ByteVector held;
    TagLib::ByteVector heldToo;
    {
        KeptBlockStream stream(firstFile, kept);
        held = stream.readBlock(200 * kKiB);
        heldToo = stream.readBlock(200 * kKiB);
    }
    KeptBlockStream stream(secondFile, kept);
    const TagLib::ByteVector next = stream.readBlock(300 * kKiB);

    EXPECT_TRUE(Text(held) == first.substr(0, 200 * kKiB));
    EXPECT_TRUE(Text(heldToo) == first.substr(200 * kKiB));
    EXPECT_TRUE(Text(next) == second.substr(0, 300 * kKiB));
}

TEST(KeptBlockStream, SeeksFromEachPositionAndStopsAtTheEnd)
{
    TempFolder folder;
    const std::string bytes = Bytes(10 * kKiB, 3);
    TagLib::ByteVector kept;
    KeptBlockStream stream(folder.Write("a.bin", bytes), kept);

    stream.seek(-100, TagLib::IOStream::End);
    EXPECT_EQ(stream.tell(), static_cast<long>(bytes.size()) - 100);
    EXPECT_TRUE(Text(stream.readBlock(1000)) == bytes.substr(bytes.size() - 100));
    EXPECT_TRUE(stream.readBlock(10).isEmpty());

    stream.seek(5, TagLib::IOStream::Beginning);
    stream.seek(10, TagLib::IOStream::Current);
    EXPECT_EQ(stream.tell(), 15);
    EXPECT_TRUE(Text(stream.readBlock(4)) == bytes.substr(15, 4));

    stream.seek(static_cast<long>(bytes.size()) + 50, TagLib::IOStream::Beginning);
    EXPECT_TRUE(stream.readBlock(10).isEmpty());
    stream.seek(0, TagLib::IOStream::Beginning);
    EXPECT_TRUE(Text(stream.readBlock(8)) == bytes.substr(0, 8));
    EXPECT_TRUE(stream.readOnly());
}

TEST(KeptBlockStream, AFileThatCannotBeOpenedReadsAsNothing)
{
    TempFolder folder;
    TagLib::ByteVector kept;
    KeptBlockStream stream(folder.Path() / "missing.mp3", kept);
    EXPECT_FALSE(stream.isOpen());
    EXPECT_EQ(stream.length(), 0);
    EXPECT_TRUE(stream.readBlock(100 * kKiB).isEmpty());
    EXPECT_EQ(std::string(stream.name()), (folder.Path() / "missing.mp3").string());
}

// A damaged header may claim a tag far larger than its file.
TEST(KeptBlockStream, AClaimBeyondTheFileTakesNoMoreMemoryThanTheFile)
{
    TempFolder folder;
    const std::string bytes = Bytes(100 * kKiB, 4);
    TagLib::ByteVector kept;
    KeptBlockStream stream(folder.Write("damaged.mp3", bytes), kept);
    stream.seek(10, TagLib::IOStream::Beginning);
    EXPECT_TRUE(Text(stream.readBlock(256 * kKiB * kKiB)) == bytes.substr(10));
    EXPECT_LT(kept.size(), 2 * bytes.size());
}

// Reads of a few kilobytes in a row, as TagLib scans frames: each crosses pages and windows.
TEST(KeptBlockStream, SmallReadsInARowGiveTheFileInOrder)
{
    TempFolder folder;
    const std::string bytes = Bytes(100 * kKiB + 7, 5);
    TagLib::ByteVector kept;
    KeptBlockStream stream(folder.Write("a.bin", bytes), kept);
    for (const unsigned long step : {1UL, 3000UL, 8 * kKiB, 8 * kKiB + 1}) {
        SCOPED_TRACE(step);
        stream.seek(0, TagLib::IOStream::Beginning);
        std::string read;
        for (TagLib::ByteVector block = stream.readBlock(step); !block.isEmpty();
             block = stream.readBlock(step)) {
            read += Text(block);
        }
        EXPECT_TRUE(read == bytes);
    }
}
