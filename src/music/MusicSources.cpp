/*
 * Turns a list of paths into the audio files and CUE sheets to read, with the byte total and log
 * flag of the archive. A Collector tells folders, sheets and other files apart, walks the folders,
 * and keeps two sets of file identities, one against listing a file twice and one against adding
 * its size twice. A path that does not exist becomes a warning and the others are still handled.
 * FindCueImage stands apart from the collecting and serves the later step that pairs a sheet with
 * its image.
 */
#include "music/MusicSources.h"

#include "music/AudioFileNames.h"
#include "music/NaturalOrder.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// `lowercase` must include the dot and be in lower case, since only the file's side is lowered:
// "Album.CUE" matches ".cue". Lengths are compared too, so ".cue2" does not. The cast is needed
// because std::tolower is undefined for negative char values.
bool HasExtension(const fs::path& file, std::string_view lowercase)
{
    const std::string extension = file.extension().string();
    return std::equal(
        extension.begin(), extension.end(), lowercase.begin(), lowercase.end(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

class Collector
{
public:
    MusicSources Collect(std::span<const fs::path> paths)
    {
        for (const fs::path& path : paths) {
            Add(path);
        }
        const auto natural = [](const fs::path& a, const fs::path& b) {
            return NaturalLess(a.native(), b.native());
        };
        // Directory iteration has no set order, so sorting is what makes the result repeatable. It
        // also means that the order of the given paths does not carry over.
        std::sort(sources_.audioFiles.begin(), sources_.audioFiles.end(), natural);
        std::sort(sources_.cueSheets.begin(), sources_.cueSheets.end(), natural);
        return std::move(sources_);
    }

private:
    void Add(const fs::path& path)
    {
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (!fs::exists(status)) {
            Warn(path, "no such file or folder");
        } else if (error) {
            Warn(path, error.message());
        } else if (fs::is_directory(status)) {
            AddFolder(path, false);
        } else if (HasExtension(path, ".cue")) {
            if (Reach(path)) {
                sources_.cueSheets.push_back(path);
                sources_.givenCueSheets.push_back(path);
            }
            AddFolder(path.parent_path().empty() ? fs::path(".") : path.parent_path(), true);
        } else if (fs::is_regular_file(status)) {
            // Such a file still goes on to AddFile, which does not list it as audio but can count
            // its size and notice a log.
            if (!IsAudioFileName(path)) {
                Warn(path, "not a music file or a CUE sheet; left out");
            }
            AddFile(path, status, true);
        }
    }

    // `sizeOnly`: the folder of a sheet given by name counts for the archive, but its other
    // sheets and audio files are not read.
    void AddFolder(const fs::path& folder, bool sizeOnly)
    {
        std::error_code error;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                            error);
        // A failed increment ends the walk and is reported below; what was found until then stays.
        for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            const fs::file_status status = it->status(error);
            // Passes over folders, which the iterator enters by itself, and entries whose status
            // cannot be had. The status follows links, so a link to a regular file is taken as a
            // file.
            if (error || !fs::is_regular_file(status)) {
                error.clear();
                continue;
            }
            const fs::path& file = it->path();
            if (sizeOnly) {
                AddFile(file, status, false);
            } else if (HasExtension(file, ".cue")) {
                if (Reach(file)) {
                    sources_.cueSheets.push_back(file);
                }
                Count(file);
            } else {
                AddFile(file, status, true);
            }
        }
        if (error) {
            Warn(folder, error.message());
        }
    }

    void AddFile(const fs::path& file, const fs::file_status& status, bool read)
    {
        if (!Reach(file)) {
            return;
        }
        Count(file);
        if (read && fs::is_regular_file(status) && IsAudioFileName(file)) {
            sources_.audioFiles.push_back(file);
        }
    }

    void Count(const fs::path& file)
    {
        if (!counted_.insert(FileIdentity(file)).second) {
            return;
        }
        std::error_code error;
        const std::uintmax_t size = fs::file_size(file, error);
        // On failure file_size returns the largest value of its type, which would spoil the sum,
        // so such a file adds nothing.
        sources_.archiveBytes += error ? 0 : size;
        sources_.hasLog = sources_.hasLog || HasExtension(file, ".log");
    }

    // True the first time a file is reached for reading.
    bool Reach(const fs::path& file) { return reached_.insert(FileIdentity(file)).second; }

    void Warn(const fs::path& path, const std::string& why)
    {
        sources_.warnings.push_back(path.string() + ": " + why);
    }

    MusicSources sources_;
    std::set<std::string> reached_;
    std::set<std::string> counted_;
};

} // namespace

// From /music, both "./b.flac" and "a/../b.flac" give "/music/b.flac". If the absolute path cannot
// be had, the path as given is normalized instead.
std::string FileIdentity(const fs::path& file)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    return (error ? file : absolute).lexically_normal().string();
}

MusicSources CollectMusicSources(std::span<const fs::path> paths)
{
    return Collector().Collect(paths);
}

fs::path FindCueImage(const fs::path& sheet, const std::string& name)
{
    const fs::path folder = sheet.parent_path();
    // Sheets written on Windows may separate folders with backslashes.
    std::string portable = name;
    std::replace(portable.begin(), portable.end(), '\\', '/');
    // The name may hold folders: "CD1\image.wav" is looked for in CD1 beside the sheet, and so are
    // its substitutes below.
    fs::path named = folder / fs::path(portable);
    std::error_code error;
    if (fs::is_regular_file(named, error)) {
        return named;
    }
    std::vector<fs::path> candidates;
    // With the error code given, a folder that cannot be opened yields no entries, and the result
    // is empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(named.parent_path(), error)) {
        const fs::path& file = entry.path();
        // For "Album.wav" this accepts "Album.flac". The stems must match exactly, including case.
        if (file.stem() == named.stem() && IsAudioFileName(file) && entry.is_regular_file(error)) {
            candidates.push_back(file);
        }
    }
    // Several files may share the stem, such as "Album.ape" and "Album.flac"; sorting makes the
    // choice independent of the order the folder lists them in.
    std::sort(candidates.begin(), candidates.end(), [](const fs::path& a, const fs::path& b) {
        return NaturalLess(a.native(), b.native());
    });
    return candidates.empty() ? fs::path() : candidates.front();
}
