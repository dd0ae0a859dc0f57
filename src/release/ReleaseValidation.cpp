/*
 * Decides whether a release can be saved. The record is first reduced to lengths and slot counts,
 * and the table of checks then runs on those numbers alone, so a check never sees the text itself.
 * The first failure supplies the message and the control to focus; an empty result means that
 * every check passed. Label, password, review and personnel are measured but not required.
 */
#include "release/ReleaseValidation.h"

#include <array>

namespace {

struct ReleaseCheck
{
    // Returns true when the release breaks the rule. The lambdas in the table capture nothing,
    // which is what lets them convert to this plain pointer.
    bool (*fails)(const ReleaseLengths&);
    ReleaseCheckFailure failure;
};

// In the order the user is told about them: only the first failing check is reported.
constexpr std::array<ReleaseCheck, 10> kReleaseChecks = {{
    {[](const ReleaseLengths& l) { return l.albumTitleLen == 0; },
     {"The Field 'Album Title' is empty!", ControlId::AlbumTitleEdit}},
    {[](const ReleaseLengths& l) { return l.coverUrlLen == 0; },
     {"The Field 'Cover URL' is empty", ControlId::CoverUrlEdit}},
    {[](const ReleaseLengths& l) { return l.artistLen == 0; },
     {"The Field 'Artist' is empty", ControlId::ArtistEdit}},
    {[](const ReleaseLengths& l) { return l.albumNameLen == 0; },
     {"The Field 'Album Name' is empty", ControlId::AlbumNameEdit}},
    {[](const ReleaseLengths& l) { return l.recDateLen == 0 && l.issueDateLen == 0; },
     {"Fields 'Rec. Date' and 'Issue Date' are empty", ControlId::RecDateEdit}},
    {[](const ReleaseLengths& l) { return l.formatLen == 0; },
     {"The Field 'Format' is empty", ControlId::FormatEdit}},
    {[](const ReleaseLengths& l) { return l.archiveSizeLen == 0; },
     {"The Field 'Archive Size' is empty", ControlId::ArchiveSizeEdit}},
    {[](const ReleaseLengths& l) { return l.fromLen == 0; },
     {"The Field 'From' is empty", ControlId::FromEdit}},
    {[](const ReleaseLengths& l) { return l.trackListCount == 0; },
     {"The Field 'Track List' is empty", ControlId::TrackListBox}},
    {[](const ReleaseLengths& l) { return l.archiveUrlCount == 0; },
     {"The Field 'Archive URL' is empty", ControlId::ArchiveUrlBox}},
}};

// The narrowing loses nothing, as a slot's length is at most 199.
std::int32_t LengthOf(const LineSlot& slot)
{
    return static_cast<std::int32_t>(slot.Length());
}

} // namespace

// Spaces count towards a single-line length, so a slot of spaces alone would pass as filled. The
// checks for empty fields therefore depend on CaptureField having trimmed the text.
ReleaseLengths MeasureRelease(const ReleaseRecord& record)
{
    ReleaseLengths lengths;
    lengths.albumTitleLen = LengthOf(record.albumTitle);
    lengths.coverUrlLen = LengthOf(record.coverUrl);
    lengths.artistLen = LengthOf(record.artist);
    lengths.albumNameLen = LengthOf(record.albumName);
    lengths.recDateLen = LengthOf(record.recDate);
    lengths.issueDateLen = LengthOf(record.issueDate);
    lengths.labelLen = LengthOf(record.label);
    lengths.formatLen = LengthOf(record.format);
    lengths.archiveSizeLen = LengthOf(record.archiveSize);
    lengths.fromLen = LengthOf(record.from);
    lengths.passwordLen = LengthOf(record.password);
    // The counts run to the last non-blank slot and include blank ones before it: a box with text
    // only in its third slot counts 3. Zero means that the whole box is blank, which is what the
    // track list and archive URL checks test.
    lengths.archiveUrlCount = UsedSlotCount(record.archiveUrls);
    lengths.reviewCount = UsedSlotCount(record.review);
    lengths.trackListCount = UsedSlotCount(record.trackList);
    lengths.personnelCount = UsedSlotCount(record.personnel);
    return lengths;
}

std::optional<ReleaseCheckFailure> ValidateRelease(const ReleaseRecord& record,
                                                   ReleaseLengths& lengths)
{
    // Everything is measured before the first check, so `lengths` is overwritten even when the
    // release fails.
    lengths = MeasureRelease(record);
    for (const ReleaseCheck& check : kReleaseChecks) {
        if (check.fails(lengths)) {
            return check.failure;
        }
    }
    return std::nullopt;
}
