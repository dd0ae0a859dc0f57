/*
 * Reads a release file's bytes with a size cap and hands them to the document reader. Failures
 * come back as text in the result, and a caller must look at the error first, since bytes read
 * before a failure may still be there.
 */
#include "format/ReleaseFileInput.h"

#include "format/PrintableText.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace {

// Far beyond any release (260 slots of 199 characters), small enough to read into memory.
constexpr std::size_t kMaxReleaseFileSize = std::size_t{16} * 1024 * 1024;

} // namespace

ReleaseFileBytes ReadReleaseFileBytes(std::istream& stream, std::string_view name)
{
    ReleaseFileBytes result;
    std::array<char, 65536> chunk{};
    // The last chunk is usually short, which makes read fail although bytes arrived; gcount lets
    // them through, and the next read then yields none and ends the loop.
    while (stream.read(chunk.data(), chunk.size()) || stream.gcount() > 0) {
        result.bytes.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
        if (result.bytes.size() > kMaxReleaseFileSize) {
            result.error = std::string(name) + " is larger than 16 MiB; it cannot be a release";
            return result;
        }
    }
    if (stream.bad()) {
        result.error = "can't read " + std::string(name);
    }
    return result;
}

ReleaseFileBytes ReadReleaseFileBytes(const std::filesystem::path& path)
{
    const std::string name = PrintableText(path.string());
    std::error_code error;
    // The error code overload does not throw; if the check itself fails, opening the file reports
    // the trouble.
    if (std::filesystem::is_directory(path, error)) {
        return {{}, "can't read " + name + ": it is a folder"};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {{}, "can't read " + name + ": " + std::generic_category().message(errno)};
    }
    return ReadReleaseFileBytes(file, name);
}

ReleaseDocumentResult LoadReleaseDocument(const std::filesystem::path& path)
{
    const ReleaseFileBytes file = ReadReleaseFileBytes(path);
    if (!file.error.empty()) {
        return {std::nullopt, file.error, {}};
    }
    ReleaseDocumentResult read = ReadReleaseDocument(file.bytes);
    if (!read.document) {
        // Read errors above already name the file; faults in the text do not.
        read.error = PrintableText(path.string()) + ": " + read.error;
    }
    return read;
}
