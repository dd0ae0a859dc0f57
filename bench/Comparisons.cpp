/*
 * Lists the rows of the result table, each pairing a measured case with a baseline and, for some,
 * a limit on their ratio. Cases are referred to by the names they were registered under, so a
 * renamed case has to be renamed here too. A baseline is either another case or a fixed number
 * worked out here, such as a multiple of a file's size. Those sizes are read from disk when
 * Comparisons is called, so the inputs folder must be set and filled before that. One case may
 * serve several rows, as measured side or as baseline.
 */
#include "Comparisons.h"

#include "BenchInputs.h"
#include "BenchSetup.h"
#include "RefsImportCase.h"

#include <filesystem>

namespace {

std::string WithThousands(int number)
{
    const std::string digits = std::to_string(number);
    std::string text;
    // A comma goes in wherever the digits still to come make whole groups of three: in "100000"
    // that is before the fourth digit, giving "100,000". The number must not be negative, since a
    // minus sign would be counted as a digit.
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (at != 0 && (digits.size() - at) % 3 == 0) {
            text.push_back(',');
        }
        text.push_back(digits[at]);
    }
    return text;
}

std::string References(int references)
{
    std::string text = WithThousands(references);
    text.append(" references");
    return text;
}

// Google Benchmark names a case with an argument this way, as in "ReadAndParse/1000". The
// CatRenderInputs cases take no argument but are registered with the count already in their name,
// so they are found the same way.
std::string Run(const std::string& name, int argument)
{
    return name + "/" + std::to_string(argument);
}

} // namespace

std::vector<Comparison> Comparisons()
{
    using Quantity = Comparison::Quantity;
    constexpr Comparison::Limit kLoadLimit{3.0, false};
    constexpr Comparison::Limit kWithin{1.0, false};
    constexpr int kFewestReferences = kReferenceCounts.front();
    constexpr int kMostReferences = kReferenceCounts.back();
    constexpr double kMiB = 1024.0 * 1024.0;
    const std::filesystem::path& inputs = BenchInputsFolder();

    std::vector<Comparison> rows;
    // Both loaders are held to the same limit at every count, against the plain read and parse of
    // the same file.
    for (const std::string loader : {"LoadBiographyRefs", "ReloadBiographyList"}) {
        for (const int references : kReferenceCounts) {
            rows.push_back({loader + ", " + References(references), Run(loader, references),
                            "one read and parse of the file", Run("ReadAndParse", references),
                            Quantity::Time, kLoadLimit});
        }
    }
    for (const int references : kReferenceCounts) {
        // Only the row with 100,000 references gets a limit; the smaller counts are shown for
        // information. The baseline, ReloadBiographyList, is itself a measured case in the rows
        // above.
        std::optional<Comparison::Limit> limit;
        if (references == kMostReferences) {
            limit = Comparison::Limit{1.0, true};
        }
        rows.push_back({"LinkArtistNames, artist and 100 personnel lines, " +
                            References(references) + ", as a Save links them",
                        Run("LinkArtistNames", references), "ReloadBiographyList of the file",
                        Run("ReloadBiographyList", references), Quantity::Time, limit});
    }
    rows.push_back({"WriteCorvidHallPost, maximal release, to a file", "WriteCorvidHallPost",
                    "writing as many bytes to a file", "WriteCorvidHallBytes", Quantity::Time,
                    std::nullopt});
    rows.push_back(
        {"WriteLanternSquarePost, maximal release, " + References(kMostReferences) + ", to a file",
         "WriteLanternSquarePost", "writing as many bytes to a file", "WriteLanternSquareBytes",
         Quantity::Time, std::nullopt});

    const std::string cat = "cat of the release and settings files";
    for (const int references : kRenderReferenceCounts) {
        // The largest list is allowed a ratio of 4; the counts 0, 1,000 and 10,000 are held to 3.
        const bool most = references == kMostReferences;
        rows.push_back(
            {"sleevescribe-render lantern-square, maximal release, " + References(references),
             Run("RenderLanternSquare", references), cat, Run("CatRenderInputs", references),
             Quantity::Time, Comparison::Limit{most ? 4.0 : 3.0, false}});
    }
    const auto fileBytes = [](const std::filesystem::path& path) {
        // Passing an error code keeps a missing file from throwing, so the table can still be
        // built. Such a file counts as 0 bytes.
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        return error ? 0.0 : static_cast<double>(size);
    };
    // The baseline is a number of bytes, not a case: a settings file of 8 MiB would allow 1.5 × 8
    // + 4 = 16 MiB. The fixed 4 MiB covers what does not grow with the file.
    rows.push_back({"sleevescribe-render lantern-square, maximal release, " +
                        References(kMostReferences) + ", peak memory",
                    Run("RenderLanternSquare", kMostReferences), "1.5 × the settings file + 4 MiB",
                    "", Quantity::PeakMemory, kWithin,
                    1.5 * fileBytes(SettingsFilePath(inputs, kMostReferences)) + 4 * kMiB});
    rows.push_back(
        {"sleevescribe-render corvid-hall, maximal release, " + References(kMostReferences),
         Run("RenderCorvidHall", kMostReferences), cat, Run("CatRenderInputs", kMostReferences),
         Quantity::Time, Comparison::Limit{3.5, false}});

    for (const LargeRelease shape : kLargeReleases) {
        const std::string name(LargeReleaseName(shape));
        const std::string what =
            std::string("sleevescribe-render corvid-hall, 16 MiB release ") +
            (shape == LargeRelease::ManyLines ? "of short lines" : "of one long text");
        const std::string run = "RenderLargeRelease/" + name;
        // Three rows come from the same run: its time beside cat without a limit, its time against
        // a fixed 0.2 s, and its peak memory against four times the release file, which is 64 MiB.
        rows.push_back({what, run, "cat of the release file", "CatLargeRelease/" + name,
                        Quantity::Time, std::nullopt});
        rows.push_back({what, run, "0.2 s", "", Quantity::Time, kWithin, 0.2});
        rows.push_back({what + ", peak memory", run, "4 × the release file", "",
                        Quantity::PeakMemory, kWithin,
                        4.0 * static_cast<double>(kLargeReleaseBytes)});
    }
    // The division turns 100,000,000 bytes into the "100" of "100 MB", so a key length that is not
    // a whole number of millions would be shown rounded down.
    const std::string longKey = "sleevescribe-render lantern-square, a reference named with " +
                                WithThousands(static_cast<int>(kLongKeyBytes / 1'000'000)) + " MB";
    rows.push_back({longKey, "RenderLongKey", "cat of the release and settings files",
                    "CatLongKeyInputs", Quantity::Time, Comparison::Limit{4.0, false}});
    rows.push_back({longKey + ", peak memory", "RenderLongKey", "2 × the settings file", "",
                    Quantity::PeakMemory, kWithin,
                    2.0 * fileBytes(LongKeySettingsFilePath(inputs))});

    const std::string form = "release form, " + References(kFewestReferences);
    const std::string formRun = Run("FormStart", kFewestReferences);
    rows.push_back({form + ", start to shown and idle", formRun, "the same widgets built in code",
                    "HandWrittenForm", Quantity::Time, Comparison::Limit{1.03, false}});
    // Here the form is its own baseline: a hundred times as many references may make its start at
    // most half as long again. The small start is also the measured side of the rows around this
    // one.
    rows.push_back({"release form, " + References(kMostReferences) + ", start to shown and idle",
                    Run("FormStart", kMostReferences),
                    "the form's start with " + References(kFewestReferences), formRun,
                    Quantity::Time, Comparison::Limit{1.5, false}});
    // This row and the next set the form beside the two bare dialogs for scale only and cannot
    // fail the run.
    rows.push_back({form + ", start to shown and idle", formRun,
                    "QApplication with one empty QDialog", "BareDialog", Quantity::Time,
                    std::nullopt});
    rows.push_back({form + ", start to shown and idle", formRun,
                    "QApplication with one QDialog holding one QLabel", "LabelDialog",
                    Quantity::Time, std::nullopt});
    rows.push_back({form + ", peak memory", formRun, "the same widgets built in code",
                    "HandWrittenForm", Quantity::PeakMemory, Comparison::Limit{1.5, false}});
    rows.push_back(ReferenceImportComparison());
    const std::string import =
        "import of 200 MP3 files, each with its tags and a 500 KB cover picture";
    // The argument picks how the baseline reads, 0 with one shared buffer and 1 with a fresh
    // buffer for each file. Only the row with the shared buffer has a limit.
    rows.push_back({import, "ImportMusicFolder",
                    "reading the first 1 MB of each file, one page-aligned buffer",
                    Run("ReadFirstMegabytes", 0), Quantity::Time, Comparison::Limit{2.0, false}});
    rows.push_back({import, "ImportMusicFolder",
                    "reading the first 1 MB of each file, a fresh buffer each",
                    Run("ReadFirstMegabytes", 1), Quantity::Time, std::nullopt});
    return rows;
}
