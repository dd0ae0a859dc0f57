/*
 * Finds {...} pairs in a line and rewrites them as bold tags. The search and the rewriting are
 * separate, so the pairs can be had without changing the line. After a pair the search goes on
 * behind its '}', which makes the pairs ordered and free of overlap; the copying in
 * EmphasizeBraces relies on this.
 */
#include "post/BraceEmphasis.h"

namespace {

constexpr std::string_view kBoldOpen = "[b]";
constexpr std::string_view kBoldClose = "[/b]";

} // namespace

BracePairs FindBracePairs(std::string_view line)
{
    BracePairs found;
    std::size_t from = 0;
    for (;;) {
        const std::size_t open = line.find('{', from);
        if (open == std::string_view::npos) {
            return found;
        }
        // A second '{' before the '}' is plain text: "{a{b}" is one pair and becomes "[b]a{b[/b]".
        const std::size_t close = line.find('}', open + 1);
        if (close == std::string_view::npos) {
            found.unclosed = open;
            return found;
        }
        found.pairs.emplace_back(open, close);
        from = close + 1;
    }
}

void EmphasizeBraces(std::string& line)
{
    const auto pairs = FindBracePairs(line).pairs;
    if (pairs.empty()) {
        return;
    }
    std::string rewritten;
    // Each pair grows the line by five characters: seven for the tags, less two for the braces.
    rewritten.reserve(line.size() + pairs.size() * (kBoldOpen.size() + kBoldClose.size() - 2));
    // The view reads the line's own storage, so the line must stay untouched until the final
    // assignment.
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
