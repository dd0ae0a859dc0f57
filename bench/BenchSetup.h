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
// Cases that start a window, compared within a few percent: as WholeProcess, with more starts,
// and the geometric mean of the starts ("gmean") in place of their median. A start of the same
// window here takes about 40 or about 52 ms, seldom between, so the median of a few dozen falls
// between the two and moves by 3 to 5 % with a few starts. Two programs started in turns
// (ProcessTurns) are compared by the ratio of their geometric means, which is the geometric mean
// of the ratios of their starts in the same round; one start to the next scatters by about a
// sixth, so 301 rounds put that within about 1 %.
inline constexpr int kWindowStarts = 301;
void WindowStart(benchmark::internal::Benchmark* bench);
