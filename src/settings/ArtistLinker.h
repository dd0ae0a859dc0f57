#pragma once

#include "settings/ArtistNameIndex.h"

#include <span>
#include <string>
#include <string_view>

class CBiographyList;

// Links artist names in the texts of one Save, all known before the first is linked: the index
// holds only the names that can occur in them, so a Save costs one look at each name of the list
// and a pass over its texts, not an index of every name.
class ArtistLinker
{
public:
    // Keeps a view of `list`, which must outlive the linker and stay unchanged.
    ArtistLinker(const CBiographyList& list, std::span<const std::string_view> texts);

    // `text`, one of the texts given, linked by the rule of LinkArtistNames.
    std::string Link(std::string_view text) const;

private:
    const CBiographyList* list_;
    ArtistNameIndex index_;
};
