/*
 * Fills the bitmap that the header's inline lookup tests, one bit for each hashed four-byte window
 * of the texts. Both sides pass bytes through the same map, built at compile time, so equal
 * windows always hash alike.
 */
#include "settings/NameFilter.h"

#include <algorithm>
#include <array>

namespace {

using ByteMap = std::array<unsigned char, 256>;

constexpr ByteMap MakeByteMap(NameFilter::Bytes bytes)
{
    ByteMap map{};
    for (std::size_t byte = 0; byte < map.size(); ++byte) {
        map[byte] = static_cast<unsigned char>(byte);
    }
    if (bytes == NameFilter::Bytes::AnySpelling) {
        for (std::size_t byte = 'A'; byte <= 'Z'; ++byte) {
            map[byte] = static_cast<unsigned char>(byte - 'A' + 'a');
        }
        map['_'] = ' ';
    }
    return map;
}

constexpr ByteMap kExact = MakeByteMap(NameFilter::Bytes::Exact);
constexpr ByteMap kAnySpelling = MakeByteMap(NameFilter::Bytes::AnySpelling);

} // namespace

// The bitmap takes 2^20 / 64 = 16384 words, however short the texts are.
NameFilter::NameFilter(std::span<const std::string_view> texts, Bytes bytes)
    : map_(bytes == Bytes::Exact ? kExact.data() : kAnySpelling.data()),
      seen_((std::size_t{1} << kHashBits) / 64)
{
    for (const std::string_view text : texts) {
        longest_ = std::max(longest_, text.size());
        // Each window of four bytes, the last three bytes shifted out as the next comes in.
        std::uint64_t packed = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            // Without the mask, older bytes would stay in the upper half and change the hash,
            // which Seen() computes from four bytes alone.
            packed = ((packed << 8) | Map(text[at])) & 0xFFFFFFFFU;
            // The first window is complete at index 3; a shorter text sets no bit but still counts
            // towards longest_.
            if (at + 1 >= kGram) {
                const std::uint32_t hash = Mix(packed);
                seen_[hash / 64] |= std::uint64_t{1} << (hash % 64);
            }
        }
    }
}
