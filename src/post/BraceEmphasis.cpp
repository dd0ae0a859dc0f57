#include "post/BraceEmphasis.h"

#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kBoldOpen = "[b]";
constexpr std::string_view kBoldClose = "[/b]";

// The positions of each '{' and its '}', in line order.
std::vector<std::pair<std::size_t, std::size_t>> FindBracePairs(std::string_view line)
{
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::size_t from = 0;
    for (;;) {
        const std::size_t open = line.find('{', from);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = line.find('}', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        pairs.emplace_back(open, close);
        from = close + 1;
    }
    return pairs;
}

} // namespace

void EmphasizeBraces(std::string& line)
{
    const auto pairs = FindBracePairs(line);
    if (pairs.empty()) {
        return;
    }
    std::string rewritten;
    rewritten.reserve(line.size() + pairs.size() * (kBoldOpen.size() + kBoldClose.size() - 2));
    const std::string_view text = line;
    std::size_t copied = 0;
    for (const auto& [open, close] : pairs) {
        rewritten.append(text.substr(copied, open - copied));
        rewritten.append(kBoldOpen);
        rewritten.append(text.substr(open + 1, close - open - 1));
        rewritten.append(kBoldClose);
        copied = close + 1;
    }
    rewritten.append(text.substr(copied));
    line = std::move(rewritten);
}
