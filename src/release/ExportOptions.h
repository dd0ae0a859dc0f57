#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The option controls and the link text as a Save reads them. The defaults are a fresh form's.
struct ExportOptions
{
    static constexpr std::size_t kMaxLinkText = 98;
    static constexpr std::size_t kCorvidHallLinkText = 48;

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

struct ExportOptionField
{
    std::string_view name; // the key of a release file
    bool ExportOptions::*flag;
};

inline constexpr std::array<ExportOptionField, 6> kExportOptionFields = {{
    {"emphasizeReview", &ExportOptions::emphasizeReview},
    {"emphasizeTrackList", &ExportOptions::emphasizeTrackList},
    {"emphasizePersonnel", &ExportOptions::emphasizePersonnel},
    {"trackListFirst", &ExportOptions::trackListFirst},
    {"urlsHorizontal", &ExportOptions::urlsHorizontal},
    {"autolinkArtists", &ExportOptions::autolinkArtists},
}};
