#pragma once

#include <cstddef>
#include <string_view>

// One character of UTF-8 text.
struct Utf8Character
{
    std::size_t length; // bytes; 0 when the bytes are not a character
    char32_t code;
};

// The character at the start of `text`, which is not empty; length 0 when the bytes there are
// not one: cut short, overlong, a surrogate or beyond U+10FFFF.
Utf8Character DecodeUtf8(std::string_view text);
