#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <string_view>

// Faults the driver plays when SLEEVESCRIBE_FAULT names them, separated by commas. The executable's
// definition of this C library function takes the place of the library's, so the
// commit meets the fault where it really happens:
// - "kill-at-rename": the process dies at the rename that puts the finished file in place.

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

} // namespace

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (Playing("kill-at-rename")) {
        std::raise(SIGKILL);
    }
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    return next(fromFolder, from, toFolder, to);
}
