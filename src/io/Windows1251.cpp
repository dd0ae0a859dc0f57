#include "io/Windows1251.h"

#include "io/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// Code points of the bytes 0x80 to 0xFF. 0x98 has no character in the code page; it decodes to
// U+0098 so that every byte survives a round trip through Unicode.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

// The capitals and small letters of Russian lie in one row at both ends: found without the table.
constexpr char32_t kFirstCyrillicLetter = 0x0410;
constexpr char32_t kLastCyrillicLetter = 0x044F;
constexpr unsigned kFirstCyrillicLetterByte = 0xC0;

std::optional<char> ByteFor(char32_t codePoint)
{
    if (codePoint < 0x80) {
        return static_cast<char>(codePoint);
    }
    if (codePoint >= kFirstCyrillicLetter && codePoint <= kLastCyrillicLetter) {
        return static_cast<char>(kFirstCyrillicLetterByte + (codePoint - kFirstCyrillicLetter));
    }
    const auto* found = std::find(kUpperHalf.begin(), kUpperHalf.end(), codePoint);
    if (found == kUpperHalf.end()) {
        return std::nullopt;
    }
    return static_cast<char>(0x80 + (found - kUpperHalf.begin()));
}

// Where the first byte of 0x80 or above stands from `from` on, or the size when none does: eight
// bytes are tested at once, since names and URLs are mostly ASCII and short, and the last eight
// again, overlapping, instead of a tail byte by byte.
std::size_t FindNonAscii(std::string_view text, std::size_t from)
{
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    // The top bits of the eight bytes at `at`, the first byte's lowest.
    const auto tops = [data = text.data()](std::size_t at) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + at, kWord);
        if constexpr (std::endian::native == std::endian::big) {
            word = __builtin_bswap64(word);
        }
        return word & 0x8080808080808080ULL;
    };
    const auto firstIn = [](std::size_t at, std::uint64_t found) {
        return at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    };
    if (text.size() - from < kWord) {
        while (from < text.size() && static_cast<unsigned char>(text[from]) < 0x80) {
            ++from;
        }
        return from;
    }
    std::size_t at = from;
    for (; at + kWord <= text.size(); at += kWord) {
        if (const std::uint64_t found = tops(at); found != 0) {
            return firstIn(at, found);
        }
    }
    if (at == text.size()) {
        return at;
    }
    // The bytes of the last word before `at` are ASCII already.
    const std::size_t last = text.size() - kWord;
    const std::uint64_t found = tops(last) & (~std::uint64_t{0} << (8 * (at - last)));
    return found != 0 ? firstIn(last, found) : text.size();
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

void EncodeWindows1251(std::string_view utf8, Windows1251Text& into)
{
    std::string& bytes = into.bytes;
    bytes.clear();
    bytes.reserve(utf8.size());
    into.replaced = 0;
    std::size_t at = 0;
    while (at < utf8.size()) {
        // ASCII, most of any text, is the same bytes in both: copied a run at a time.
        const std::size_t ascii = FindNonAscii(utf8, at);
        bytes.append(utf8.substr(at, ascii - at));
        at = ascii;
        if (at == utf8.size()) {
            break;
        }
        const Utf8Character decoded = DecodeUtf8(utf8.substr(at));
        const std::optional<char> byte = decoded.length == 0 ? std::nullopt : ByteFor(decoded.code);
        if (byte) {
            bytes += *byte;
        } else {
            if (into.replaced++ == 0) {
                into.firstReplaced = bytes.size();
            }
            bytes += '?';
        }
        at += std::max<std::size_t>(decoded.length, 1);
    }
    if (into.replaced == 0) {
        into.firstReplaced = bytes.size();
    }
}

Windows1251Text EncodeWindows1251(std::string_view utf8)
{
    Windows1251Text result;
    EncodeWindows1251(utf8, result);
    return result;
}

bool IsAscii(std::string_view text)
{
    return FindNonAscii(text, 0) == text.size();
}

std::string DecodeWindows1251(std::string_view bytes)
{
    std::string result;
    result.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto value = static_cast<std::uint8_t>(byte);
        AppendUtf8(result, value < 0x80 ? value : kUpperHalf[value - 0x80u]);
    }
    return result;
}

bool IsValidUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = DecodeUtf8(text.substr(at)).length;
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}
