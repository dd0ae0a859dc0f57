#include "release/ReleaseFields.h"

namespace {

template <auto Member> std::span<LineSlot> SlotsOf(ReleaseRecord& record)
{
    return record.*Member;
}

} // namespace

const std::array<MultiLineField, 4> kMultiLineFields = {{
    {"review", ControlId::ReviewBox, &SlotsOf<&ReleaseRecord::review>},
    {"trackList", ControlId::TrackListBox, &SlotsOf<&ReleaseRecord::trackList>},
    {"personnel", ControlId::PersonnelBox, &SlotsOf<&ReleaseRecord::personnel>},
    {"archiveUrls", ControlId::ArchiveUrlBox, &SlotsOf<&ReleaseRecord::archiveUrls>},
}};
