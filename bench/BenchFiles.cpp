/*
 * Moves whole files between disk and one string in binary mode, so CR LF line ends stay as they
 * are.
 */
#include "BenchFiles.h"

#include <fstream>

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        return std::nullopt;
    }
    return bytes;
}

bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing first flushes the buffered bytes, so a failed last write still shows in the result.
    file.close();
    return static_cast<bool>(file);
}
