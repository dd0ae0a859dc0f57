/*
 * Ties each multi-line box to its slots and its emphasis option. The record's arrays differ in
 * size, so an entry holds a function that returns its array as a span, giving all four one type.
 */
#include "release/ReleaseFields.h"

namespace {

template <auto Member> std::span<LineSlot> SlotsOf(ReleaseRecord& record)
{
    return record.*Member;
}

} // namespace

const std::array<MultiLineField, 4> kMultiLineFields = {{
    {"review", ControlId::ReviewBox, &SlotsOf<&ReleaseRecord::review>,
     &ExportOptions::emphasizeReview},
    {"trackList", ControlId::TrackListBox, &SlotsOf<&ReleaseRecord::trackList>,
     &ExportOptions::emphasizeTrackList},
    {"personnel", ControlId::PersonnelBox, &SlotsOf<&ReleaseRecord::personnel>,
     &ExportOptions::emphasizePersonnel},
    {"archiveUrls", ControlId::ArchiveUrlBox, &SlotsOf<&ReleaseRecord::archiveUrls>, nullptr},
}};
