#include "settings/BiographyList.h"

#include <new>
#include <stdexcept>
#include <string>
#include <utility>

CBiographyList::CBiographyList() : records_(kGrowBy) {}

CBiographyList::CBiographyList(const CBiographyList& other)
    : records_(other.records_), count_(other.count_), bytes_(Allocate(other.used_)),
      used_(other.used_), room_(other.used_)
{
    std::copy_n(other.bytes_.get(), used_, bytes_.get());
}

CBiographyList& CBiographyList::operator=(const CBiographyList& other)
{
    if (this != &other) {
        CBiographyList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

char* CBiographyList::PlaceGrowing(BiographyRefView record)
{
    if (count_ == records_.size()) {
        // The vector's own reserve grows geometrically, so appending stays linear.
        records_.resize(count_ + kGrowBy);
    }
    const std::size_t size = record.name.size() + record.url.size();
    Block old;
    if (room_ - used_ < size) {
        // Doubling keeps appending linear; the old block goes only after the record is copied,
        // since the record may be one of this list's.
        old = Regrow(std::max(used_ + size, 2 * room_));
    }
    return Place(record);
}

void CBiographyList::Reset()
{
    count_ = 0;
    used_ = 0;
}

void CBiographyList::Reserve(std::size_t records, std::size_t bytes)
{
    const std::size_t capacity = (records + kGrowBy - 1) / kGrowBy * kGrowBy;
    if (capacity > records_.size()) {
        records_.resize(capacity);
    }
    if (bytes > room_) {
        Regrow(bytes);
    }
}

CBiographyList::Block CBiographyList::Allocate(std::size_t size)
{
    Block block(static_cast<char*>(std::malloc(std::max<std::size_t>(size, 1))));
    if (!block) {
        throw std::bad_alloc();
    }
    return block;
}

CBiographyList::Block CBiographyList::Regrow(std::size_t room)
{
    Block old = std::exchange(bytes_, Allocate(room));
    std::copy_n(old.get(), used_, bytes_.get());
    room_ = room;
    return old;
}

BiographyRefView CBiographyList::operator[](std::size_t index) const
{
    if (index >= count_) {
        throw std::out_of_range("no biography reference " + std::to_string(index));
    }
    const std::size_t begin = index == 0 ? 0 : records_[index - 1].urlEnd;
    const Record& record = records_[index];
    const std::string_view bytes(bytes_.get(), used_);
    return {bytes.substr(begin, record.nameEnd - begin),
            bytes.substr(record.nameEnd, record.urlEnd - record.nameEnd)};
}
