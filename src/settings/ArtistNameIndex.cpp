#include "settings/ArtistNameIndex.h"

#include "settings/BiographyList.h"
#include "settings/NameFilter.h"

ArtistNameIndex::ArtistNameIndex(const CBiographyList& list,
                                 std::span<const std::string_view> texts)
    : records_(Candidates(list, texts)), matcher_(Names(list, records_))
{}

std::vector<std::uint32_t> ArtistNameIndex::Candidates(const CBiographyList& list,
                                                       std::span<const std::string_view> texts)
{
    std::vector<std::uint32_t> records;
    // The filter looks at every window of the texts; a list with fewer names than the texts have
    // bytes is indexed whole for less.
    std::size_t textBytes = 0;
    for (const std::string_view text : texts) {
        textBytes += text.size();
    }
    if (list.count() < textBytes) {
        for (std::size_t i = 0; i < list.count(); ++i) {
            records.push_back(static_cast<std::uint32_t>(i));
        }
        return records;
    }
    // Every record whose name may occur, duplicates included, so that each keeps its place.
    const NameFilter filter(texts);
    for (std::size_t i = 0; i < list.count(); ++i) {
        if (filter.MayOccur(list[i].name)) {
            records.push_back(static_cast<std::uint32_t>(i));
        }
    }
    return records;
}

std::vector<std::string_view> ArtistNameIndex::Names(const CBiographyList& list,
                                                     const std::vector<std::uint32_t>& records)
{
    std::vector<std::string_view> names;
    names.reserve(records.size());
    for (const std::uint32_t record : records) {
        names.emplace_back(list[record].name);
    }
    return names;
}
