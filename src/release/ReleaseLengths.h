#pragma once

#include <cstdint>

// The measurements of one Save, filled by the release validation and read by the post writers.
struct ReleaseLengths
{
    std::int32_t albumTitleLen = 0;
    std::int32_t coverUrlLen = 0;
    std::int32_t artistLen = 0;
    std::int32_t albumNameLen = 0;
    std::int32_t recDateLen = 0;
    std::int32_t issueDateLen = 0;
    std::int32_t labelLen = 0;
    std::int32_t formatLen = 0;
    std::int32_t archiveSizeLen = 0;
    std::int32_t fromLen = 0;
    std::int32_t passwordLen = 0;
    std::int32_t archiveUrlCount = 0;
    std::int32_t reviewCount = 0;
    std::int32_t trackListCount = 0;
    std::int32_t personnelCount = 0;

    friend bool operator==(const ReleaseLengths&, const ReleaseLengths&) = default;
};
