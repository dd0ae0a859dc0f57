#include "settings/BiographyList.h"

#include "settings/ArtistNameIndex.h"

CBiographyList::CBiographyList() : records_(kGrowBy) {}

BiographyRef& CBiographyList::NextRecord()
{
    nameIndex_.reset();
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
    nameIndex_.reset();
    count_ = 0;
}

const ArtistNameIndex& CBiographyList::NameIndex() const
{
    if (!nameIndex_) {
        nameIndex_ = std::make_shared<const ArtistNameIndex>(*this);
    }
    return *nameIndex_;
}
