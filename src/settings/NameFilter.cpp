#include "settings/NameFilter.h"

#include <algorithm>

NameFilter::NameFilter(std::span<const std::string_view> texts)
    : seen_((std::size_t{1} << kHashBits) / 64)
{
    for (const std::string_view text : texts) {
        longest_ = std::max(longest_, text.size());
        for (std::size_t at = 0; at < text.size(); ++at) {
            const std::size_t most = std::min(kGram, text.size() - at);
            for (std::size_t length = 1; length <= most; ++length) {
                const std::uint32_t hash = Hash(text.substr(at, length));
                seen_[hash / 64] |= std::uint64_t{1} << (hash % 64);
            }
        }
    }
}

bool NameFilter::MayOccur(std::string_view name) const
{
    if (name.empty() || name.size() > longest_) {
        return false;
    }
    const std::size_t length = std::min(kGram, name.size());
    return Seen(name.substr(0, length)) && Seen(name.substr(name.size() - length));
}

std::uint32_t NameFilter::Hash(std::string_view gram)
{
    // The bytes and the length in one word, spread over the table by a multiplicative hash.
    std::uint64_t key = gram.size();
    for (const char byte : gram) {
        key = (key << 8) | static_cast<unsigned char>(byte);
    }
    return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ULL) >> (64 - kHashBits));
}

bool NameFilter::Seen(std::string_view gram) const
{
    const std::uint32_t hash = Hash(gram);
    return (seen_[hash / 64] >> (hash % 64) & 1U) != 0;
}
