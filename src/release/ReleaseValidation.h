#pragma once

#include "release/ControlIds.h"
#include "release/ReleaseLengths.h"
#include "release/ReleaseRecord.h"

#include <optional>
#include <string_view>

// The first check a release fails: its message, and the control that should get the focus once
// the message has been closed.
struct ReleaseCheckFailure
{
    std::string_view message;
    ControlId control;

    friend bool operator==(const ReleaseCheckFailure&, const ReleaseCheckFailure&) = default;
};

// The lengths and used slot counts of every field, as a Save hands them to the post writers.
ReleaseLengths MeasureRelease(const ReleaseRecord& record);

// Measures the record into `lengths` and runs the ten checks in order. On failure `lengths` must
// not be used.
std::optional<ReleaseCheckFailure> ValidateRelease(const ReleaseRecord& record,
                                                   ReleaseLengths& lengths);
