/*
 * Writes pseudo-random JSON text piece by piece, without a JSON library. RandomReleaseText lays
 * down the outer object, Member picks a key and the sort of value for it, and the smaller helpers
 * fill that in. Mutated works on finished text and knows nothing of its structure. Randomness
 * comes from the generator the caller passes, so later texts depend on the draws made for earlier
 * ones.
 */
#include "RandomReleaseText.h"

#include "format/ReleaseDocument.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

// The distribution includes both ends, hence the - 1: a count of 6 gives 0 to 5. The count must be
// at least 1, as 0 - 1 wraps round to the largest std::size_t.
std::size_t Below(std::mt19937& random, std::size_t count)
{
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

bool OneIn(std::mt19937& random, std::size_t count)
{
    return Below(random, count) == 0;
}

// Returns a reference into `items`, not a copy, so the table must outlive the use; it must not be
// empty either, as Below needs a count of at least 1.
template <typename Items> const auto& Pick(std::mt19937& random, const Items& items)
{
    return items[Below(random, items.size())];
}

// Pieces of a string's text as JSON holds them, escapes and all.
const std::array<std::string_view, 25> kPieces = {
    "x",
    " ",
    "   ",
    "Ann",
    "\xD0\x9B\xD0\xB8\xD0\xBD\xD0\xB8\xD1\x8F",
    "\xE2\x99\xAB",
    "\xC3\xA9",
    "\xE2\x82\xAC",
    "\xE6\x97\xA5\xE6\x9C\xAC",
    "\\t",
    "\\\"",
    "\\\\",
    "\\/",
    "\\b",
    "\\f",
    "\\u0001",
    "\\u00e9",
    "\\u266B",
    "\\ud83c\\udfb5",
    "\xF0\x9F\x8E\xB5",
    "\x7F",
    "\\u0085",
    "-",
    "\xC2\xA0",
    "\xD0\x81",
};

// Bytes nlohmann's reader refuses in a string: a surrogate, beyond U+10FFFF, overlong forms, a
// lone continuation byte, a character cut short.
const std::array<std::string_view, 8> kBrokenUtf8 = {
    "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE0\x80\xAF",    "\xC1\xBF", "\xF0\x80\x80\x80",
    "\x80",         "\xE2\x99",         "\xF5\x80\x80\x80"};

// Line breaks, which only a box may hold.
const std::array<std::string_view, 4> kBreaks = {"\\n", "\\r", "\\r\\n", "\\u000A"};

// A third of the calls draw from the table, and one of its five entries is empty, so a blank comes
// out in 4 of 15 calls.
std::string Blank(std::mt19937& random)
{
    static const std::array<std::string_view, 5> kBlanks = {"", " ", "\n  ", "\t", "\r\n    "};
    return std::string(OneIn(random, 3) ? Pick(random, kBlanks) : "");
}

// A string; now and then one that holds a zero character, or a line break where `lines` is not.
std::string Text(std::mt19937& random, bool lines = false)
{
    std::string text;
    const std::size_t pieces = Below(random, 6);
    for (std::size_t i = 0; i < pieces; ++i) {
        // The chances apply in turn, to what the tests above leave. With `lines` set a break is
        // drawn for 11/12 x 1/4, about 23% of the pieces, without it for about 1.5%.
        if (OneIn(random, 12)) {
            // Longer than a slot: a cut may fall inside the run, or the run be blank.
            text.append(150 + Below(random, 120), OneIn(random, 2) ? ' ' : 'y');
        } else if (OneIn(random, lines ? 4 : 60)) {
            text += Pick(random, kBreaks);
        } else if (OneIn(random, 200)) {
            text += "\\u0000";
        } else if (OneIn(random, 300)) {
            text += Pick(random, kBrokenUtf8);
        } else {
            text += Pick(random, kPieces);
        }
    }
    // The pieces are escaped already, so nothing is escaped here; a bare quote in a piece would
    // end the string early.
    return '"' + text + '"';
}

std::string AnyValue(std::mt19937& random, int depth);

std::string Container(std::mt19937& random, int depth, bool object)
{
    std::string text = object ? "{" : "[";
    const std::size_t count = Below(random, 4);
    for (std::size_t i = 0; i < count; ++i) {
        text += (i > 0 ? "," : "") + Blank(random);
        if (object) {
            text += Text(random) + Blank(random) + ":";
        }
        text += AnyValue(random, depth + 1) + Blank(random);
    }
    return text + (object ? "}" : "]");
}

// A value of any kind.
std::string AnyValue(std::mt19937& random, int depth)
{
    // 1e999 is beyond the range of a double, and 18446744073709551616 is 2^64, one more than an
    // unsigned 64-bit integer holds.
    static const std::array<std::string_view, 8> kScalars = {
        "true", "false", "null", "0", "-12.5e3", "1971", "1e999", "18446744073709551616"};
    // Past depth 2 the draw is limited to the first two cases, which ends the recursion. Box and
    // Options pass 2, so a container drawn there holds scalars and strings alone.
    switch (Below(random, depth > 2 ? 2 : 4)) {
    case 0:
        return std::string(Pick(random, kScalars));
    case 1:
        return Text(random);
    case 2:
        return Container(random, depth, false);
    default:
        return Container(random, depth, true);
    }
}

std::string Box(std::mt19937& random)
{
    std::string text = "[";
    // Past 100, the most any box holds.
    const std::size_t count = OneIn(random, 3) ? Below(random, 130) : Below(random, 6);
    for (std::size_t i = 0; i < count; ++i) {
        text += (i > 0 ? "," : "") + Blank(random);
        text += OneIn(random, 400) ? AnyValue(random, 2)
                : OneIn(random, 4) ? std::string(R"("   ")")
                                   : Text(random, true);
    }
    return text + Blank(random) + "]";
}

std::string Options(std::mt19937& random)
{
    std::string text = "{";
    const std::size_t count = Below(random, 8);
    for (std::size_t i = 0; i < count; ++i) {
        const bool known = !OneIn(random, 20);
        const std::string name =
            known ? std::string(Pick(random, kExportOptionFields).name) : "emphasizeTitle";
        text += (i > 0 ? "," : "") + Blank(random) + '"' + name + "\":" + Blank(random);
        text += OneIn(random, 20) ? AnyValue(random, 2) : OneIn(random, 2) ? "true" : "false";
    }
    return text + "}";
}

std::string Member(std::mt19937& random)
{
    // The draw is cut into ranges: 0 to 17 a single line (45%), 18 to 31 a box (35%), 32 and 33
    // the link text (5%), 34 to 37 options (10%), 38 and 39 an unknown key (5%). The returns below
    // rely on the limits rising.
    const std::size_t kind = Below(random, 40);
    // Mostly the value the key takes, now and then another kind.
    const bool fitting = !OneIn(random, 25);
    if (kind < 18) {
        const std::string name(Pick(random, kSingleLineFields).name);
        return '"' + name + "\":" + Blank(random) + (fitting ? Text(random) : AnyValue(random, 1));
    }
    if (kind < 32) {
        const std::string name(Pick(random, kMultiLineFields).name);
        return '"' + name + "\":" + Blank(random) + (fitting ? Box(random) : AnyValue(random, 1));
    }
    if (kind < 34) {
        return "\"linkText\":" + Blank(random) + (fitting ? Text(random) : AnyValue(random, 1));
    }
    if (kind < 38) {
        return "\"options\":" + Blank(random) + (fitting ? Options(random) : AnyValue(random, 1));
    }
    static const std::array<std::string_view, 4> kUnknown = {"genre", "Artist", "a\\u0001b",
                                                             "review "};
    return '"' + std::string(Pick(random, kUnknown)) + "\":" + AnyValue(random, 1);
}

} // namespace

std::string RandomReleaseText(std::mt19937& random)
{
    std::string text = OneIn(random, 10) ? "\xEF\xBB\xBF" : "";
    text += Blank(random);
    // The root need not be an object; AnyValue may still draw one, with arbitrary keys.
    if (OneIn(random, 30)) {
        return text + AnyValue(random, 0);
    }
    text += "{";
    const std::size_t members = Below(random, 9);
    for (std::size_t i = 0; i < members; ++i) {
        text += (i > 0 ? "," : "") + Blank(random) + Member(random) + Blank(random);
    }
    return text + "}" + Blank(random);
}

std::string Mutated(std::string text, std::mt19937& random)
{
    // The zero byte needs its length given: a view made from the plain literal would end at the
    // first zero and be empty.
    static const std::array<std::string_view, 19> kBytes = {"{",
                                                            "}",
                                                            "[",
                                                            "]",
                                                            ",",
                                                            ":",
                                                            "\"",
                                                            "\\",
                                                            std::string_view("\0", 1),
                                                            "\xC0",
                                                            "\xE2",
                                                            "\x80",
                                                            "1",
                                                            "n",
                                                            " ",
                                                            "\n",
                                                            "\xED\xA0\x80",
                                                            "\xF4\x90\x80\x80",
                                                            "\xE0\x80\xAF"};
    const std::size_t edits = 1 + Below(random, 3);
    // Erasing can leave the text empty, and Below cannot draw from a size of 0, so the edits stop
    // there.
    for (std::size_t i = 0; i < edits && !text.empty(); ++i) {
        // A byte position, not a character's, so an edit may split a UTF-8 sequence or an escape.
        // It is below the size, so nothing is inserted after the last byte.
        const std::size_t at = Below(random, text.size());
        switch (Below(random, 3)) {
        case 0:
            text.erase(at, 1);
            break;
        case 1:
            text.insert(at, Pick(random, kBytes));
            break;
        default:
            text.replace(at, 1, Pick(random, kBytes));
            break;
        }
    }
    return text;
}
