#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// Where the first CR or LF of the text stands, or npos. A plain loop: find_first_of looks each
// byte up in the set with a call of its own, which made it most of the time a text of a million
// characters takes to read.
inline std::size_t FindLineBreak(std::string_view text)
{
    const auto found =
        std::find_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
    return found == text.end() ? std::string_view::npos
                               : static_cast<std::size_t>(found - text.begin());
}
