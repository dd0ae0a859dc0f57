/*
 * Measures a command by spawning it under a launcher, whose output comes back through a pipe as
 * two numbers. TimeProcess wraps that single start in a callback, and ReportStarts calls it once
 * per benchmark iteration, passing on the time and keeping the highest memory peak.
 */
#include "ProcessRun.h"

#include <algorithm>
#include <array>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Collects output in chunks until end of file or a read error. End of file comes only when no
// process holds the pipe's write end open.
std::string ReadAll(int descriptor)
{
    std::string text;
    std::array<char, 256> buffer{};
    for (ssize_t count = 0; (count = read(descriptor, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return text;
}

} // namespace

// Runs the command through the launcher, which reports what it measured on its output.
std::optional<ProcessMeasurement> MeasureOnce(const std::vector<std::string>& command,
                                              const std::filesystem::path& folder)
{
    // These pointers refer into `launcher` and `arguments`, so both must stay alive and unchanged
    // until the spawn. The copy exists because argv needs writable characters.
    std::vector<char*> argv;
    std::string launcher = SLEEVESCRIBE_BENCH_SPAWN;
    argv.push_back(launcher.data());
    std::vector<std::string> arguments = command;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child performs these in the order added: standard output must be the pipe before the
    // original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own write end has to go first, or ReadAll would never see end of file.
    close(pipeEnds[1]);
    const std::string report = error == 0 ? ReadAll(pipeEnds[0]) : std::string();
    close(pipeEnds[0]);
    if (error != 0) {
        return std::nullopt;
    }
    int status = 0;
    // Waiting comes after reading, since a child blocked on a full pipe could not exit. It also
    // reaps the child.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }

    std::istringstream fields(report);
    long long nanoseconds = 0;
    long peakKib = 0;
    fields >> nanoseconds >> peakKib;
    // Fails when either number is missing or malformed.
    if (!fields) {
        return std::nullopt;
    }
    // A report of "1500000000 2048" becomes 1.5 seconds and 2097152 bytes.
    return ProcessMeasurement{static_cast<double>(nanoseconds) * 1e-9,
                              static_cast<double>(peakKib) * 1024.0};
}

void ReportStarts(benchmark::State& state,
                  const std::function<std::optional<ProcessMeasurement>(std::string& why)>& next)
{
    double peakBytes = 0;
    for ([[maybe_unused]] auto _ : state) {
        std::string why;
        const std::optional<ProcessMeasurement> measured = next(why);
        if (!measured) {
            state.SkipWithError(why.c_str());
            break;
        }
        // The library uses this time only for benchmarks registered with UseManualTime.
        state.SetIterationTime(measured->seconds);
        peakBytes = std::max(peakBytes, measured->peakBytes);
    }
    state.counters["peak_memory"] =
        benchmark::Counter(peakBytes, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

std::string CannotRun(const std::vector<std::string>& command, const std::filesystem::path& folder)
{
    // Needs a non-empty command, as front() on an empty vector is undefined.
    return "cannot run " + command.front() + " in " + folder.string();
}

void TimeProcess(benchmark::State& state, const std::vector<std::string>& command,
                 const std::filesystem::path& folder)
{
    ReportStarts(state, [&](std::string& why) {
        std::optional<ProcessMeasurement> measured = MeasureOnce(command, folder);
        if (!measured) {
            why = CannotRun(command, folder);
        }
        return measured;
    });
}
