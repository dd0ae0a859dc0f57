/*
 * Copies the text character by character as DecodeUtf8 finds them, writing controls and broken
 * bytes as codes in angle brackets.
 */
#include "format/PrintableText.h"

#include "io/Utf8.h"

#include <array>
#include <cstdio>

namespace {

std::string CodeText(std::string_view prefix, char32_t code, int digits)
{
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "%0*X", digits, static_cast<unsigned>(code));
    return "<" + std::string(prefix) + hex.data() + ">";
}

} // namespace

std::string PrintableText(std::string_view text)
{
    std::string shown;
    while (!text.empty()) {
        const auto [length, code] = DecodeUtf8(text);
        // Only one byte is dropped, so that a character right after a broken byte is still found.
        if (length == 0) {
            shown += CodeText("0x", static_cast<unsigned char>(text.front()), 2);
            text.remove_prefix(1);
            continue;
        }
        // DEL and U+0080 to U+009F count too.
        const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
        shown += control ? CodeText("U+", code, 4) : std::string(text.substr(0, length));
        text.remove_prefix(length);
    }
    return shown;
}
