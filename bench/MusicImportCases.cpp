// Importing a release folder of 200 MP3 files with the tags and cover picture of a real rip,
// beside reading the first megabyte of each of the same files: more than their tags and picture,
// far less than their audio. Importing must take its lengths from headers, never from the audio.
#include "BenchFiles.h"
#include "BenchSetup.h"
#include "music/MusicImport.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <random>
#include <string>
#include <taglib/taglib.h>
#include <taglib/tstring.h>
// After taglib.h, whose macros these use.
#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kTrackCount = 200;
constexpr std::size_t kPictureBytes = std::size_t{500} * 1024;
constexpr std::size_t kAudioBytes = std::size_t{1536} * 1024; // about 40 seconds at 320 kbit/s
constexpr std::size_t kBaselineBytes = std::size_t{1024} * 1024;

// The frames of the 320 kbit/s fixture after its CBR header frame: whole frames of silence, which
// repeat into a longer stream of the same rate.
std::optional<std::string> SilentFrames(std::string& error)
{
    const fs::path fixture = fs::path(SLEEVESCRIBE_MUSIC_FIXTURES) / "silence-cbr320.mp3";
    const std::optional<std::string> bytes = ReadWholeFile(fixture);
    TagLib::MPEG::File file(fixture.c_str(), false);
    const long first = file.isValid() ? file.firstFrameOffset() : -1;
    const long second = first >= 0 ? file.nextFrameOffset(first + 1) : -1;
    if (!bytes || second < 0) {
        error = "cannot read the frames of " + fixture.string();
        return std::nullopt;
    }
    return bytes->substr(static_cast<std::size_t>(second));
}

std::string CoverPicture()
{
    std::string picture = "\xFF\xD8\xFF\xE0";
    std::mt19937 random(14);
    while (picture.size() < kPictureBytes) {
        picture.push_back(static_cast<char>(random()));
    }
    return picture;
}

bool WriteTrack(const fs::path& path, int number, const std::string& audio,
                const std::string& picture)
{
    if (!WriteWholeFile(path, audio)) {
        return false;
    }
    TagLib::MPEG::File file(path.c_str(), false);
    TagLib::PropertyMap tags;
    const auto put = [&tags](const char* key, const std::string& value) {
        tags.insert(key, TagLib::StringList(TagLib::String(value, TagLib::String::UTF8)));
    };
    put("TITLE", "Track number " + std::to_string(number) + " of the benchmark album");
    put("ARTIST", "The Benchmark Ensemble");
    put("ALBUMARTIST", "The Benchmark Ensemble");
    put("ALBUM", "Two Hundred Tracks");
    put("DATE", "2024-05-17");
    put("TRACKNUMBER", std::to_string(number) + "/" + std::to_string(kTrackCount));
    put("LABEL", "Sleevescribe Records");
    put("GENRE", "Jazz");
    put("COMMENT", "Ripped with a secure ripper, checked against the online database");
    file.setProperties(tags);
    auto* cover = new TagLib::ID3v2::AttachedPictureFrame;
    cover->setMimeType("image/jpeg");
    cover->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
    cover->setPicture(TagLib::ByteVector(picture.data(), static_cast<unsigned>(picture.size())));
    file.ID3v2Tag(true)->addFrame(cover);
    return file.save(TagLib::MPEG::File::ID3v2);
}

// The folder, made on first use and kept in the inputs folder between runs.
std::optional<fs::path> AlbumFolder(std::string& error)
{
    static std::optional<fs::path> made;
    static std::string failure;
    if (made || !failure.empty()) {
        error = failure;
        return made;
    }
    const fs::path folder = BenchInputsFolder() / "music-album";
    const fs::path complete = folder / ".complete";
    if (!fs::exists(complete)) {
        const std::optional<std::string> frames = SilentFrames(failure);
        if (!frames) {
            error = failure;
            return std::nullopt;
        }
        std::string audio;
        while (audio.size() < kAudioBytes) {
            audio += *frames;
        }
        const std::string picture = CoverPicture();
        fs::create_directories(folder);
        for (int number = 1; number <= kTrackCount; ++number) {
            const fs::path track = folder / (std::to_string(number) + " - Track.mp3");
            if (!WriteTrack(track, number, audio, picture)) {
                failure = error = "cannot write " + track.string();
                return std::nullopt;
            }
        }
        WriteWholeFile(complete, "");
    }
    made = folder;
    return made;
}

void ImportMusicFolder(benchmark::State& state)
{
    std::string error;
    const std::optional<fs::path> folder = AlbumFolder(error);
    if (!folder) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::vector<fs::path> paths = {*folder};
    for ([[maybe_unused]] auto _ : state) {
        const std::optional<ImportedRelease> release = ImportMusic(paths, {});
        if (!release || release->trackCount != kTrackCount) {
            state.SkipWithError("the import did not read every track");
            break;
        }
        benchmark::DoNotOptimize(release->trackList.data());
    }
}
BENCHMARK(ImportMusicFolder)->Apply(InProcess);

// Lists the folder and reads the first megabyte of each file: with argument 1 each into a buffer
// of its own, as a program that reads each file once (and TagLib, for a tag) takes its memory
// fresh from the system here; with 0 all into one buffer, the least work there is.
void ReadFirstMegabytes(benchmark::State& state)
{
    std::string error;
    const std::optional<fs::path> folder = AlbumFolder(error);
    if (!folder) {
        state.SkipWithError(error.c_str());
        return;
    }
    const bool freshBuffers = state.range(0) != 0;
    std::string reused(kBaselineBytes, '\0');
    for ([[maybe_unused]] auto _ : state) {
        std::size_t read = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(*folder)) {
            std::string fresh(freshBuffers ? kBaselineBytes : 0, '\0');
            std::string& buffer = freshBuffers ? fresh : reused;
            std::ifstream file(entry.path(), std::ios::binary);
            file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            read += static_cast<std::size_t>(file.gcount());
        }
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(ReadFirstMegabytes)->Arg(0)->Arg(1)->Apply(InProcess);

} // namespace
