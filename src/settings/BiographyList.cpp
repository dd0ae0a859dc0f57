#include "settings/BiographyList.h"

CBiographyList::CBiographyList() : records_(kGrowBy) {}

BiographyRef& CBiographyList::NextRecord()
{
    if (count_ >= records_.size()) {
        // The vector's own reserve grows geometrically, so appending stays linear.
        records_.resize(count_ + kGrowBy);
    }
    return records_[count_++];
}

void CBiographyList::Append(const BiographyRef& record)
{
    NextRecord() = record;
}

void CBiographyList::Append(BiographyRef&& record)
{
    NextRecord() = std::move(record);
}

void CBiographyList::Reset()
{
    count_ = 0;
}

void CBiographyList::Reserve(std::size_t records)
{
    const std::size_t capacity = (records + kGrowBy - 1) / kGrowBy * kGrowBy;
    if (capacity > records_.size()) {
        records_.resize(capacity);
    }
}
