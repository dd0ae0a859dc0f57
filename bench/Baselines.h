#pragma once

#include <benchmark/benchmark.h>
#include <cstddef>

// Times writing `bytes` bytes to a file, as plainly as a file can be written: the baseline of a
// writer that produces that many.
void TimeWritingBytes(benchmark::State& state, std::size_t bytes);
