#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Tells, cheaply and never wrongly in the negative, whether a name can occur in any of a few
// texts: a name longer than every text cannot, nor one of four bytes or more whose first or last
// four bytes stand nowhere in them. A Save links some 20 KB of text, in which a list of
// 100,000 names has a few dozen; the index of names need hold only those that pass.
class NameFilter
{
public:
    enum class Bytes
    {
        Exact,
        // Letters A-Z as a-z and '_' as ' ': a name passes when any of its spellings that differ
        // in letter case, or as stored before its underscores became blanks, may occur.
        AnySpelling
    };

    explicit NameFilter(std::span<const std::string_view> texts, Bytes bytes = Bytes::Exact);

    // Inline: a settings file asks this of each of its names.
    bool MayOccur(std::string_view name) const
    {
        if (name.empty() || name.size() > longest_) {
            return false;
        }
        // Names shorter than a window are few, and pass.
        return name.size() < kGram ||
               (Seen(name.data()) && Seen(name.data() + name.size() - kGram));
    }

private:
    // Enough bits that the windows of a post's lines leave nearly all of them clear.
    static constexpr unsigned kHashBits = 20;
    static constexpr std::size_t kGram = 4;

    static std::uint32_t Mix(std::uint64_t packed)
    {
        // The four bytes spread over the table by a multiplicative hash.
        return static_cast<std::uint32_t>((packed * 0x9E3779B97F4A7C15ULL) >> (64 - kHashBits));
    }
    unsigned char Map(char byte) const { return map_[static_cast<unsigned char>(byte)]; }
    // The window of four bytes from `gram` on.
    bool Seen(const char* gram) const
    {
        const std::uint64_t packed = std::uint64_t{Map(gram[0])} << 24 |
                                     std::uint64_t{Map(gram[1])} << 16 |
                                     std::uint64_t{Map(gram[2])} << 8 | Map(gram[3]);
        const std::uint32_t hash = Mix(packed);
        return (seen_[hash / 64] >> (hash % 64) & 1U) != 0;
    }

    const unsigned char* map_;        // 256 entries: each byte as compared
    std::vector<std::uint64_t> seen_; // one bit per hash of every window of four bytes
    std::size_t longest_ = 0;
};
