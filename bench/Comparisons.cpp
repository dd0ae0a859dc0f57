#include "Comparisons.h"

#include "BenchInputs.h"
#include "settings/ArtistLinks.h"
#include "settings/BiographyLoaders.h"

namespace {

std::string WithThousands(int number)
{
    const std::string digits = std::to_string(number);
    std::string text;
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

std::string Run(const std::string& name, int argument)
{
    return name + "/" + std::to_string(argument);
}

} // namespace

std::vector<Comparison> Comparisons()
{
    using Quantity = Comparison::Quantity;
    constexpr Comparison::Limit kLoadLimit{3.0, false};
    constexpr Comparison::Limit kFormLimit{1.5, false};
    constexpr int kMostReferences = kReferenceCounts.back();

    std::vector<Comparison> rows;
    for (const std::string loader : {"LoadBiographyRefs", "ReloadBiographyList"}) {
        for (const int references : kReferenceCounts) {
            rows.push_back({loader + ", " + References(references), Run(loader, references),
                            "one read and parse of the file", Run("ReadAndParse", references),
                            Quantity::Time, kLoadLimit});
        }
    }
    for (const int references : kReferenceCounts) {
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
    rows.push_back(
        {"sleevescribe-render lantern-square, maximal release, " + References(kMostReferences),
         "Render", "cat of the release and settings files", "CatRenderInputs", Quantity::Time,
         std::nullopt});
    const std::string form = "release form, " + References(kReferenceCounts.front());
    rows.push_back({form + ", start to shown and idle", "FormStart",
                    "QApplication with one empty QDialog", "BareDialog", Quantity::Time,
                    kFormLimit});
    rows.push_back({form + ", start to shown and idle", "FormStart",
                    "QApplication with one QDialog holding one QLabel", "LabelDialog",
                    Quantity::Time, std::nullopt});
    rows.push_back({form + ", peak memory", "FormStart", "QApplication with one empty QDialog",
                    "BareDialog", Quantity::PeakMemory, kFormLimit});
    const std::string import =
        "import of 200 MP3 files, each with its tags and a 500 KB cover picture";
    rows.push_back({import, "ImportMusicFolder", "reading the first 1 MB of each file, one buffer",
                    Run("ReadFirstMegabytes", 0), Quantity::Time, Comparison::Limit{2.0, false}});
    rows.push_back({import, "ImportMusicFolder",
                    "reading the first 1 MB of each file, a fresh buffer each",
                    Run("ReadFirstMegabytes", 1), Quantity::Time, std::nullopt});
    return rows;
}
