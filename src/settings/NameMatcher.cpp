#include "settings/NameMatcher.h"

#include <algorithm>
#include <cstddef>

namespace {

// A node of the trie still to be given its children: the names order[lo, hi) share its prefix
// of `depth` bytes.
struct Pending
{
    std::uint32_t node;
    std::size_t lo;
    std::size_t hi;
    std::size_t depth;
};

} // namespace

NameMatcher::NameMatcher(const std::vector<std::string_view>& names)
    : rootNext_(256, kNone), nameLength_(names.size())
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        nameLength_[i] = names[i].size();
    }
    Build(names);
    Link();
}

void NameMatcher::Build(const std::vector<std::string_view>& names)
{
    std::vector<std::uint32_t> order;
    order.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty()) {
            order.push_back(static_cast<std::uint32_t>(i));
        }
    }
    // Stable, so that of equal names the first index comes first and becomes the output.
    std::stable_sort(order.begin(), order.end(),
                     [&names](std::uint32_t a, std::uint32_t b) { return names[a] < names[b]; });
    const auto byteAt = [&](std::size_t i, std::size_t depth) {
        return static_cast<unsigned char>(names[order[i]][depth]);
    };

    const auto addNode = [this](unsigned char label, std::uint32_t parent) {
        label_.push_back(label);
        firstChild_.push_back(0);
        childCount_.push_back(0);
        parent_.push_back(parent);
        output_.push_back(kNone);
        return static_cast<std::uint32_t>(label_.size() - 1);
    };
    addNode(0, kNone);

    // Nodes are made in the order their parents are taken from the queue, hence breadth first.
    std::vector<Pending> queue{{0, 0, order.size(), 0}};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Pending pending = queue[next];
        std::size_t i = pending.lo;
        if (i < pending.hi && names[order[i]].size() == pending.depth) {
            output_[pending.node] = order[i];
        }
        while (i < pending.hi && names[order[i]].size() == pending.depth) {
            ++i;
        }
        firstChild_[pending.node] = static_cast<std::uint32_t>(label_.size());
        while (i < pending.hi) {
            const unsigned char byte = byteAt(i, pending.depth);
            std::size_t j = i + 1;
            while (j < pending.hi && byteAt(j, pending.depth) == byte) {
                ++j;
            }
            queue.push_back({addNode(byte, pending.node), i, j, pending.depth + 1});
            i = j;
        }
        childCount_[pending.node] =
            static_cast<std::uint32_t>(label_.size()) - firstChild_[pending.node];
    }
    for (std::uint32_t c = firstChild_[0]; c < firstChild_[0] + childCount_[0]; ++c) {
        rootNext_[label_[c]] = c;
    }
}

void NameMatcher::Link()
{
    const std::size_t nodes = label_.size();
    fail_.assign(nodes, 0);
    outputLink_.assign(nodes, kNone);
    for (std::uint32_t v = 1; v < nodes; ++v) {
        const std::uint32_t parent = parent_[v];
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
    parent_ = {};
}

std::uint32_t NameMatcher::Child(std::uint32_t node, unsigned char byte) const
{
    if (node == 0) {
        return rootNext_[byte];
    }
    const auto first = label_.begin() + static_cast<std::ptrdiff_t>(firstChild_[node]);
    const auto last = first + static_cast<std::ptrdiff_t>(childCount_[node]);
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
