#include "io/ByteSearch.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace std::string_literals;

namespace {

// Every length up to three blocks, the sought byte at every place in it and the search started
// before, at and after it: the first of the bytes sought is found wherever it stands in a block,
// in the bytes after the last whole block, or not at all.
TEST(FindFirstOfTest, FindsTheFirstSoughtByteWhereverItStands)
{
    for (std::size_t size = 0; size <= 48; ++size) {
        for (std::size_t place = 0; place < size; ++place) {
            for (const char sought : {'\r', '\n'}) {
                std::string text(size, 'x');
                text[place] = sought;
                SCOPED_TRACE(testing::Message()
                             << size << " bytes, " << int{sought} << " at " << place);
                EXPECT_EQ((FindFirstOf<'\r', '\n'>(text, 0)), place);
                EXPECT_EQ((FindFirstOf<'\r', '\n'>(text, place)), place);
                EXPECT_EQ((FindFirstOf<'\r', '\n'>(text, place + 1)), size);
                EXPECT_EQ((FindFirstOf<'='>(text, 0)), size);
                if (place + 1 < size) {
                    text[size - 1] = '\r';
                    EXPECT_EQ((FindFirstOf<'\r', '\n'>(text, 0)), place);
                    EXPECT_EQ((FindFirstOf<'\r', '\n'>(text, place + 1)), size - 1);
                }
            }
        }
    }
}

TEST(FindFirstOfTest, ComparesEveryBitOfEachByte)
{
    // Bytes that differ from '\n' or '=' in one bit, or are them with the top bit set, filling
    // two blocks before the bytes sought.
    const std::string nearMisses = "\x8A\x0B\x08\x0E\x02\x4A\x3C\x3F\xBD\x7D\x2D\x1D"s;
    const std::string text = nearMisses + nearMisses + nearMisses + "\n\xFF=\0"s;
    const std::size_t found = 3 * nearMisses.size();
    EXPECT_EQ((FindFirstOf<'\n', '='>(text, 0)), found);
    EXPECT_EQ((FindFirstOf<'='>(text, 0)), found + 2);
    EXPECT_EQ((FindFirstOf<'\xFF'>(text, 0)), found + 1);
    EXPECT_EQ((FindFirstOf<'\xBD'>(text, 9)), nearMisses.size() + 8);
    EXPECT_EQ((FindFirstOf<'\0'>(text, 0)), found + 3);
    EXPECT_EQ((FindFirstOf<'\r'>(text, 0)), text.size());
    EXPECT_EQ((FindFirstOf<'\r'>(std::string_view{}, 0)), 0U);
}

// Where each sought byte stands in the 64 bytes, a byte at a time.
template <char... Sought> std::uint64_t MaskByteByByte(const char* block)
{
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < ByteBlock::kSize; ++i) {
        if (((block[i] == Sought) || ...)) {
            mask |= std::uint64_t{1} << i;
        }
    }
    return mask;
}

// Blocks of random bytes, some of every value and many sought or one bit from it: the machine's
// packing and the plain one both give each byte's bit in its place.
TEST(ByteBlockTest, MarksEachSoughtByteInItsPlace)
{
    const std::string dense = "\r\n=\x8D\x8A\xBD\x0C\x0B\x0E\x3C\x3F\x1D\x2D\0"s;
    std::mt19937 random(64);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<std::size_t> denseByte(0, dense.size() - 1);
    for (int round = 0; round < 5000; ++round) {
        std::string bytes(ByteBlock::kSize + 1, '\0');
        for (char& byte : bytes) {
            byte = round % 2 == 0 ? dense[denseByte(random)] : static_cast<char>(anyByte(random));
        }
        // Off the alignment of the string's own storage too.
        const char* block = bytes.data() + round % 2;
        SCOPED_TRACE(testing::PrintToString(std::string(block, ByteBlock::kSize)));
        const ByteBlock marked(block);
        using byte_search::Packing;
        EXPECT_EQ((marked.Mask<'\r', '\n', '='>()), (MaskByteByByte<'\r', '\n', '='>(block)));
        EXPECT_EQ((marked.MaskBy<Packing::Plain, '\r', '\n', '='>()),
                  (MaskByteByByte<'\r', '\n', '='>(block)));
        EXPECT_EQ((marked.Mask<'\xBD'>()), (MaskByteByByte<'\xBD'>(block)));
        EXPECT_EQ((marked.MaskBy<Packing::Plain, '\xBD'>()), (MaskByteByByte<'\xBD'>(block)));
    }
}

// One sought byte at each place, alone: no bit of the packing carries into another.
TEST(ByteBlockTest, MarksASoughtByteAtEveryPlace)
{
    using byte_search::Packing;
    for (std::size_t place = 0; place < ByteBlock::kSize; ++place) {
        for (const char other : {'\0', '\xFF', '<'}) {
            std::string bytes(ByteBlock::kSize, other);
            bytes[place] = '=';
            const ByteBlock marked(bytes.data());
            SCOPED_TRACE(testing::Message() << place << " among " << int{other});
            EXPECT_EQ(marked.Mask<'='>(), std::uint64_t{1} << place);
            EXPECT_EQ((marked.MaskBy<Packing::Plain, '='>()), std::uint64_t{1} << place);
            EXPECT_EQ((marked.MaskBy<Packing::Plain, '\x01'>()), 0U);
        }
    }
}

} // namespace
