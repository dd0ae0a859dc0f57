#include "music/MusicReaderModule.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr const char* kModuleFile = "libsleevescribe-music.so";

// The folders the dynamic loader searches for the program's own libraries, its run path first.
// dlopen itself would search those of its caller, which a sanitizer's wrapper of it changes.
std::vector<std::string> LibraryFolders()
{
    std::vector<std::string> folders;
    void* program = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size{};
    if (program == nullptr || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0) {
        return folders;
    }
    const std::unique_ptr<Dl_serinfo, decltype(&std::free)> info(
        static_cast<Dl_serinfo*>(std::malloc(size.dls_size)), &std::free);
    if (info == nullptr || dlinfo(program, RTLD_DI_SERINFOSIZE, info.get()) != 0 ||
        dlinfo(program, RTLD_DI_SERINFO, info.get()) != 0) {
        return folders;
    }
    const std::span<const Dl_serpath> paths(info->dls_serpath, info->dls_cnt);
    for (const Dl_serpath& path : paths) {
        folders.emplace_back(path.dls_name);
    }
    return folders;
}

// Where the package puts the module, relative to the program's own folder, then the folders of
// the program's libraries, where the build tree's run path names it.
std::vector<std::string> Candidates()
{
    std::vector<std::string> candidates;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        candidates.push_back(
            (program.parent_path() / SLEEVESCRIBE_MUSIC_MODULE_DIR / kModuleFile).string());
    }
    for (const std::string& folder : LibraryFolders()) {
        candidates.push_back((std::filesystem::path(folder) / kModuleFile).string());
    }
    return candidates;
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
