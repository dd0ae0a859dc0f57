// Preloaded into a program under test: counts its renames, one line each in the file that
// SLEEVESCRIBE_RENAME_LOG names, so that a test can tell how many commits a run made.
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

// The commit renames with renameat, relative to the folder it holds open.
extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (const char* log = std::getenv("SLEEVESCRIBE_RENAME_LOG")) {
        if (std::FILE* file = std::fopen(log, "a")) {
            std::fputs("rename\n", file);
            std::fclose(file);
        }
    }
    using Rename = int (*)(int, const char*, int, const char*);
    static const auto next = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "renameat"));
    return next(fromFolder, from, toFolder, to);
}
