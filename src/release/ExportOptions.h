#pragma once

#include <cstddef>
#include <string>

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
