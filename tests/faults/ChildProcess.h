#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <utility>
#include <vector>

// What a fault test takes away from a child before it runs.
struct ChildSetup
{
    // The size a file may grow to. SIGXFSZ is ignored, so a write past it fails with EFBIG, as a
    // write to a full disk fails with ENOSPC.
    std::optional<rlim_t> fileSizeLimit;
    // The memory the child may map, which makes allocations past it fail as on a full machine.
    std::optional<rlim_t> addressSpaceLimit;
    // Root runs as "nobody", so that permission bits bind it, and starts a copy of the program in a
    // folder nobody may enter; anyone else runs as they are.
    bool dropRoot = false;
    std::vector<std::pair<std::string, std::string>> environment; // set on top of the parent's
};

struct ChildOutcome
{
    bool exited = false;
    int exitCode = -1;  // when it exited
    int signal = 0;     // when a signal ended it
    std::string errors; // its standard error, or what the forked body returned

    bool Succeeded() const { return exited && exitCode == 0; }
};

// A program started with fork and exec; its standard output is thrown away, its standard error
// kept. A child still running when this ends is killed and reaped.
class ChildProcess
{
public:
    ChildProcess(const std::vector<std::string>& command, const ChildSetup& setup = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Kill();
    ChildOutcome Wait();

private:
    pid_t pid_ = -1;
    int errors_ = -1; // the read end of its standard error
};

ChildOutcome RunToEnd(const std::vector<std::string>& command, const ChildSetup& setup = {});

// Runs `body` in a forked copy of this process set up as asked, and gives back what it returned.
ChildOutcome RunForked(const ChildSetup& setup, const std::function<std::string()>& body);

// The user a root child runs as, for files it must own.
uid_t NobodyUid();
gid_t NobodyGid();
