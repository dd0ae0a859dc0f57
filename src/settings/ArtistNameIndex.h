#pragma once

#include "settings/NameMatcher.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class CBiographyList;

// The names of a biography list made ready for linking: the matcher's name of index i is the name
// of record i, and of records with the same name it reports the first. Holds no view of the list.
class ArtistNameIndex
{
public:
    explicit ArtistNameIndex(const CBiographyList& list);

    const NameMatcher& Matcher() const { return matcher_; }
    // The records, in list order, whose name is the matcher's name of that index.
    std::span<const std::uint32_t> RecordsOf(std::uint32_t name) const
    {
        return matcher_.SameNames(name);
    }

private:
    static std::vector<std::string_view> Names(const CBiographyList& list);

    NameMatcher matcher_;
};
