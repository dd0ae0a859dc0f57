#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The inputs every benchmark run makes afresh (sleevescribe-bench-inputs) and the cases read.

// Each case that reads a settings file runs once for each of these counts of references.
inline constexpr std::array<int, 3> kReferenceCounts = {1000, 10000, 100000};
// sleevescribe-render runs with these, an empty list first.
inline constexpr std::array<int, 4> kRenderReferenceCounts = {0, 1000, 10000, 100000};

// The largest release the form holds: every single-line field at its input limit, every slot of
// every list a 199-character line (the text ones full of brace pairs and listed artist names),
// ten archive links, a password and the longest link text. Plain ASCII, so its JSON text and its
// Windows-1251 bytes are the same.
struct BenchRelease
{
    struct Field
    {
        std::string_view name; // as in a release file
        std::string text;
    };
    struct Lines
    {
        std::string_view name;
        std::vector<std::string> lines;
    };

    std::vector<Field> fields;
    std::vector<Lines> lists;
    std::string linkText;
};

BenchRelease MaximalRelease();

// The release as a release file of sleevescribe-render, every option on.
std::string ReleaseFileText(const BenchRelease& release);

// A settings file as users grow it: the "Personnel" section first with `references` references,
// then the templates of both sites. CR LF line ends.
std::string SettingsFileBytes(int references);

// Release files of the largest size the renderer reads (16 MiB), shaped to cost the loader most:
// one box of short lines far beyond its slots, or one field of a single long text.
enum class LargeRelease
{
    ManyLines,
    LongText
};
inline constexpr std::array<LargeRelease, 2> kLargeReleases = {LargeRelease::ManyLines,
                                                               LargeRelease::LongText};
inline constexpr std::size_t kLargeReleaseBytes = std::size_t{16} * 1024 * 1024;
std::string LargeReleaseFileText(LargeRelease shape);
std::string_view LargeReleaseName(LargeRelease shape);

// A settings file whose "Personnel" holds one reference with a name of this many bytes, then the
// templates.
inline constexpr std::size_t kLongKeyBytes = 100'000'000;
std::string LongKeySettingsFileBytes();

std::filesystem::path ReleaseFilePath(const std::filesystem::path& inputs);
std::filesystem::path LargeReleaseFilePath(const std::filesystem::path& inputs, LargeRelease shape);
// The folder and file of LongKeySettingsFileBytes.
std::filesystem::path LongKeySettingsFolder(const std::filesystem::path& inputs);
std::filesystem::path LongKeySettingsFilePath(const std::filesystem::path& inputs);
// The folder holding the Sleevescribe.ini with that many references, for programs that look for
// the file in their working directory.
std::filesystem::path SettingsFolder(const std::filesystem::path& inputs, int references);
std::filesystem::path SettingsFilePath(const std::filesystem::path& inputs, int references);
