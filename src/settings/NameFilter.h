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

    bool MayOccur(std::string_view name) const;

private:
    // Enough bits that the windows of a post's lines leave nearly all of them clear.
    static constexpr unsigned kHashBits = 20;
    static constexpr std::size_t kGram = 4;

    static std::uint32_t Mix(std::uint64_t packed);
    unsigned char Map(char byte) const { return map_[static_cast<unsigned char>(byte)]; }
    bool Seen(std::string_view gram) const;

    const unsigned char* map_;        // 256 entries: each byte as compared
    std::vector<std::uint64_t> seen_; // one bit per hash of every window of four bytes
    std::size_t longest_ = 0;
};
