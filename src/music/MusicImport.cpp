/*
 * Turns a list of paths into the fields and Play List lines of a release, gathering warnings on
 * the way. ImportMusic runs an Importer made for that one call: it collects the sources, pairs
 * each CUE sheet with its image, reads the sheets and then the remaining audio files, and hands
 * the ordered tracks to DescribeTracks. Sheets are planned before anything is read, because the
 * plan records which audio files are images; read again by themselves they would add one long
 * track beside the sheet's own. A requested stop gives no release at all, while a file that cannot
 * be read costs only a warning.
 */
#include "music/MusicImport.h"

#include "io/Windows1251.h"
#include "music/AudioFileReader.h"
#include "music/CueSheetReader.h"
#include "music/MusicSources.h"
#include "music/NaturalOrder.h"
#include "music/ReleaseDetails.h"
#include "music/TrackLines.h"
#include "release/ReleaseRecord.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

// The characters of UTF-8 text that Windows-1251 lacks, each once, in the order they appear.
std::vector<std::string> MissingCharacters(std::string_view utf8)
{
    std::vector<std::string> missing;
    std::size_t at = 0;
    while (at < utf8.size()) {
        // A UTF-8 character is its first byte and the continuation bytes after it, those of the
        // form 10xxxxxx. In "né", bytes 6E C3 A9, the first pass takes 6E alone and the second
        // takes C3 with A9, since A9 & C0 is 80. As `end` starts past `at`, each pass moves on by
        // at least one byte even in malformed text, so the loop ends.
        std::size_t end = at + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
            ++end;
        }
        const std::string_view character = utf8.substr(at, end - at);
        // The encoder gets one character at a time, so `replaced` speaks of this one alone.
        if (EncodeWindows1251(character).replaced > 0 &&
            std::find(missing.begin(), missing.end(), character) == missing.end()) {
            missing.emplace_back(character);
        }
        at = end;
    }
    return missing;
}

// Repeats are dropped within one text only: a character missing from both the artist and the album
// is reported once under each name.
void WarnMissingCharacters(std::string_view where, std::string_view utf8,
                           std::vector<std::string>& warnings)
{
    for (const std::string& character : MissingCharacters(utf8)) {
        warnings.push_back(std::string(where) + ": the character '" + character +
                           "' has no Windows-1251 form and becomes '?'");
    }
}

// The tracks of a sheet, with what the image's own stream and tags give.
std::vector<MusicTrack> SheetTracks(const CueSheet& sheet, const MusicTrack& image,
                                    std::vector<std::string>& warnings, const fs::path& sheetFile)
{
    std::vector<MusicTrack> tracks;
    // Sheet positions are in frames, 75 to the second in a CUE sheet, so the image's length is put
    // in the same unit: 200000 ms gives 15000 frames. Multiplying before dividing keeps the part
    // of a second.
    const std::int64_t imageFrames = image.lengthMs * kCueFramesPerSecond / 1000;
    for (std::size_t i = 0; i < sheet.tracks.size(); ++i) {
        const CueTrack& entry = sheet.tracks[i];
        // A track runs to the start of the next one, the last to the end of the image. With starts
        // at 0 and 9000 in an image of 15000 frames, the tracks take 9000 and 6000 frames, which
        // is 120000 and 80000 ms.
        const long end = i + 1 < sheet.tracks.size() ? sheet.tracks[i + 1].startFrames
                                                     : static_cast<long>(imageFrames);
        MusicTrack track;
        track.file = image.file;
        track.fromCueSheet = true;
        track.disc = image.disc;
        // The place in the sheet, from 1. All tracks of an image share its file and disc, so this
        // number is all that SortTracks can tell them apart by.
        track.number = static_cast<int>(i + 1);
        // The image's name would title every track alike.
        track.title = entry.title.empty() ? "Track " + std::to_string(i + 1) : entry.title;
        track.artist = entry.performer;
        // What the sheet says of the album wins over the image's tags, which fill in only where
        // the sheet is silent.
        track.albumArtist = sheet.performer.empty() ? image.albumArtist : sheet.performer;
        track.album = sheet.title.empty() ? image.album : sheet.title;
        track.originalDate = image.originalDate;
        track.date = sheet.date.empty() ? image.date : sheet.date;
        track.recordingDate = image.recordingDate;
        track.label = image.label;
        track.quality = image.quality;
        // The subtraction would give a negative length here. The track is kept without one, so
        // that the numbering of the others has no gap.
        if (end < entry.startFrames) {
            warnings.push_back(sheetFile.string() + ": track " + std::to_string(i + 1) +
                               " starts after the end of the next track or of the image; its "
                               "length shows as 0:00");
        } else {
            track.lengthMs = (end - entry.startFrames) * 1000 / kCueFramesPerSecond;
        }
        tracks.push_back(std::move(track));
    }
    return tracks;
}

// Good for one Run: sheets_, imageFiles_, tracks_ and done_ build up across the steps and are not
// cleared.
class Importer
{
public:
    Importer(std::stop_token stop, const ImportProgress& progress)
        : stop_(std::move(stop)), progress_(progress)
    {}

    std::optional<ImportedRelease> Run(std::span<const fs::path> paths,
                                       const ImportOptions& options)
    {
        MusicSources sources = CollectMusicSources(paths);
        // This assignment replaces the list, so it has to come before any step that adds a
        // warning.
        warnings_ = std::move(sources.warnings);
        PlanSheets(sources);
        total_ = sources.audioFiles.size() + sheets_.size();
        for (const auto& [sheetFile, plan] : sheets_) {
            if (!ReadSheet(sheetFile, plan)) {
                return std::nullopt;
            }
        }
        for (const fs::path& file : sources.audioFiles) {
            // The first test spares working out an identity for each file when no sheet has an
            // image.
            if (!imageFiles_.empty() && imageFiles_.contains(FileIdentity(file))) {
                continue;
            }
            if (!Step()) {
                return std::nullopt;
            }
            AudioFileResult result = reader_.Read(file);
            if (result.track) {
                AddTrack(std::move(*result.track));
            } else {
                warnings_.push_back(file.string() + ": skipped: " + result.error);
            }
        }
        // Step looks for a stop only before a read, so one requested during the last read is
        // caught here.
        if (stop_.stop_requested()) {
            return std::nullopt;
        }
        // The disc is the first key of the sort, so it must be filled in first.
        AssignDiscs();
        SortTracks();
        ImportedRelease release =
            DescribeTracks(tracks_, options, sources.archiveBytes, sources.hasLog);
        // DescribeTracks starts a list of its own. The two are joined before the move below, which
        // replaces that list.
        warnings_.insert(warnings_.end(), release.warnings.begin(), release.warnings.end());
        release.warnings = std::move(warnings_);
        return release;
    }

private:
    struct SheetPlan
    {
        CueSheet sheet;
        fs::path image;
    };

    // Which sheets stand for their images. A sheet found in a folder that fails is left out with
    // the reason, and its image, if any, reads as a file of its own.
    void PlanSheets(const MusicSources& sources)
    {
        for (const fs::path& file : sources.cueSheets) {
            CueSheetResult result = ReadCueSheet(file);
            // Holds the reason to leave the sheet out; empty means keep it. The use of
            // result.sheet further down rests on this: a result without a sheet must carry an
            // error text.
            std::string why = result.error;
            fs::path image;
            if (result.sheet) {
                image = FindCueImage(file, result.sheet->imageName);
                if (image.empty()) {
                    why = "its image '" + result.sheet->imageName + "' is not in its folder";
                }
            }
            if (!why.empty()) {
                warnings_.push_back(file.string() + ": skipped: " + why);
                continue;
            }
            // Recorded only past the check above, so the image of a sheet left out is still read.
            // The identity is stored because the path built from the sheet's text may be spelled
            // differently from the collected one.
            imageFiles_.insert(FileIdentity(image));
            sheets_.emplace_back(file, SheetPlan{std::move(*result.sheet), image});
        }
    }

    // False means only that a stop was requested. An image that cannot be read adds a warning and
    // gives true, so the import goes on.
    bool ReadSheet(const fs::path& sheetFile, const SheetPlan& plan)
    {
        if (!Step()) {
            return false;
        }
        AudioFileResult image = reader_.Read(plan.image);
        if (!image.track) {
            warnings_.push_back(plan.image.string() + ": skipped: " + image.error);
            return true;
        }
        for (MusicTrack& track : SheetTracks(plan.sheet, *image.track, warnings_, sheetFile)) {
            AddTrack(std::move(track));
        }
        return true;
    }

    // Must come before each read. done_ grows after the report, so the first call tells 0 files
    // read. progress_ may be empty, as the default argument of ImportMusic is, and calling an
    // empty std::function would throw.
    bool Step()
    {
        if (stop_.stop_requested()) {
            return false;
        }
        if (progress_) {
            progress_(done_, total_);
        }
        ++done_;
        return true;
    }

    void AddTrack(MusicTrack track)
    {
        // SheetTracks reports on the lengths it works out, so its tracks are not warned about a
        // second time.
        if (track.lengthMs <= 0 && !track.fromCueSheet) {
            warnings_.push_back(track.file.string() +
                                ": its header gives no length; its line shows 0:00");
        }
        tracks_.push_back(std::move(track));
    }

    // A track without a disc number takes the place of its folder among the folders that hold
    // tracks, so that CD1/ and CD2/ make two discs.
    void AssignDiscs()
    {
        std::vector<fs::path> folders;
        // Folders of tracks that have a disc number go in too. If the tracks in CD1 are tagged and
        // those in CD2 are not, CD2 is still second and its tracks get disc 2.
        for (const MusicTrack& track : tracks_) {
            folders.push_back(track.file.parent_path());
        }
        // std::unique drops only neighbouring duplicates, so equal folders must first be brought
        // together.
        std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
            return NaturalLess(a.native(), b.native());
        });
        folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
        for (MusicTrack& track : tracks_) {
            if (track.disc <= 0) {
                const auto found =
                    std::find(folders.begin(), folders.end(), track.file.parent_path());
                // The search always succeeds, as the list was made from these same tracks. Adding
                // 1 turns the index into a disc number above zero.
                track.disc = static_cast<int>(found - folders.begin()) + 1;
            }
        }
    }

    void SortTracks()
    {
        // Orders by disc, then number, then file name. INT_MAX puts tracks without a number behind
        // the numbered ones of their disc: numbers 2, 0, 1 come out as 1, 2, 0. Tracks alike in
        // all three keep the order they were read in.
        std::stable_sort(
            tracks_.begin(), tracks_.end(), [](const MusicTrack& a, const MusicTrack& b) {
                if (a.disc != b.disc) {
                    return a.disc < b.disc;
                }
                const int numberA = a.number > 0 ? a.number : INT_MAX;
                const int numberB = b.number > 0 ? b.number : INT_MAX;
                if (numberA != numberB) {
                    return numberA < numberB;
                }
                return NaturalLess(a.file.filename().string(), b.file.filename().string());
            });
    }

    std::stop_token stop_;
    // A reference, so the caller's function must outlive the importer. In ImportMusic it does, the
    // importer being a temporary.
    const ImportProgress& progress_;
    AudioFileReader reader_;
    std::vector<std::pair<fs::path, SheetPlan>> sheets_;
    std::set<std::string> imageFiles_;
    std::vector<MusicTrack> tracks_;
    std::vector<std::string> warnings_;
    std::size_t done_ = 0;
    std::size_t total_ = 0;
};

} // namespace

std::optional<ImportedRelease> ImportMusic(std::span<const fs::path> paths,
                                           const ImportOptions& options, std::stop_token stop,
                                           const ImportProgress& progress)
{
    return Importer(std::move(stop), progress).Run(paths, options);
}

// Takes the tracks in the order given and does not sort them. That order also picks the album and
// the label, each from the first track that has one.
ImportedRelease DescribeTracks(std::span<const MusicTrack> tracks, const ImportOptions& options,
                               std::uintmax_t archiveBytes, bool hasLog)
{
    ImportedRelease release;
    release.trackCount = tracks.size();
    if (tracks.empty()) {
        release.warnings.emplace_back("No track was read: nothing to fill");
        return release;
    }
    const std::string artist = AlbumArtistOf(tracks);
    const std::string album = [&] {
        for (const MusicTrack& track : tracks) {
            if (!track.album.empty()) {
                return track.album;
            }
        }
        return std::string();
    }();
    const std::string issueYear = IssueYearOf(tracks);
    const std::string recordingYear = RecordingYearOf(tracks);
    const std::string label = [&] {
        for (const MusicTrack& track : tracks) {
            if (!track.label.empty()) {
                return track.label;
            }
        }
        return std::string();
    }();
    // Only the title falls back to the recording year; without an issue year the issueDate field
    // is left out.
    const std::string year = issueYear.empty() ? recordingYear : issueYear;

    // The order here becomes that of release.fields, which has to follow kSingleLineFields. The
    // names are literals, so the views kept in the fields outlive this table.
    const std::vector<std::pair<std::string_view, std::string>> values = {
        {"albumTitle", AlbumTitleOf(artist, album, year, CodecNamesOf(tracks))},
        {"artist", artist},
        {"albumName", album},
        {"recDate", recordingYear},
        {"issueDate", issueYear},
        {"label", label},
        {"format", FormatTextOf(tracks, hasLog)},
        {"archiveSize", ArchiveSizeText(archiveBytes)},
    };
    for (const auto& [name, text] : values) {
        if (!text.empty()) {
            WarnMissingCharacters(name, text, release.warnings);
            release.fields.push_back({name, text});
        }
    }

    std::vector<std::string> lines = PlayListLines(tracks, options.trackLine, artist);
    if (lines.size() > ReleaseRecord::kTrackListCapacity) {
        release.warnings.push_back(
            std::to_string(lines.size() - ReleaseRecord::kTrackListCapacity) +
            " lines left out: the Play List holds " +
            std::to_string(ReleaseRecord::kTrackListCapacity));
        // Cut before the character check, so the lines dropped from the end raise no warnings of
        // their own.
        lines.resize(ReleaseRecord::kTrackListCapacity);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        WarnMissingCharacters("trackList line " + std::to_string(i + 1), lines[i],
                              release.warnings);
    }
    release.trackList = std::move(lines);
    return release;
}
