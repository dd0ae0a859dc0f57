// Preloaded into a program under test: counts the renames that put a file in place, one line
// each in the file that SLEEVESCRIBE_RENAME_LOG names, so that a test can tell how many commits a
// run made.
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

void Count(const char* call)
{
    if (const char* log = std::getenv("SLEEVESCRIBE_RENAME_LOG")) {
        if (std::FILE* file = std::fopen(log, "a")) {
            std::fprintf(file, "%s\n", call);
            std::fclose(file);
        }
    }
}

template <typename Function> Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int rename(const char* from, const char* to)
{
    Count("rename");
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    Count("renameat");
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    return next(fromFolder, from, toFolder, to);
}
