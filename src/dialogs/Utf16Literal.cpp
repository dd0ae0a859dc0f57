/*
 * Writes UTF-16 text as C++ source for a u"" literal, keeping printable ASCII readable and
 * escaping the rest unit by unit, so a surrogate pair becomes two escapes.
 */
#include "dialogs/Utf16Literal.h"

#include <array>
#include <cstdio>

namespace {

bool IsHexDigit(char16_t unit)
{
    return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'f') ||
           (unit >= u'A' && unit <= u'F');
}

} // namespace

std::string Utf16Literal(QStringView text)
{
    std::string literal = "u\"";
    bool afterEscape = false;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (unit >= u' ' && unit < 0x7F && unit != u'"' && unit != u'\\') {
            // A \x escape takes in every hex digit after it, so the literal is closed and
            // reopened: é then a becomes u"\x00E9" u"a".
            if (afterEscape && IsHexDigit(unit)) {
                literal += "\" u\"";
            }
            literal += static_cast<char>(unit);
            afterEscape = false;
        } else {
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\x%04X", static_cast<unsigned>(unit));
            literal += escape.data();
            afterEscape = true;
        }
    }
    return literal + '"';
}
