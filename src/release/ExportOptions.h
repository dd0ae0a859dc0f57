#pragma once

#include "release/ControlIds.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The option controls and the link text as a Save reads them. The defaults are a fresh form's.
struct ExportOptions
{
    static constexpr std::size_t kMaxLinkText = 98;

    bool emphasizeReview = true;
    bool emphasizeTrackList = true;
    bool emphasizePersonnel = true;
    bool trackListFirst = true;
    bool urlsHorizontal = true;
    bool autolinkArtists = true;
    std::string linkText = DefaultLinkText(); // Windows-1251, at most kMaxLinkText characters

    // "Приятного прослушивания!" as Windows-1251 bytes.
    static const std::string& DefaultLinkText();

    friend bool operator==(const ExportOptions&, const ExportOptions&) = default;
};

// The six options a Save reads, each with the form's control for it, in the order of the options
// of a release file. The form, the Preview and the release file walk this table instead of naming
// options.
struct ExportOptionField
{
    std::string_view name; // the key of a release file
    bool ExportOptions::*flag;
    // The check box, or the radio button that is checked while the option is on.
    ControlId control;
    // For a radio button, the partner that is checked while the option is off.
    std::optional<ControlId> partnerRadio;
};

inline constexpr std::array<ExportOptionField, 6> kExportOptionFields = {{
    {"emphasizeReview", &ExportOptions::emphasizeReview, ControlId::EmphasizeReviewCheck,
     std::nullopt},
    {"emphasizeTrackList", &ExportOptions::emphasizeTrackList, ControlId::EmphasizeTrackListCheck,
     std::nullopt},
    {"emphasizePersonnel", &ExportOptions::emphasizePersonnel, ControlId::EmphasizePersonnelCheck,
     std::nullopt},
    {"trackListFirst", &ExportOptions::trackListFirst, ControlId::FirstTracklistRadio,
     ControlId::FirstPersonnelRadio},
    {"urlsHorizontal", &ExportOptions::urlsHorizontal, ControlId::HorizontallyRadio,
     ControlId::VerticallyRadio},
    {"autolinkArtists", &ExportOptions::autolinkArtists, ControlId::AutolinkCheck, std::nullopt},
}};
