#pragma once

#include <benchmark/benchmark.h>
#include <filesystem>

// What every case of one run shares: where its inputs lie and how it is repeated.

const std::filesystem::path& BenchInputsFolder();
void SetBenchInputsFolder(std::filesystem::path folder);

// Once for each count of references, the count as the argument.
void EachReferenceCount(benchmark::internal::Benchmark* bench);

// Cases timed inside this process: the median of a few repetitions.
void InProcess(benchmark::internal::Benchmark* bench);

// Cases that start a program: one start per repetition, the median of many.
void WholeProcess(benchmark::internal::Benchmark* bench);
// Cases that start a window, compared within a few percent: as WholeProcess, with more starts.
// A start scatters by about a tenth, so the median of 21 starts scatters by about 3 %, the whole
// margin the form's limit leaves over its baseline; the median of 61 by under 2 %.
inline constexpr int kWindowStarts = 61;
void WindowStart(benchmark::internal::Benchmark* bench);
