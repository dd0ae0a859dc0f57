#include "BenchFiles.h"
#include "BenchInputs.h"

#include <cstdio>
#include <string_view>
#include <system_error>

namespace {

// An input that already holds its bytes is left alone: rewritten, its 140 MB would still be going
// to the disk while the first cases ran.
bool WriteWhole(const std::filesystem::path& path, std::string_view bytes)
{
    std::error_code error;
    if (std::filesystem::file_size(path, error) == bytes.size() && ReadWholeFile(path) == bytes) {
        return true;
    }
    std::filesystem::create_directories(path.parent_path(), error);
    if (!WriteWholeFile(path, bytes)) {
        std::fprintf(stderr, "sleevescribe-bench-inputs: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

// Usage: sleevescribe-bench-inputs FOLDER
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sleevescribe-bench-inputs FOLDER\n");
        return 2;
    }
    const std::filesystem::path inputs = argv[1];
    bool written = WriteWhole(ReleaseFilePath(inputs), ReleaseFileText(MaximalRelease()));
    for (const int references : kRenderReferenceCounts) {
        written = WriteWhole(SettingsFilePath(inputs, references), SettingsFileBytes(references)) &&
                  written;
    }
    for (const LargeRelease shape : kLargeReleases) {
        written =
            WriteWhole(LargeReleaseFilePath(inputs, shape), LargeReleaseFileText(shape)) && written;
    }
    written = WriteWhole(LongKeySettingsFilePath(inputs), LongKeySettingsFileBytes()) && written;
    return written ? 0 : 1;
}
