#include "settings/BiographyList.h"

#include <new>
#include <stdexcept>
#include <string>
#include <utility>

CBiographyList::CBiographyList() : records_(kGrowBy) {}

// A copy owns every URL: the file a load kept is not copied with it.
CBiographyList::CBiographyList(const CBiographyList& other) : CBiographyList()
{
    Reserve(other.capacity(), other.used_);
    for (std::size_t i = 0; i < other.count_; ++i) {
        Append(other[i]);
    }
}

CBiographyList::CBiographyList(CBiographyList&& other) noexcept
{
    *this = std::move(other);
}

CBiographyList& CBiographyList::operator=(CBiographyList&& other) noexcept
{
    records_ = std::exchange(other.records_, {});
    count_ = std::exchange(other.count_, 0);
    bytes_ = std::move(other.bytes_);
    used_ = std::exchange(other.used_, 0);
    room_ = std::exchange(other.room_, 0);
    file_ = std::exchange(other.file_, {});
    return *this;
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
    if (std::max(record.name.size(), record.url.size()) > kMaxSize) {
        throw std::length_error("a biography reference of more than 4 GiB");
    }
    if (count_ == records_.size()) {
        // The vector's own reserve grows geometrically, so appending stays linear.
        records_.resize(count_ + kGrowBy);
    }
    const std::size_t size = record.name.size() + (InFile(record.url) ? 0 : record.url.size());
    Block old;
    if (room_ - used_ < size) {
        // Doubling keeps appending linear; the old block goes only after the record is copied,
        // since the record may be one of this list's.
        old = Regrow(std::max(used_ + size, 2 * room_));
    }
    return Place(record);
}

void CBiographyList::Keep(SettingsBytes file)
{
    file_ = std::move(file);
}

void CBiographyList::Reset()
{
    count_ = 0;
    used_ = 0;
    file_ = {};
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
    const Record& record = records_[index];
    const std::string_view own(bytes_.get(), used_);
    const std::string_view urls = (record.url & kInFile) != 0 ? file_.View() : own;
    return {own.substr(record.name, record.nameSize),
            urls.substr(record.url & ~kInFile, record.urlSize)};
}
