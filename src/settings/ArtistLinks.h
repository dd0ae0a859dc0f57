#pragma once

#include "settings/BiographyList.h"

#include <cstddef>
#include <string>
#include <string_view>

// Links, for each record in list order, the first occurrence of its name that lies wholly
// outside the links made for the records before it; a record whose name is empty links nothing.
// For several texts at once, ArtistLinker spares the pass over the list's names for each.
std::string LinkArtistNames(const CBiographyList& list, std::string_view text);

// `text` with the record's name at `position` replaced by "[url=URL]NAME[/url]". A name that
// would run past the end of `text` takes the rest of it; a position past the end appends.
std::string InsertArtistLink(std::string_view text, BiographyRefView record, std::size_t position);
