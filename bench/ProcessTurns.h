#pragma once

#include "ProcessRun.h"

#include <cstddef>
#include <string>

// Programs started in turns: every round starts each of them once, the first of a round moving on
// by one, so that two programs' starts in one round meet the machine in the same state and their
// ratio can be taken round by round (BenchSetup.h: WindowStart). The rounds run when a case first
// asks for a start; each case then reports its own program's starts, one per repetition.
class ProcessTurns
{
public:
    struct Program
    {
        std::vector<std::string> command;
        std::filesystem::path folder;
    };

    ProcessTurns(std::vector<Program> programs, int rounds);

    // The state's iterations are the next starts of program `index`.
    void Time(benchmark::State& state, std::size_t index);

private:
    void RunRounds();

    std::vector<Program> programs_;
    int rounds_;
    std::vector<std::vector<ProcessMeasurement>> starts_; // by program, in the order they ran
    std::vector<std::size_t> reported_;                   // by program
    std::string failure_;
};
