#pragma once

#include "release/LineSlot.h"

#include <array>
#include <span>

// The release being entered on the form, in fixed line slots. Only field capture writes it.
struct ReleaseRecord
{
    static constexpr std::size_t kReviewCapacity = 50;
    static constexpr std::size_t kTrackListCapacity = 100;
    static constexpr std::size_t kPersonnelCapacity = 100;
    static constexpr std::size_t kArchiveUrlCapacity = 10;

    LineSlot password;
    LineSlot albumTitle;
    LineSlot coverUrl;
    LineSlot artist;
    LineSlot albumName;
    LineSlot recDate;
    LineSlot issueDate;
    LineSlot label;
    LineSlot format;
    LineSlot archiveSize;
    LineSlot from;
    std::array<LineSlot, kReviewCapacity> review;
    std::array<LineSlot, kTrackListCapacity> trackList;
    std::array<LineSlot, kPersonnelCapacity> personnel;
    std::array<LineSlot, kArchiveUrlCapacity> archiveUrls;

    void Clear();

    friend bool operator==(const ReleaseRecord&, const ReleaseRecord&) = default;
};

// Slots from the first up to and including the last that holds a character other than a space.
int UsedSlotCount(std::span<const LineSlot> slots);
