#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Finds every occurrence of any of a fixed set of names in a text, in one pass over the text
// (Aho-Corasick). Bytes are compared as they are, case included. Holds no view of the names.
class NameMatcher
{
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    struct Match
    {
        std::size_t start;
        std::uint32_t name; // index into the names the matcher was built from

        friend bool operator==(const Match&, const Match&) = default;
    };

    // Empty names are never found; of names given twice, only the first index is reported.
    explicit NameMatcher(const std::vector<std::string_view>& names);

    // For a name that FindAll reports: its index and those of the names equal to it, ascending.
    std::span<const std::uint32_t> SameNames(std::uint32_t name) const;

    // Appends every occurrence of every name, ordered by where it ends and, among those ending
    // together, longest first.
    void FindAll(std::string_view text, std::vector<Match>& matches) const;

private:
    struct SameRun
    {
        std::uint32_t begin = 0; // into sameNames_
        std::uint32_t count = 0;
    };

    std::uint32_t Child(std::uint32_t node, unsigned char byte) const;
    void Build(const std::vector<std::string_view>& names);
    void Link();

    // One entry per trie node, breadth first; the children of a node are contiguous and sorted,
    // and follow those of the node before it.
    std::vector<unsigned char> label_;
    std::vector<std::uint32_t> firstChild_; // and one more: the children of n end at that of n + 1
    std::vector<std::uint32_t> fail_;
    std::vector<std::uint32_t> output_;     // the name ending here, or kNone
    std::vector<std::uint32_t> outputLink_; // the nearest node on the fail chain with an output
    std::vector<std::uint32_t> rootNext_;   // all 256 moves from the root, kNone for none
    std::vector<std::size_t> nameLength_;
    std::vector<SameRun> sameRun_; // per name; empty but for the names reported
    std::vector<std::uint32_t> sameNames_;
};
