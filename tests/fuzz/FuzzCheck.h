#pragma once

#include <cstdio>
#include <cstdlib>

// A property that does not hold ends the run like a crash, so libFuzzer keeps the input that broke
// it and the replay test fails on it.
inline void Require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", property);
        std::abort();
    }
}
