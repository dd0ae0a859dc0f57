/*
 * Runs all programs' starts in one go, in rotating order, and then replays them to the cases. Time
 * triggers the rounds while starts_ is still empty; its callback hands out one stored start per
 * call, with reported_ as each program's cursor.
 */
#include "ProcessTurns.h"

#include <utility>

ProcessTurns::ProcessTurns(std::vector<Program> programs, int rounds)
    : programs_(std::move(programs)), rounds_(rounds), reported_(programs_.size(), 0)
{}

void ProcessTurns::RunRounds()
{
    starts_.assign(programs_.size(), {});
    for (int round = 0; round < rounds_ && failure_.empty(); ++round) {
        for (std::size_t turn = 0; turn < programs_.size(); ++turn) {
            // With three programs, round 1 visits them in the order 1, 2, 0.
            const std::size_t index = (static_cast<std::size_t>(round) + turn) % programs_.size();
            const Program& program = programs_[index];
            const std::optional<ProcessMeasurement> measured =
                MeasureOnce(program.command, program.folder);
            if (!measured) {
                // This text also ends the outer loop, and each later case reports it, even one
                // whose own starts succeeded.
                failure_ = CannotRun(program.command, program.folder);
                break;
            }
            starts_[index].push_back(*measured);
        }
    }
}

void ProcessTurns::Time(benchmark::State& state, std::size_t index)
{
    if (starts_.empty()) {
        RunRounds();
    }
    ReportStarts(state, [this, index](std::string& why) -> std::optional<ProcessMeasurement> {
        if (!failure_.empty()) {
            why = failure_;
            return std::nullopt;
        }
        if (reported_[index] == starts_[index].size()) {
            why = "more repetitions than rounds of starts";
            return std::nullopt;
        }
        return starts_[index][reported_[index]++];
    });
}
