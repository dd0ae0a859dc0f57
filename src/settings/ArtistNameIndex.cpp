#include "settings/ArtistNameIndex.h"

#include "settings/BiographyList.h"

#include <unordered_map>

ArtistNameIndex::ArtistNameIndex(const CBiographyList& list) : matcher_(GroupByName(list)) {}

std::vector<std::string_view> ArtistNameIndex::GroupByName(const CBiographyList& list)
{
    std::vector<std::string_view> names;
    std::vector<std::uint32_t> nameOfRecord(list.count(), NameMatcher::kNone);
    std::unordered_map<std::string_view, std::uint32_t> known;
    known.reserve(list.count());
    for (std::size_t i = 0; i < list.count(); ++i) {
        const std::string_view name = list[i].name;
        if (name.empty()) {
            continue;
        }
        const auto [entry, added] =
            known.try_emplace(name, static_cast<std::uint32_t>(names.size()));
        if (added) {
            names.push_back(name);
        }
        nameOfRecord[i] = entry->second;
    }

    recordStart_.assign(names.size() + 1, 0);
    for (const std::uint32_t name : nameOfRecord) {
        if (name != NameMatcher::kNone) {
            ++recordStart_[name + 1];
        }
    }
    for (std::size_t n = 0; n < names.size(); ++n) {
        recordStart_[n + 1] += recordStart_[n];
    }
    records_.resize(recordStart_.back());
    std::vector<std::uint32_t> filled(recordStart_.begin(), recordStart_.end() - 1);
    for (std::size_t i = 0; i < nameOfRecord.size(); ++i) {
        if (nameOfRecord[i] != NameMatcher::kNone) {
            records_[filled[nameOfRecord[i]]++] = static_cast<std::uint32_t>(i);
        }
    }
    return names;
}

std::span<const std::uint32_t> ArtistNameIndex::RecordsOf(std::uint32_t name) const
{
    return std::span<const std::uint32_t>(records_).subspan(
        recordStart_[name], recordStart_[name + 1] - recordStart_[name]);
}
