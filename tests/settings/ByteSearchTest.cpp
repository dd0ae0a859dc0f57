#include "io/ByteSearch.h"

#include <gtest/gtest.h>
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

} // namespace
