#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The core keeps all text as Windows-1251 bytes; these convert at the edges (Qt, JSON, terminals).

struct Windows1251Text
{
    std::string bytes;
    // Characters that Windows-1251 cannot hold; each was written as '?'.
    std::size_t replaced = 0;
    // Where the first of them stands in `bytes`; the size of `bytes` when none was replaced.
    std::size_t firstReplaced = 0;
};

// Invalid UTF-8 counts as one replaced character per offending byte.
Windows1251Text EncodeWindows1251(std::string_view utf8);
// The same into `into`, whose storage is kept: encoding text after text allocates once.
void EncodeWindows1251(std::string_view utf8, Windows1251Text& into);

// Whether the text is ASCII alone, which is the same bytes in UTF-8 and Windows-1251.
bool IsAscii(std::string_view text);

// Every byte decodes, so DecodeWindows1251 followed by EncodeWindows1251 gives the bytes back.
std::string DecodeWindows1251(std::string_view bytes);

// Whether the bytes are UTF-8 as a strict decoder takes it (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);
