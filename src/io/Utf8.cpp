/*
 * Decodes one character: the lead byte gives the length, each continuation byte adds six bits, and
 * the finished value is range-checked.
 */
#include "io/Utf8.h"

namespace {

// The bytes of the UTF-8 character that starts with `lead`, or 0 when no character starts so.
std::size_t Utf8Length(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    // 0x80 to 0xBF only continue a character; 0xC0 and 0xC1 could only begin overlong ASCII.
    if (lead < 0xC2 || lead > 0xF4) {
        return 0;
    }
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

} // namespace

Utf8Character DecodeUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = Utf8Length(lead);
    if (length == 0 || length > text.size()) {
        return {0, 0};
    }
    // The mask keeps the lead's payload bits: D0 90 has length 2, so 0xD0 & 0x1F is 0x10, and the
    // loop makes it 0x410.
    char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return {0, 0};
        }
        code = (code << 6) | (next & 0x3FU);
    }
    const char32_t least = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {0, 0};
    }
    return {length, code};
}
