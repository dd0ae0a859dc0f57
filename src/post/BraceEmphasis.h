#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How brace emphasis pairs the braces of a line. Pairs never nest: a pair is the first '{' from
// the current position and the first '}' after it; a '{' with no '}' after it ends the search.
struct BracePairs
{
    std::vector<std::pair<std::size_t, std::size_t>> pairs; // positions of each '{' and its '}'
    std::optional<std::size_t> unclosed;                    // the '{' that ended the search
};

BracePairs FindBracePairs(std::string_view line);

// Rewrites each {...} pair of the line as [b]...[/b].
void EmphasizeBraces(std::string& line);
