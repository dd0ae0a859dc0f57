#pragma once

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ProcessMeasurement
{
    double seconds = 0;
    double peakBytes = 0;
};

// One start of `command` (the program first) in `folder`: the time from start to exit and the
// peak resident memory, or nothing when it cannot start or fails.
std::optional<ProcessMeasurement> MeasureOnce(const std::vector<std::string>& command,
                                              const std::filesystem::path& folder);

// Why a case that starts `command` in `folder` ends.
std::string CannotRun(const std::vector<std::string>& command, const std::filesystem::path& folder);

// Reports the starts `next` gives as the state's iterations: each one's time as the iteration's
// time and the highest peak resident memory as the counter "peak_memory". When `next` gives
// nothing, the case ends with the reason it wrote.
void ReportStarts(benchmark::State& state,
                  const std::function<std::optional<ProcessMeasurement>(std::string& why)>& next);

// Starts `command` (the program first) in `folder` once per iteration and reports the time from
// start to exit as the iteration's time and its peak resident memory as the counter
// "peak_memory". A program that cannot start or fails ends the case with its reason.
void TimeProcess(benchmark::State& state, const std::vector<std::string>& command,
                 const std::filesystem::path& folder);
