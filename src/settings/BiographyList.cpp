#include "settings/BiographyList.h"

#include <algorithm>
#include <stdexcept>
#include <string>

CBiographyList::CBiographyList() : records_(kGrowBy) {}

void CBiographyList::Append(BiographyRefView record)
{
    const std::size_t size = bytes_.size() + record.name.size() + record.url.size();
    // Holds the old block until the record is copied, since the record may be one of this list.
    std::string old;
    if (size > bytes_.capacity()) {
        old.reserve(std::max(size, 2 * bytes_.capacity()));
        old.append(bytes_);
        bytes_.swap(old);
    }
    if (count_ >= records_.size()) {
        // The vector's own reserve grows geometrically, so appending stays linear.
        records_.resize(count_ + kGrowBy);
    }
    bytes_.append(record.name);
    const std::size_t nameEnd = bytes_.size();
    bytes_.append(record.url);
    records_[count_++] = {nameEnd, bytes_.size()};
}

void CBiographyList::Reset()
{
    count_ = 0;
    bytes_.clear();
}

void CBiographyList::Reserve(std::size_t records, std::size_t bytes)
{
    const std::size_t capacity = (records + kGrowBy - 1) / kGrowBy * kGrowBy;
    if (capacity > records_.size()) {
        records_.resize(capacity);
    }
    bytes_.reserve(bytes);
}

BiographyRefView CBiographyList::operator[](std::size_t index) const
{
    if (index >= count_) {
        throw std::out_of_range("no biography reference " + std::to_string(index));
    }
    const std::size_t begin = index == 0 ? 0 : records_[index - 1].urlEnd;
    const Record& record = records_[index];
    const std::string_view bytes = bytes_;
    return {bytes.substr(begin, record.nameEnd - begin),
            bytes.substr(record.nameEnd, record.urlEnd - record.nameEnd)};
}
