#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Where the first of a few bytes stands in `text` from `from` on, or the size when none does.
// Sixteen bytes are compared at once (GCC and Clang lower the vector type to the machine's
// vector instructions), so each byte is looked at once however many are sought: memchr would
// take one pass for each, and std::find_first_of one look at the set for every byte.
template <char... Sought> std::size_t FindFirstOf(std::string_view text, std::size_t from)
{
    using Block = unsigned char __attribute__((vector_size(16)));
    constexpr std::size_t kBlock = sizeof(Block);
    constexpr std::size_t kWide = 4 * kBlock;
    const char* data = text.data();
    const auto hits = [data](std::size_t at) {
        Block block;
        std::memcpy(&block, data + at, kBlock);
        return ((block == static_cast<unsigned char>(Sought)) | ...);
    };
    // The block's comparisons as two words, a byte of ones where a sought byte stands.
    const auto words = [](const auto& block) {
        struct Words
        {
            std::uint64_t low;
            std::uint64_t high;
        } halves{};
        std::memcpy(&halves, &block, kBlock);
        return halves;
    };
    const auto firstSetByte = [](std::uint64_t word) {
        const int zeros = std::endian::native == std::endian::little ? std::countr_zero(word)
                                                                     : std::countl_zero(word);
        return static_cast<std::size_t>(zeros) / 8;
    };
    std::size_t at = from;
    // Most lines end within a few blocks; past them, four blocks are compared before each test.
    std::size_t narrowUntil = from + kWide;
    for (; at + kBlock <= text.size(); at += kBlock) {
        if (at >= narrowUntil) {
            for (; at + kWide <= text.size(); at += kWide) {
                const auto wide = words(hits(at) | hits(at + kBlock) | hits(at + 2 * kBlock) |
                                        hits(at + 3 * kBlock));
                if ((wide.low | wide.high) != 0) {
                    break;
                }
            }
            narrowUntil = at + kWide;
            if (at + kBlock > text.size()) {
                break;
            }
        }
        const auto found = words(hits(at));
        if (found.low != 0) {
            return at + firstSetByte(found.low);
        }
        if (found.high != 0) {
            return at + kBlock / 2 + firstSetByte(found.high);
        }
    }
    for (; at < text.size(); ++at) {
        if (((data[at] == Sought) || ...)) {
            return at;
        }
    }
    return text.size();
}
