#include "settings/ArtistNameIndex.h"

#include "settings/BiographyList.h"

ArtistNameIndex::ArtistNameIndex(const CBiographyList& list) : matcher_(Names(list)) {}

std::vector<std::string_view> ArtistNameIndex::Names(const CBiographyList& list)
{
    std::vector<std::string_view> names;
    names.reserve(list.count());
    for (std::size_t i = 0; i < list.count(); ++i) {
        names.emplace_back(list[i].name);
    }
    return names;
}
