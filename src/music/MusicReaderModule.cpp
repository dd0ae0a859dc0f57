#include "music/MusicReaderModule.h"

#include <array>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>

namespace {

constexpr const char* kModuleFile = "libsleevescribe-music.so";

// Where the package puts the module, relative to the program's own folder; in the build tree the
// programs' run path finds it by its name alone.
std::array<std::string, 2> Candidates()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return {error ? std::string()
                  : (program.parent_path() / SLEEVESCRIBE_MUSIC_MODULE_DIR / kModuleFile).string(),
            kModuleFile};
}

} // namespace

const MusicReaderModule* LoadMusicReaderModule(std::string& error)
{
    static std::mutex guard;
    static const MusicReaderModule* loaded = nullptr;
    const std::lock_guard lock(guard);
    if (loaded == nullptr) {
        loaded = OpenMusicReaderModule(Candidates(), error);
    }
    return loaded;
}

const MusicReaderModule* OpenMusicReaderModule(std::span<const std::string> candidates,
                                               std::string& error)
{
    error.clear();
    for (const std::string& candidate : candidates) {
        if (candidate.empty()) {
            continue;
        }
        void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            if (error.empty()) {
                error = dlerror();
            }
            continue;
        }
        // dlsym gives an object pointer for what is a function; POSIX guarantees the cast.
        using Entry = const MusicReaderModule* (*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(handle, kMusicReaderEntry));
        const MusicReaderModule* module = entry != nullptr ? entry() : nullptr;
        if (module != nullptr &&
            std::strcmp(module->version, SLEEVESCRIBE_MUSIC_READER_VERSION) == 0) {
            error.clear();
            return module;
        }
        error = candidate + " is not the music reader of Sleevescribe " +
                SLEEVESCRIBE_MUSIC_READER_VERSION + "; start the program again";
        dlclose(handle);
        return nullptr;
    }
    return nullptr;
}
