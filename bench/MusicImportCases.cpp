// Importing a release folder of 200 MP3 files with the tags and cover picture of a real rip,
// beside reading the first megabyte of each of the same files: more than their tags and picture,
// far less than their audio. Importing must take its lengths from headers, never from the audio.
#include "BenchFiles.h"
#include "BenchSetup.h"
#include "music/MusicImport.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>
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
constexpr std::size_t kPageBytes = 4096;

// The 320 kbit/s fixture's stream: its CBR header frame (the "Info" frame an encoder writes first)
// and the whole frames of silence after it, which repeat into a longer stream of the same rate.
struct SilentStream
{
    std::string header;
    std::string frames;
    std::uint32_t frameCount = 0; // of `frames`, as the header counts them
};

// Where the header frame keeps its counts: its tag, flags, frames, bytes, then a 100-byte table.
constexpr std::string_view kInfoTag = "Info";
constexpr std::size_t kFramesField = 8;
constexpr std::size_t kBytesField = 12;
constexpr std::size_t kSeekTable = 16;
constexpr std::size_t kSeekTableEntries = 100;

std::uint32_t ReadBigEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

void WriteBigEndian(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (8 * (3 - i)));
    }
}

std::optional<SilentStream> ReadSilentStream(std::string& error)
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
    SilentStream stream;
    stream.header =
        bytes->substr(static_cast<std::size_t>(first), static_cast<std::size_t>(second - first));
    stream.frames = bytes->substr(static_cast<std::size_t>(second));
    const std::size_t info = stream.header.find(kInfoTag);
    if (info == std::string::npos || info + kSeekTable + kSeekTableEntries > stream.header.size()) {
        error = "no CBR header frame in " + fixture.string();
        return std::nullopt;
    }
    stream.frameCount = ReadBigEndian(stream.header, info + kFramesField);
    return stream;
}

// A stream of about `bytes` as an encoder writes it: the header frame, counting what follows.
std::string RippedStream(const SilentStream& stream, std::size_t bytes)
{
    std::string header = stream.header;
    std::string frames;
    std::uint32_t frameCount = 0;
    while (header.size() + frames.size() < bytes) {
        frames += stream.frames;
        frameCount += stream.frameCount;
    }
    const std::size_t info = header.find(kInfoTag);
    const auto total = static_cast<std::uint32_t>(header.size() + frames.size());
    WriteBigEndian(header, info + kFramesField, frameCount);
    WriteBigEndian(header, info + kBytesField, total);
    for (std::size_t entry = 0; entry < kSeekTableEntries; ++entry) {
        header[info + kSeekTable + entry] = static_cast<char>(entry * 256 / kSeekTableEntries);
    }
    return header + frames;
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

// Writes the album into `folder` unless an earlier run did; why not, when it cannot.
std::optional<std::string> MakeAlbumFolder(const fs::path& folder)
{
    const fs::path complete = folder / ".complete";
    if (fs::exists(complete)) {
        return std::nullopt;
    }
    std::string error;
    const std::optional<SilentStream> stream = ReadSilentStream(error);
    if (!stream) {
        return error;
    }
    const std::string audio = RippedStream(*stream, kAudioBytes);
    const std::string picture = CoverPicture();
    fs::create_directories(folder);
    for (int number = 1; number <= kTrackCount; ++number) {
        const fs::path track = folder / (std::to_string(number) + " - Track.mp3");
        if (!WriteTrack(track, number, audio, picture)) {
            return "cannot write " + track.string();
        }
    }
    WriteWholeFile(complete, "");
    return std::nullopt;
}

// The folder, made on first use and kept in the inputs folder between runs; none, and the case
// skipped with the reason, when it cannot be made.
std::optional<fs::path> AlbumFolder(benchmark::State& state)
{
    static const fs::path folder = BenchInputsFolder() / "music-rip";
    static const std::optional<std::string> failure = MakeAlbumFolder(folder);
    if (failure) {
        state.SkipWithError(failure->c_str());
        return std::nullopt;
    }
    return folder;
}

void ImportMusicFolder(benchmark::State& state)
{
    const std::optional<fs::path> folder = AlbumFolder(state);
    if (!folder) {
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
    const std::optional<fs::path> folder = AlbumFolder(state);
    if (!folder) {
        return;
    }
    const bool freshBuffers = state.range(0) != 0;
    // Page-aligned, as the file's bytes are: on some machines the kernel copies several times
    // slower into memory that starts elsewhere in its page, and the least work there is should
    // not pay that.
    const std::unique_ptr<char, decltype(&std::free)> reused(
        static_cast<char*>(std::aligned_alloc(kPageBytes, kBaselineBytes)), &std::free);
    for ([[maybe_unused]] auto _ : state) {
        std::size_t read = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(*folder)) {
            std::string fresh(freshBuffers ? kBaselineBytes : 0, '\0');
            char* buffer = freshBuffers ? fresh.data() : reused.get();
            std::ifstream file(entry.path(), std::ios::binary);
            file.read(buffer, static_cast<std::streamsize>(kBaselineBytes));
            read += static_cast<std::size_t>(file.gcount());
        }
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(ReadFirstMegabytes)->Arg(0)->Arg(1)->Apply(InProcess);

} // namespace
