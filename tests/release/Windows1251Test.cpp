#include "io/Windows1251.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Windows1251Test, EncodesRussianAndAscii)
{
    const Windows1251Text text = EncodeWindows1251("Лейбл: ECM, №5 — ё");
    EXPECT_EQ(text.bytes, "\xCB\xE5\xE9\xE1\xEB: ECM, \xB9"
                          "5 \x97 \xB8");
    EXPECT_EQ(text.replaced, 0u);
}

TEST(Windows1251Test, WritesAQuestionMarkForWhatItCannotHold)
{
    const Windows1251Text text = EncodeWindows1251("日本 é 😀");
    EXPECT_EQ(text.bytes, "?? ? ?");
    EXPECT_EQ(text.replaced, 4u);
}

TEST(Windows1251Test, InvalidUtf8IsReplacedBytewise)
{
    const Windows1251Text text = EncodeWindows1251("a\xC3(b\xE2\x82");
    EXPECT_EQ(text.bytes, "a?(b??");
    EXPECT_EQ(text.replaced, 3u);
}

TEST(Windows1251Test, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    const Windows1251Text back = EncodeWindows1251(DecodeWindows1251(all));
    EXPECT_EQ(back.bytes, all);
    EXPECT_EQ(back.replaced, 0u);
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
    EXPECT_FALSE(IsValidUtf8("\xCF\xB8\xF2\xF0")); // "Пётр" in Windows-1251
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));         // an overlong '/'
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));     // a surrogate
    EXPECT_FALSE(IsValidUtf8("ok \xE2\x98"));      // cut short
}
