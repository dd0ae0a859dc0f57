#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <string_view>
#include <sys/types.h>

// Faults the driver plays when SLEEVESCRIBE_FAULT names them, separated by commas. The executable's
// definitions of these C library functions take the place of the library's for Qt too, so the
// commit meets the fault where it really happens:
// - "kill-at-rename": the process dies at the rename that puts the finished file in place;
// - "no-unnamed-files": the folder cannot hold unnamed files (O_TMPFILE), as on FAT, many
//   network file systems or a system without /proc, so the temporary file has a name from the
//   start.

namespace {

bool Playing(std::string_view fault)
{
    const char* playing = std::getenv("SLEEVESCRIBE_FAULT");
    for (std::string_view rest = playing != nullptr ? playing : ""; !rest.empty();) {
        const std::size_t comma = std::min(rest.find(','), rest.size());
        if (rest.substr(0, comma) == fault) {
            return true;
        }
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return false;
}

template <typename Function> Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool MakesUnnamedFile(int flags)
{
    return (flags & O_TMPFILE) == O_TMPFILE;
}

} // namespace

extern "C" int rename(const char* from, const char* to)
{
    if (Playing("kill-at-rename")) {
        std::raise(SIGKILL);
    }
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

extern "C" int open64(const char* path, int flags, ...)
{
    // The mode is there only when the flags ask for a new file. (The analyzer misses va_start.)
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode =
        (flags & O_CREAT) != 0 || MakesUnnamedFile(flags)
            ? va_arg(arguments, mode_t) // NOLINT(clang-analyzer-valist.Uninitialized)
            : 0;
    va_end(arguments);
    if (MakesUnnamedFile(flags) && Playing("no-unnamed-files")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    static const auto next = Next<int (*)(const char*, int, ...)>("open64");
    return next(path, flags, mode);
}
