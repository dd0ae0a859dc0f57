/*
 * Checks the conversion between UTF-8 and Windows-1251 in both directions, and the test for valid
 * UTF-8. Fixed examples come first; then EncodeWindows1251 is compared on random texts with
 * EncodeByDefinition, a slow encoder that looks up one character at a time in a table built from
 * DecodeWindows1251. The comparison covers the bytes, the number of replacements and the place of
 * the first one, for both forms of the encoder.
 */
#include "io/Windows1251.h"

#include "io/Utf8.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(Windows1251Test, EncodesRussianAndAscii)
{
    const Windows1251Text text = EncodeWindows1251("Лейбл: ECM, №5 — ё");
    // The literal is split before the 5 because a hex escape takes in every hex digit that follows
    // it, and \xB95 would be read as one escape.
    EXPECT_EQ(text.bytes, "\xCB\xE5\xE9\xE1\xEB: ECM, \xB9"
                          "5 \x97 \xB8");
    EXPECT_EQ(text.replaced, 0u);
}

TEST(Windows1251Test, WritesAQuestionMarkForWhatItCannotHold)
{
    const Windows1251Text text = EncodeWindows1251("日本 é 😀");
    // One '?' stands for one character, not for one byte: the emoji takes four bytes of UTF-8 and
    // still gives a single mark.
    EXPECT_EQ(text.bytes, "?? ? ?");
    EXPECT_EQ(text.replaced, 4u);
}

TEST(Windows1251Test, InvalidUtf8IsReplacedBytewise)
{
    const Windows1251Text text = EncodeWindows1251("a\xC3(b\xE2\x82");
    // The byte C3 is not followed by a continuation byte, so it alone is replaced and the '('
    // survives. The cut-short E2 82 at the end gives one mark for each of its two bytes, three in
    // all.
    EXPECT_EQ(text.bytes, "a?(b??");
    EXPECT_EQ(text.replaced, 3u);
}

TEST(Windows1251Test, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    // Byte 0x98, which the code page leaves unassigned, has to come back as well, so the decoder
    // must give it a character the encoder knows.
    const Windows1251Text back = EncodeWindows1251(DecodeWindows1251(all));
    EXPECT_EQ(back.bytes, all);
    EXPECT_EQ(back.replaced, 0u);
}

// The code page as its definition reads, one character at a time: each byte decoded gives the
// character it holds; any other character, and each byte of what is no character, is a '?'.
Windows1251Text EncodeByDefinition(std::string_view utf8)
{
    // Built once, since the random test calls this function thousands of times. The transparent
    // comparison lets find take a string_view without making a string of it.
    static const std::map<std::string, char, std::less<>> kByteOf = [] {
        std::map<std::string, char, std::less<>> bytes;
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            bytes.emplace(DecodeWindows1251(std::string_view(&c, 1)), c);
        }
        return bytes;
    }();
    Windows1251Text text;
    std::size_t at = 0;
    while (at < utf8.size()) {
        // A length of 0 means that no valid character starts here.
        const std::size_t length = DecodeUtf8(utf8.substr(at)).length;
        const auto found = length == 0 ? kByteOf.end() : kByteOf.find(utf8.substr(at, length));
        if (found == kByteOf.end()) {
            // firstReplaced is an offset into the encoded bytes, not into the UTF-8: a text
            // encoded as "a?b" gives 1. Without any replacement it is the size of the output, set
            // after the loop.
            if (text.replaced++ == 0) {
                text.firstReplaced = text.bytes.size();
            }
            text.bytes += '?';
        } else {
            text.bytes += found->second;
        }
        // An invalid byte is stepped over alone, so the loop moves on and each such byte gets its
        // own mark.
        at += std::max<std::size_t>(length, 1);
    }
    if (text.replaced == 0) {
        text.firstReplaced = text.bytes.size();
    }
    return text;
}

// Writes one code point as UTF-8 without checking it, so the caller must keep out surrogates and
// values above 0x10FFFF. For 0x0416 the upper bits give 0xC0 | 0x10 = 0xD0 and the lower six 0x80
// | 0x16 = 0x96.
std::string Utf8Of(char32_t code)
{
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// Text of every kind an edge meets: long ASCII runs at every alignment, the code page's letters
// and signs, characters it lacks, stray and cut-short bytes.
std::string RandomText(std::mt19937& random)
{
    std::string text;
    const int pieces = std::uniform_int_distribution(0, 12)(random);
    for (int i = 0; i < pieces; ++i) {
        switch (std::uniform_int_distribution(0, 5)(random)) {
        case 0:
            text.append(std::uniform_int_distribution<std::size_t>(1, 40)(random),
                        static_cast<char>(std::uniform_int_distribution(0x01, 0x7F)(random)));
            break;
        case 1: {
            const char byte = static_cast<char>(std::uniform_int_distribution(0x80, 0xFF)(random));
            text += DecodeWindows1251(std::string_view(&byte, 1));
            break;
        }
        case 2:
            // The range ends at 0xD7FF, just before the surrogates, which are no characters in
            // UTF-8.
            text +=
                Utf8Of(static_cast<char32_t>(std::uniform_int_distribution(0x80, 0xD7FF)(random)));
            break;
        case 3:
            text += Utf8Of(
                static_cast<char32_t>(std::uniform_int_distribution(0x10000, 0x10FFFF)(random)));
            break;
        case 4:
            // A stray byte may also complete a lead byte left by the piece before it, which then
            // makes a valid character.
            text += static_cast<char>(std::uniform_int_distribution(0x80, 0xFF)(random));
            break;
        default:
            text += Utf8Of(0x0416).substr(0, 1); // a lead byte alone
            break;
        }
    }
    return text;
}

TEST(Windows1251Test, EncodesAsTheCodePageDefinesOnAnyText)
{
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(1251);
    // Lives across the rounds, so it still holds the result of the previous, often longer text
    // when the next one is encoded.
    Windows1251Text reused;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = RandomText(random);
        const Windows1251Text expected = EncodeByDefinition(text);
        const Windows1251Text encoded = EncodeWindows1251(text);
        ASSERT_EQ(encoded.bytes, expected.bytes) << testing::PrintToString(text);
        ASSERT_EQ(encoded.replaced, expected.replaced) << testing::PrintToString(text);
        ASSERT_EQ(encoded.firstReplaced, expected.firstReplaced) << testing::PrintToString(text);
        // Encoding into storage that held the text before gives the same.
        EncodeWindows1251(text, reused);
        ASSERT_EQ(reused.bytes, expected.bytes) << testing::PrintToString(text);
        ASSERT_EQ(reused.replaced, expected.replaced) << testing::PrintToString(text);
        ASSERT_EQ(reused.firstReplaced, expected.firstReplaced) << testing::PrintToString(text);
    }
}

TEST(Windows1251Test, DecodesToUtf8)
{
    EXPECT_EQ(DecodeWindows1251("\xCF\xF0\xE8\xE2\xE5\xF2"), "Привет");
    EXPECT_EQ(DecodeWindows1251("\x88"), "€");
}

} // namespace

TEST(Windows1251Test, TellsUtf8FromOtherBytes)
{
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("Пётр Ōsaka ☂ \xF0\x9F\x8E\xB5"));
    // CF B8 happens to be a valid two-byte character; only F2 followed by F0 breaks the rule, so a
    // check of the first character alone would be misled.
    EXPECT_FALSE(IsValidUtf8("\xCF\xB8\xF2\xF0")); // "Пётр" in Windows-1251
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));         // an overlong '/'
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));     // a surrogate
    EXPECT_FALSE(IsValidUtf8("ok \xE2\x98"));      // cut short
}
