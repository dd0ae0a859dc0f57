#pragma once

#include "settings/NameMatcher.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class CBiographyList;

// The names of a biography list that can occur in the texts to be linked, made ready for linking.
// Holds no view of the list or the texts.
class ArtistNameIndex
{
public:
    ArtistNameIndex(const CBiographyList& list, std::span<const std::string_view> texts);

    const NameMatcher& Matcher() const { return matcher_; }
    // The record whose name is the matcher's name of that index; a name's SameNames are the
    // records with that name, in list order.
    std::uint32_t Record(std::uint32_t name) const { return records_[name]; }

private:
    static std::vector<std::uint32_t> Candidates(const CBiographyList& list,
                                                 std::span<const std::string_view> texts);
    static std::vector<std::string_view> Names(const CBiographyList& list,
                                               const std::vector<std::uint32_t>& records);

    std::vector<std::uint32_t> records_; // in list order
    NameMatcher matcher_;
};
