#pragma once

#include "settings/NameMatcher.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class CBiographyList;

// The names of a biography list made ready for linking: each distinct non-empty name once in a
// matcher, with the records that carry it. Holds no view of the list.
class ArtistNameIndex
{
public:
    explicit ArtistNameIndex(const CBiographyList& list);

    const NameMatcher& Matcher() const { return matcher_; }
    // The records, in list order, whose name is the matcher's name of that index.
    std::span<const std::uint32_t> RecordsOf(std::uint32_t name) const;

private:
    // Fills the two groupings and returns the distinct names; runs while matcher_ is made, so the
    // groupings are declared before it.
    std::vector<std::string_view> GroupByName(const CBiographyList& list);

    // The records of name n are records_[recordStart_[n], recordStart_[n + 1]).
    std::vector<std::uint32_t> recordStart_;
    std::vector<std::uint32_t> records_;
    NameMatcher matcher_;
};
