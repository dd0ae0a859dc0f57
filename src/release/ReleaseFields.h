#pragma once

#include "release/ControlIds.h"
#include "release/ExportOptions.h"
#include "release/ReleaseRecord.h"

#include <array>
#include <span>
#include <string_view>

// The release fields, each with the edit it is captured from, in the record's order. The form,
// the command-line renderer and the preview all walk these tables instead of naming fields.

struct SingleLineField
{
    std::string_view name; // as in the record, and the key of a release file
    ControlId control;
    LineSlot ReleaseRecord::*slot;
    // Characters the edit accepts; 0 for no limit of its own (the slot still keeps 199).
    int inputLimit;
};

struct MultiLineField
{
    std::string_view name;
    ControlId control;
    std::span<LineSlot> (*slots)(ReleaseRecord&);
    // The option that turns the box's braces bold; nullptr for a box without brace emphasis.
    bool ExportOptions::*emphasis;
};

inline constexpr int kFieldInputLimit = 99;

inline constexpr std::array<SingleLineField, 11> kSingleLineFields = {{
    {"password", ControlId::PasswordEdit, &ReleaseRecord::password, 0},
    {"albumTitle", ControlId::AlbumTitleEdit, &ReleaseRecord::albumTitle, kFieldInputLimit},
    {"coverUrl", ControlId::CoverUrlEdit, &ReleaseRecord::coverUrl, kFieldInputLimit},
    {"artist", ControlId::ArtistEdit, &ReleaseRecord::artist, kFieldInputLimit},
    {"albumName", ControlId::AlbumNameEdit, &ReleaseRecord::albumName, kFieldInputLimit},
    {"recDate", ControlId::RecDateEdit, &ReleaseRecord::recDate, kFieldInputLimit},
    {"issueDate", ControlId::IssueDateEdit, &ReleaseRecord::issueDate, kFieldInputLimit},
    {"label", ControlId::LabelEdit, &ReleaseRecord::label, kFieldInputLimit},
    {"format", ControlId::FormatEdit, &ReleaseRecord::format, kFieldInputLimit},
    {"archiveSize", ControlId::ArchiveSizeEdit, &ReleaseRecord::archiveSize, kFieldInputLimit},
    {"from", ControlId::FromEdit, &ReleaseRecord::from, kFieldInputLimit},
}};

namespace release_fields_detail {

template <auto Member> std::span<LineSlot> SlotsOf(ReleaseRecord& record)
{
    return record.*Member;
}

} // namespace release_fields_detail

inline constexpr std::array<MultiLineField, 4> kMultiLineFields = {{
    {"review", ControlId::ReviewBox, &release_fields_detail::SlotsOf<&ReleaseRecord::review>,
     &ExportOptions::emphasizeReview},
    {"trackList", ControlId::TrackListBox,
     &release_fields_detail::SlotsOf<&ReleaseRecord::trackList>,
     &ExportOptions::emphasizeTrackList},
    {"personnel", ControlId::PersonnelBox,
     &release_fields_detail::SlotsOf<&ReleaseRecord::personnel>,
     &ExportOptions::emphasizePersonnel},
    {"archiveUrls", ControlId::ArchiveUrlBox,
     &release_fields_detail::SlotsOf<&ReleaseRecord::archiveUrls>, nullptr},
}};

// The position of a field in its table, found while compiling, so that a misspelt name cannot
// build.
template <typename Field, std::size_t Size>
consteval std::size_t FieldIndex(const std::array<Field, Size>& table, std::string_view name)
{
    for (std::size_t index = 0; index < Size; ++index) {
        if (table[index].name == name) {
            return index;
        }
    }
    throw "no field of that name";
}
