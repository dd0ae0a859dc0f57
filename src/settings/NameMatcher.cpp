#include "settings/NameMatcher.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace {

// A node of the trie still to be given its children: the entries [lo, hi) of the level share its
// prefix of `depth` bytes.
struct Pending
{
    std::uint32_t node;
    std::uint32_t lo;
    std::uint32_t hi;
    std::uint32_t depth;
};

// A name still to be placed in the trie.
struct Entry
{
    std::uint32_t name;
    std::uint32_t length;
    const char* bytes; // into the names copied side by side
};

// What orders the names at a depth: 0 for a name that ends there, else 1 + its byte there.
using Key = std::uint16_t;
constexpr std::size_t kKeys = 257;
// Below this many names, sorting by insertion costs less than counting the keys.
constexpr std::size_t kInsertionSortLimit = 32;

// The names still to be placed, each with its key at the depth being built, and room for a copy
// of both.
struct Level
{
    std::vector<Entry> entries;
    std::vector<Key> keys;
    std::vector<Entry> scratchEntries;
    std::vector<Key> scratchKeys;
};

void InsertionSort(Level& level, std::size_t lo, std::size_t hi)
{
    for (std::size_t i = lo + 1; i < hi; ++i) {
        const Entry entry = level.entries[i];
        const Key key = level.keys[i];
        std::size_t j = i;
        for (; j > lo && level.keys[j - 1] > key; --j) {
            level.entries[j] = level.entries[j - 1];
            level.keys[j] = level.keys[j - 1];
        }
        level.entries[j] = entry;
        level.keys[j] = key;
    }
}

void CountingSort(Level& level, std::size_t lo, std::size_t hi, Key least, Key most)
{
    std::array<std::size_t, kKeys + 1> start{};
    for (std::size_t i = lo; i < hi; ++i) {
        ++start[level.keys[i] - least + 1U];
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(most - least) + 1U; ++k) {
        start[k + 1] += start[k];
    }
    for (std::size_t i = lo; i < hi; ++i) {
        const std::size_t to = lo + start[level.keys[i] - least]++;
        level.scratchEntries[to] = level.entries[i];
        level.scratchKeys[to] = level.keys[i];
    }
    const auto from = static_cast<std::ptrdiff_t>(lo);
    const auto to = static_cast<std::ptrdiff_t>(hi);
    std::copy(level.scratchEntries.begin() + from, level.scratchEntries.begin() + to,
              level.entries.begin() + from);
    std::copy(level.scratchKeys.begin() + from, level.scratchKeys.begin() + to,
              level.keys.begin() + from);
}

// Gives entries [range.lo, range.hi), which share a prefix of range.depth bytes, their keys at
// that depth and orders them by key, keeping the order of equal keys: a radix sort, one byte per
// level of the trie. Each name's byte is read once per level.
void SortByKey(Level& level, const Pending& range)
{
    bool sorted = true;
    Key least = kKeys;
    Key most = 0;
    for (std::size_t i = range.lo; i < range.hi; ++i) {
        const Entry& entry = level.entries[i];
        const Key key =
            range.depth == entry.length
                ? 0
                : static_cast<Key>(1U + static_cast<unsigned char>(entry.bytes[range.depth]));
        level.keys[i] = key;
        sorted = sorted && (i == range.lo || level.keys[i - 1] <= key);
        least = std::min(least, key);
        most = std::max(most, key);
    }
    if (sorted) {
        return;
    }
    if (range.hi - range.lo <= kInsertionSortLimit) {
        InsertionSort(level, range.lo, range.hi);
    } else {
        CountingSort(level, range.lo, range.hi, least, most);
    }
}

} // namespace

NameMatcher::NameMatcher(const std::vector<std::string_view>& names)
    : rootNext_(256, kNone), nameLength_(names.size()), sameRun_(names.size())
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        nameLength_[i] = names[i].size();
    }
    Build(names);
    Link();
}

std::span<const std::uint32_t> NameMatcher::SameNames(std::uint32_t name) const
{
    const SameRun run = sameRun_[name];
    return std::span<const std::uint32_t>(sameNames_).subspan(run.begin, run.count);
}

void NameMatcher::Build(const std::vector<std::string_view>& names)
{
    // The names copied side by side: each level of the trie reads a byte of every name still
    // being placed, and scattered names would make most of those reads miss the cache.
    std::size_t size = 0;
    for (const std::string_view name : names) {
        size += name.size();
    }
    std::string packed;
    packed.reserve(size);
    for (const std::string_view name : names) {
        packed.append(name);
    }
    // In index order, which the sort keeps among equal keys: of equal names the first index
    // comes first and becomes the output.
    Level level;
    level.entries.reserve(names.size());
    for (std::size_t i = 0, at = 0; i < names.size(); at += names[i].size(), ++i) {
        if (!names[i].empty()) {
            level.entries.push_back({static_cast<std::uint32_t>(i),
                                     static_cast<std::uint32_t>(names[i].size()),
                                     packed.data() + at});
        }
    }
    level.keys.resize(level.entries.size());
    level.scratchEntries.resize(level.entries.size());
    level.scratchKeys.resize(level.entries.size());
    sameNames_.reserve(level.entries.size());

    const auto addNode = [this](unsigned char label) {
        label_.push_back(label);
        firstChild_.push_back(0);
        output_.push_back(kNone);
        return static_cast<std::uint32_t>(label_.size() - 1);
    };
    addNode(0);

    // Level by level, each node's children made in the order the nodes were: breadth first, and
    // the children of one node follow those of the node before it.
    std::vector<Pending> nodes{{0, 0, static_cast<std::uint32_t>(level.entries.size()), 0}};
    std::vector<Pending> nextNodes;
    while (!nodes.empty()) {
        for (const Pending& pending : nodes) {
            SortByKey(level, pending);
            std::uint32_t i = pending.lo;
            while (i < pending.hi && level.keys[i] == 0) {
                ++i;
            }
            if (i > pending.lo) {
                const std::uint32_t first = level.entries[pending.lo].name;
                output_[pending.node] = first;
                sameRun_[first] = {static_cast<std::uint32_t>(sameNames_.size()), i - pending.lo};
                for (std::uint32_t same = pending.lo; same < i; ++same) {
                    sameNames_.push_back(level.entries[same].name);
                }
            }
            firstChild_[pending.node] = static_cast<std::uint32_t>(label_.size());
            while (i < pending.hi) {
                const Key key = level.keys[i];
                std::uint32_t j = i + 1;
                while (j < pending.hi && level.keys[j] == key) {
                    ++j;
                }
                const auto byte = static_cast<unsigned char>(key - 1);
                nextNodes.push_back({addNode(byte), i, j, pending.depth + 1});
                i = j;
            }
        }
        nodes.swap(nextNodes);
        nextNodes.clear();
    }
    firstChild_.push_back(static_cast<std::uint32_t>(label_.size()));
    for (std::uint32_t c = firstChild_[0]; c < firstChild_[1]; ++c) {
        rootNext_[label_[c]] = c;
    }
}

void NameMatcher::Link()
{
    const std::size_t nodes = label_.size();
    fail_.assign(nodes, 0);
    outputLink_.assign(nodes, kNone);
    // Parents in order, so every node is linked after the shallower ones its fail chain visits.
    for (std::uint32_t parent = 0; parent < nodes; ++parent) {
        for (std::uint32_t v = firstChild_[parent]; v < firstChild_[parent + 1]; ++v) {
            if (parent != 0) {
                std::uint32_t f = fail_[parent];
                std::uint32_t target = Child(f, label_[v]);
                while (target == kNone && f != 0) {
                    f = fail_[f];
                    target = Child(f, label_[v]);
                }
                fail_[v] = target == kNone ? 0 : target;
            }
            const std::uint32_t f = fail_[v];
            outputLink_[v] = output_[f] != kNone ? f : outputLink_[f];
        }
    }
}

std::uint32_t NameMatcher::Child(std::uint32_t node, unsigned char byte) const
{
    if (node == 0) {
        return rootNext_[byte];
    }
    const auto first = label_.begin() + static_cast<std::ptrdiff_t>(firstChild_[node]);
    const auto last = label_.begin() + static_cast<std::ptrdiff_t>(firstChild_[node + 1]);
    const auto found = std::lower_bound(first, last, byte);
    return found != last && *found == byte ? static_cast<std::uint32_t>(found - label_.begin())
                                           : kNone;
}

void NameMatcher::FindAll(std::string_view text, std::vector<Match>& matches) const
{
    std::uint32_t state = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        std::uint32_t next = Child(state, byte);
        while (next == kNone && state != 0) {
            state = fail_[state];
            next = Child(state, byte);
        }
        state = next == kNone ? 0 : next;
        for (std::uint32_t node = output_[state] != kNone ? state : outputLink_[state];
             node != kNone; node = outputLink_[node]) {
            const std::uint32_t name = output_[node];
            matches.push_back({at + 1 - nameLength_[name], name});
        }
    }
}
