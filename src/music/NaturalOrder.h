#pragma once

#include <string_view>

// File names as people sort them: runs of digits compare by their value ("2" before "10"), letters
// A-Z without regard to case, everything else byte by byte. True when `a` goes before `b`.
bool NaturalLess(std::string_view a, std::string_view b);
