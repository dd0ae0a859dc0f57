/*
 * Stores biography references as an array of records plus one growing block of bytes, and can also
 * keep a loaded file in which URLs may lie without being copied. Appending that needs more room
 * goes through PlaceGrowing, which enlarges the array or the block before placing the record.
 * `count_` and `used_` tell how much is filled, `recordRoom_` and `room_` how much is allocated,
 * and `capacity_` is the limit at which appending asks for more.
 */
#include "settings/BiographyList.h"

#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

CBiographyList::CBiographyList()
{
    GrowRecords(capacity_);
}

// A copy owns every URL: the file a load kept is not copied with it.
CBiographyList::CBiographyList(const CBiographyList& other) : CBiographyList()
{
    // `used_` leaves out URLs that lie in the other list's file, so appending those may still
    // enlarge the block.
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
    // The file moves along with the records, since their URLs may lie in it. The source's sizes
    // drop to zero, so that a later append there allocates afresh instead of writing to storage it
    // gave away.
    records_ = std::move(other.records_);
    recordRoom_ = std::exchange(other.recordRoom_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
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
        // The copy is finished before this list changes, so a failed allocation leaves the old
        // contents in place.
        CBiographyList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

template <typename T> void CBiographyList::Resize(Storage<T>& storage, std::size_t size)
{
    // `size` counts elements, not bytes. It is raised to at least 1 because realloc with size 0
    // may return null without having failed.
    void* const resized = std::realloc(storage.get(), std::max<std::size_t>(size, 1) * sizeof(T));
    if (resized == nullptr) {
        throw std::bad_alloc();
    }
    // realloc has already disposed of the old block, so the pointer is released, not freed again.
    // On failure the storage still owns the old block.
    static_cast<void>(storage.release());
    storage.reset(static_cast<T*>(resized));
}

void CBiographyList::GrowRecords(std::size_t records)
{
    if (records > recordRoom_) {
        Resize(records_, records);
        recordRoom_ = records;
    }
}

char* CBiographyList::PlaceGrowing(BiographyRefView record)
{
    // Checked before any member changes, so this exception leaves the list as it was.
    if (std::max(record.name.size(), record.url.size()) > kMaxSize) {
        throw std::length_error("a biography reference of more than 4 GiB");
    }
    if (count_ == capacity_) {
        capacity_ += kGrowBy;
        if (capacity_ > recordRoom_) {
            // Doubling the storage keeps appending linear.
            GrowRecords(std::max(capacity_, 2 * recordRoom_));
        }
    }
    // A URL inside the kept file needs no room in the block.
    const std::size_t size = record.name.size() + (InFile(record.url) ? 0 : record.url.size());
    if (room_ - used_ >= size) {
        return Place(record);
    }
    // The block may move, and the record may be one of this list's: that one goes in as a copy.
    std::optional<BiographyRef> own;
    if (InBlock(record.name) || InBlock(record.url)) {
        own = BiographyRef(record);
        record = *own;
    }
    // With 90 of 100 bytes used, a record of 20 gives max(110, 200) = 200.
    const std::size_t room = std::max(used_ + size, 2 * room_);
    Resize(bytes_, room);
    room_ = room;
    return Place(record);
}

void CBiographyList::ThrowOutOfRange(std::size_t index)
{
    throw std::out_of_range("no biography reference " + std::to_string(index));
}

void CBiographyList::Keep(SettingsBytes file)
{
    // This drops a file kept earlier, so no record may still have its URL in that one.
    file_ = std::move(file);
}

void CBiographyList::Reset()
{
    // The allocated storage and `capacity_` stay for reuse. The file can go because no record is
    // left to refer to it.
    count_ = 0;
    used_ = 0;
    file_ = {};
}

void CBiographyList::Reserve(std::size_t records, std::size_t bytes)
{
    // Rounds up to whole steps and never shrinks: were kGrowBy 10, 25 records would give 34 / 10 *
    // 10 = 30.
    capacity_ = std::max(capacity_, (records + kGrowBy - 1) / kGrowBy * kGrowBy);
    GrowRecords(capacity_);
    if (bytes > room_) {
        Resize(bytes_, bytes);
        room_ = bytes;
    }
}

void CBiographyList::UseUrlOf(std::size_t index, std::size_t from)
{
    // Both records then share one stored URL and no bytes are added. Neither index is checked, so
    // both must be below `count_`.
    Record& record = records_.get()[index];
    const Record& first = records_.get()[from];
    record.url = first.url;
    record.urlSize = first.urlSize;
}
