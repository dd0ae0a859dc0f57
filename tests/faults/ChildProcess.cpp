/*
 * Starts child processes under the limits a test asks for and turns the way they end into a
 * ChildOutcome. ChildProcess forks and execs a program, RunForked forks and calls a function; in
 * both, the child goes through ApplySetup first, and the parent drains a pipe to its end before it
 * reaps. Looking up nobody, copying the program and making the pipe come before the fork, so their
 * failures throw in the parent.
 */
#include "ChildProcess.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <map>
#include <pwd.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const passwd& Nobody()
{
    // Filled by the first call and inherited by later forks, so ApplySetup needs no user lookup in
    // the child. The copy is shallow: its string pointers still lead into the C library's storage,
    // and only the two numeric ids are read from it.
    static const passwd nobody = [] {
        const passwd* entry = ::getpwnam("nobody");
        if (entry == nullptr) {
            throw std::runtime_error("the system has no user nobody");
        }
        return *entry;
    }();
    return nobody;
}

// In the child, before it runs anything: false when a step failed.
bool ApplySetup(const ChildSetup& setup)
{
    for (const auto& [name, value] : setup.environment) {
        if (::setenv(name.c_str(), value.c_str(), 1) != 0) {
            return false;
        }
    }
    if (setup.fileSizeLimit) {
        // An ignored signal stays ignored across exec, so the started program gets the failed
        // write instead of dying.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are the same, so a child without privileges can't raise it again.
        const rlimit limit{*setup.fileSizeLimit, *setup.fileSizeLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return false;
        }
    }
    if (setup.addressSpaceLimit) {
        const rlimit limit{*setup.addressSpaceLimit, *setup.addressSpaceLimit};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) {
            return false;
        }
    }
    if (setup.dropRoot && ::geteuid() == 0) {
        // The user goes last: once setuid has given up root, the process may no longer change its
        // groups.
        return ::setgroups(0, nullptr) == 0 && ::setgid(NobodyGid()) == 0 &&
               ::setuid(NobodyUid()) == 0;
    }
    return true;
}

// Ends only when every copy of the write end is closed, so a grandchild that inherited it keeps
// this waiting. An interrupted read is tried again; any other error returns what came so far.
std::string ReadToEnd(int fd)
{
    std::string text;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count > 0) {
            text.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

bool WriteAll(int fd, const std::string& text)
{
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// Blocks until the child ends. A child killed by SIGKILL gives exited false, exitCode -1 and
// signal 9; one that returns 3 gives exited true, exitCode 3 and signal 0.
ChildOutcome Reap(pid_t pid, std::string errors)
{
    int status = 0;
    ChildOutcome outcome;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            outcome.errors = "waitpid failed";
            return outcome;
        }
    }
    outcome.exited = WIFEXITED(status);
    outcome.exitCode = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    outcome.errors = std::move(errors);
    return outcome;
}

struct Pipe
{
    Pipe()
    {
        // Close-on-exec keeps a program started meanwhile from holding another child's write end,
        // which would put off the end that ReadToEnd waits for.
        if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
    }
    std::array<int, 2> ends{};
};

// Copies of the programs that a child run as nobody starts, in a folder nobody may enter: the
// build folder may lie where nobody may not, such as a checkout in /root.
class ProgramCopies
{
public:
    ProgramCopies() = default;
    ProgramCopies(const ProgramCopies&) = delete;
    ProgramCopies& operator=(const ProgramCopies&) = delete;
    ~ProgramCopies()
    {
        // Children leave by exec or _exit, which run no static destructors, so the folder goes
        // only when the parent exits.
        if (!folder_.empty()) {
            std::error_code error;
            std::filesystem::remove_all(folder_, error);
        }
    }

    std::string Reachable(const std::string& program)
    {
        namespace fs = std::filesystem;
        const auto known = copies_.find(program);
        if (known != copies_.end()) {
            return known->second;
        }
        if (folder_.empty()) {
            std::string pattern =
                (fs::temp_directory_path() / "sleevescribe-programs-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) {
                throw std::runtime_error("mkdtemp failed");
            }
            folder_ = pattern;
            // mkdtemp makes the folder for its owner alone; the execute bit for others lets nobody
            // reach a copy by its path without listing the folder.
            fs::permissions(folder_, fs::perms::owner_all | fs::perms::others_exec);
        }
        const fs::path copy = folder_ / fs::path(program).filename();
        fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy,
                        fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        return copies_.emplace(program, copy.string()).first->second;
    }

private:
    std::filesystem::path folder_;
    std::map<std::string, std::string> copies_;
};

std::string ProgramToStart(const std::string& program, const ChildSetup& setup)
{
    // The same condition as in ApplySetup: a copy is needed just when the child will change its
    // user.
    if (!setup.dropRoot || ::geteuid() != 0) {
        return program;
    }
    static ProgramCopies copies;
    return copies.Reachable(program);
}

// Codes a child exits with when it could not become what the test asked for.
constexpr int kSetupFailed = 125;
constexpr int kExecFailed = 126;

} // namespace

uid_t NobodyUid()
{
    return Nobody().pw_uid;
}

gid_t NobodyGid()
{
    return Nobody().pw_gid;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const ChildSetup& setup)
{
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& argument : command) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    std::string program = command.empty() ? std::string() : ProgramToStart(command[0], setup);
    if (!command.empty()) {
        // argv points into `command` and `program`, so both must live until the fork, after which
        // the child has its own memory.
        argv[0] = program.data();
    }
    argv.push_back(nullptr);
    const Pipe errors;
    Nobody(); // looked up before the fork
    pid_ = ::fork();
    if (pid_ < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        // Descriptors made by dup2 don't carry close-on-exec, so these two survive the exec while
        // the pipe's own ends close. ApplySetup comes last, so its limits and the change of user
        // can't hinder this plumbing.
        if (devNull < 0 || ::dup2(devNull, STDOUT_FILENO) < 0 ||
            ::dup2(errors.ends[1], STDERR_FILENO) < 0 || !ApplySetup(setup)) {
            ::_exit(kSetupFailed);
        }
        ::execv(argv[0], argv.data());
        ::_exit(kExecFailed);
    }
    ::close(errors.ends[1]);
    // The parent has given up its own write end by now; with it open, ReadToEnd would never see
    // the end.
    errors_ = errors.ends[0];
}

ChildProcess::~ChildProcess()
{
    // Does nothing after Wait. Otherwise Kill must come first, since Wait would sit reading for as
    // long as the child runs.
    if (pid_ > 0) {
        Kill();
        Wait();
    }
}

void ChildProcess::Kill()
{
    // kill with a pid of -1 would signal every process this user may signal.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
    }
}

// To be called once, as it closes the pipe and gives up the pid. Reading comes before reaping
// because a child that fills the pipe blocks until someone reads, and would never exit.
ChildOutcome ChildProcess::Wait()
{
    std::string text = ReadToEnd(errors_);
    ::close(errors_);
    // Cleared here so that the destructor can't signal a pid that is already reaped and perhaps in
    // use again.
    const pid_t pid = std::exchange(pid_, -1);
    return Reap(pid, std::move(text));
}

ChildOutcome RunToEnd(const std::vector<std::string>& command, const ChildSetup& setup)
{
    return ChildProcess(command, setup).Wait();
}

ChildOutcome RunForked(const ChildSetup& setup, const std::function<std::string()>& body)
{
    const Pipe report;
    Nobody();
    std::fflush(nullptr); // nothing buffered is written twice
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        ::close(report.ends[0]);
        if (!ApplySetup(setup)) {
            ::_exit(kSetupFailed);
        }
        // The body's text comes back in ChildOutcome::errors; exit code 1 means that it could not
        // be sent whole.
        const bool sent = WriteAll(report.ends[1], body());
        ::_exit(sent ? 0 : 1);
    }
    ::close(report.ends[1]);
    std::string text = ReadToEnd(report.ends[0]);
    ::close(report.ends[0]);
    return Reap(pid, std::move(text));
}
