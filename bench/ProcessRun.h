#pragma once

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

// Starts `command` (the program first) in `folder` once per iteration and reports the time from
// start to exit as the iteration's time and its peak resident memory as the counter
// "peak_memory". A program that cannot start or fails ends the case with its reason.
void TimeProcess(benchmark::State& state, const std::vector<std::string>& command,
                 const std::filesystem::path& folder);
