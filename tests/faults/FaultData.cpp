/*
 * Builds the inputs, command lines and file checks that the fault tests share. The builders only
 * return text or argument lists, though ShippedSettings reads its text from the test data.
 * FileBytes and ShareWithNobody report trouble as a test failure that doesn't stop the test,
 * whereas SameBytes and StrayNames leave the judgement to the caller.
 */
#include "FaultData.h"

#include "ChildProcess.h"

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

std::string ShippedSettings()
{
    return ReadTestData("settings/Sleevescribe.ini");
}

std::string OtherReferences(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i) {
        const std::string name = "Artist_" + std::to_string(i);
        lines.append(name).append("=http://example.org/bio/").append(name).append(1, '/');
        lines.append(32, 'p').append("\r\n");
    }
    return lines;
}

std::string SettingsWithReferences(std::string_view url, std::string_view others)
{
    // Personnel comes last, so `others` continues that section and must be whole lines of its own.
    return "[XXBB]\r\nTitleBeg=[size=5]\r\nTitleEnd=[/size]\r\n\r\n[Personnel]\r\nAnn_Smith=" +
           std::string(url) + "\r\n" + std::string(others);
}

std::string LargestReleaseJson(std::string_view albumTitle)
{
    // Gives a JSON array of `count` strings, each 199 times `fill`; every element but the first
    // brings its comma along.
    const auto lines = [](char fill, int count) {
        std::string array = "[";
        for (int i = 0; i < count; ++i) {
            array.append(i > 0 ? R"(,")" : R"(")").append(199, fill).append(1, '"');
        }
        return array + "]";
    };
    // The title goes in unescaped, so it must hold no quote, backslash or control character.
    std::string json = R"({"albumTitle":")" + std::string(albumTitle) + R"(")";
    for (const char* field : {"coverUrl", "artist", "albumName", "recDate", "issueDate", "label",
                              "format", "archiveSize", "from", "password"}) {
        json.append(R"(,")").append(field).append(R"(":")").append(99, 'f').append(1, '"');
    }
    json += R"(,"review":)" + lines('r', 50) + R"(,"trackList":)" + lines('t', 100) +
            R"(,"personnel":)" + lines('p', 100) + R"(,"archiveUrls":)" + lines('u', 10);
    return json + "}";
}

std::vector<std::string> RenderCommand(const fs::path& settings, const fs::path& release,
                                       const fs::path& output)
{
    return {kRenderProgram.string(), "--site",   "corvid-hall",   "--settings",
            settings.string(),       "--output", output.string(), release.string()};
}

std::vector<std::string> WriteReferenceCommand(const fs::path& settings, std::string_view url)
{
    // Names the same section and key that SettingsWithReferences fills.
    return {kSettingsWriteDriver.string(), settings.string(), "Personnel", "Ann_Smith",
            std::string(url)};
}

std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    std::string bytes(static_cast<std::size_t>(fs::file_size(path, error)), '\0');
    // The peek catches a file that grew after its size was taken, which would otherwise pass for
    // whole.
    if (error || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) ||
        in.peek() != std::ifstream::traits_type::eof()) {
        ADD_FAILURE() << "cannot read " << path << " whole";
        return {};
    }
    return bytes;
}

testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected)
{
    if (actual == expected) {
        return testing::AssertionSuccess();
    }
    // With both ends given, mismatch stops at the end of the shorter text: abc against abcd
    // differs from byte 3.
    const auto [differs, unused] =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    return testing::AssertionFailure()
           << actual.size() << " bytes where " << expected.size()
           << " were expected, different from byte " << (differs - actual.begin());
}

// Looks one way only: an expected name that is absent from the folder is not reported.
std::vector<std::string> StrayNames(const TempFolder& folder,
                                    const std::vector<std::string>& expected)
{
    std::vector<std::string> strays;
    for (const std::string& name : folder.Names()) {
        if (std::find(expected.begin(), expected.end(), name) == expected.end()) {
            strays.push_back(name);
        }
    }
    return strays;
}

void ShareWithNobody(const TempFolder& folder, const std::vector<fs::path>& owned)
{
    // Without root the child keeps the test's own user, so there is nothing to hand over.
    if (!RunningAsRoot()) {
        return;
    }
    // Nobody may pass through the folder but not list it or create files in it, unless `owned`
    // names the folder too and so makes nobody its owner.
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_exec);
    for (const fs::path& path : owned) {
        if (::chown(path.c_str(), NobodyUid(), NobodyGid()) != 0) {
            ADD_FAILURE() << "cannot hand " << path << " to nobody";
        }
    }
}
