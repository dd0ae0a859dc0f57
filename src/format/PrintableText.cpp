#include "format/PrintableText.h"

#include <array>
#include <cstdio>
#include <utility>

namespace {

std::string CodeText(std::string_view prefix, char32_t code, int digits)
{
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "%0*X", digits, static_cast<unsigned>(code));
    return "<" + std::string(prefix) + hex.data() + ">";
}

// The bytes of the UTF-8 character that starts with `lead`, or 0 when no character starts so.
std::size_t Utf8Length(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if (lead < 0xC2 || lead > 0xF4) {
        return 0;
    }
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The length of the UTF-8 character at the start of `text` and its code, or 0 when the bytes
// there are not one: cut short, overlong, a surrogate or beyond U+10FFFF.
std::pair<std::size_t, char32_t> DecodeUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = Utf8Length(lead);
    if (length == 0 || length > text.size()) {
        return {0, 0};
    }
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

} // namespace

std::string PrintableText(std::string_view text)
{
    std::string shown;
    while (!text.empty()) {
        const auto [length, code] = DecodeUtf8(text);
        if (length == 0) {
            shown += CodeText("0x", static_cast<unsigned char>(text.front()), 2);
            text.remove_prefix(1);
            continue;
        }
        const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
        shown += control ? CodeText("U+", code, 4) : std::string(text.substr(0, length));
        text.remove_prefix(length);
    }
    return shown;
}
