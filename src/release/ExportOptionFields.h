#pragma once

#include "release/ControlIds.h"
#include "release/ExportOptions.h"

#include <array>
#include <optional>
#include <string_view>

// The six options a Save reads, each with the form's control for it, in the order of the
// options of a release file. The form, the command-line renderer and the preview walk this table
// instead of naming options.
struct ExportOptionField
{
    std::string_view name; // the key in the "options" of a release file
    // The check box, or the radio button that is checked while the option is on.
    ControlId control;
    bool ExportOptions::*member;
    // For a radio button, the partner that is checked while the option is off.
    std::optional<ControlId> partnerRadio;
};

inline constexpr std::array<ExportOptionField, 6> kExportOptionFields = {{
    {"emphasizeReview", ControlId::EmphasizeReviewCheck, &ExportOptions::emphasizeReview,
     std::nullopt},
    {"emphasizeTrackList", ControlId::EmphasizeTrackListCheck, &ExportOptions::emphasizeTrackList,
     std::nullopt},
    {"emphasizePersonnel", ControlId::EmphasizePersonnelCheck, &ExportOptions::emphasizePersonnel,
     std::nullopt},
    {"trackListFirst", ControlId::FirstTracklistRadio, &ExportOptions::trackListFirst,
     ControlId::FirstPersonnelRadio},
    {"urlsHorizontal", ControlId::HorizontallyRadio, &ExportOptions::urlsHorizontal,
     ControlId::VerticallyRadio},
    {"autolinkArtists", ControlId::AutolinkCheck, &ExportOptions::autolinkArtists, std::nullopt},
}};
