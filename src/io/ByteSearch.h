#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace byte_search {

using Block16 = unsigned char __attribute__((vector_size(16)));

enum class Packing
{
    Machine, // the target's own instruction where it has one
    Plain    // any target
};

// A compared block, a byte of ones where a sought byte stands, as one bit a byte: the first
// byte's is the lowest. Plainly, the top bit of each of eight bytes is gathered into the top byte
// of a word by one multiplication (each bit lands on its own place, so nothing carries).
template <Packing packing, typename Found> std::uint32_t PackedBits(Found found)
{
#if defined(__SSE2__)
    if constexpr (packing == Packing::Machine) {
        return static_cast<std::uint32_t>(_mm_movemask_epi8(std::bit_cast<__m128i>(found)));
    }
#endif
    std::array<std::uint64_t, 2> halves{};
    std::memcpy(halves.data(), &found, sizeof found);
    std::uint32_t bits = 0;
    for (std::size_t half = 0; half < halves.size(); ++half) {
        std::uint64_t word = halves[half];
        if constexpr (std::endian::native == std::endian::big) {
            word = __builtin_bswap64(word);
        }
        const auto packed = ((word & 0x8080808080808080ULL) * 0x0002040810204081ULL) >> 56;
        bits |= static_cast<std::uint32_t>(packed) << (8 * half);
    }
    return bits;
}

} // namespace byte_search

// 64 bytes, compared sixteen at a time, and the places of the bytes sought as one bit a byte,
// the first byte's the lowest. A reader of many short lines takes the masks of a block once and
// finds each line's bytes in them by a count of zero bits, where a search for each would start
// over.
class ByteBlock
{
public:
    static constexpr std::size_t kSize = 64;

    // The kSize bytes from `at` on.
    explicit ByteBlock(const char* at) { std::memcpy(parts_.data(), at, sizeof parts_); }

    template <char... Sought> std::uint64_t Mask() const
    {
        return MaskBy<byte_search::Packing::Machine, Sought...>();
    }

    template <byte_search::Packing packing, char... Sought> std::uint64_t MaskBy() const
    {
        const auto part = [this](std::size_t index) {
            const auto found = ((parts_[index] == static_cast<unsigned char>(Sought)) | ...);
            return std::uint64_t{byte_search::PackedBits<packing>(found)} << (16 * index);
        };
        return part(0) | part(1) | part(2) | part(3);
    }

private:
    std::array<byte_search::Block16, 4> parts_;
};
