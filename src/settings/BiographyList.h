#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One biography reference: an artist's name (as stored, or as displayed) and a page's URL.
struct BiographyRef
{
    // The Add dialog stores URLs of up to this many characters, and the loaders keep them whole.
    static constexpr std::size_t kMaxUrl = 255;

    std::string name;
    std::string url;

    friend bool operator==(const BiographyRef&, const BiographyRef&) = default;
};

// A reference as a list holds it: views of the list's bytes, valid until the list next changes.
struct BiographyRefView
{
    BiographyRefView() = default;
    BiographyRefView(std::string_view recordName, std::string_view recordUrl)
        : name(recordName), url(recordUrl)
    {}
    // So that a record appends, and compares with what a list gives back, as it is.
    BiographyRefView(const BiographyRef& record) : name(record.name), url(record.url) {}

    explicit operator BiographyRef() const { return {std::string(name), std::string(url)}; }

    std::string_view name;
    std::string_view url;

    friend bool operator==(const BiographyRefView&, const BiographyRefView&) = default;
};

// A growable list of references; the capacity runs 4, 8, 12, ... and never shrinks. The names
// and URLs stand back to back in one block, so that a load of many references costs a few
// allocations and a list goes in one free.
class CBiographyList
{
public:
    static constexpr std::size_t kGrowBy = 4;

    CBiographyList();
    CBiographyList(const CBiographyList& other);
    CBiographyList(CBiographyList&& other) noexcept = default;
    CBiographyList& operator=(const CBiographyList& other);
    CBiographyList& operator=(CBiographyList&& other) noexcept = default;
    ~CBiographyList() = default;

    // `record` may be one of this list's.
    void Append(BiographyRefView record) { Place(record); }
    // Append, then `edit` changes the bytes of the appended name in place (a loader's display
    // form of a stored name, without a copy of its own).
    template <typename Edit> void Append(BiographyRefView record, Edit&& edit)
    {
        edit(std::span<char>(Place(record), record.name.size()));
    }
    // Sets the count back to 0; the storage stays.
    void Reset();
    // The capacity appending that many records would reach, at once, and room for `bytes` of
    // names and URLs: a loader that knows its count moves nothing while it appends.
    void Reserve(std::size_t records, std::size_t bytes = 0);

    std::size_t count() const { return count_; }
    std::size_t capacity() const { return records_.size(); }
    // `index` below count().
    BiographyRefView operator[](std::size_t index) const;

private:
    // Where a record's name and URL end in the block; its name starts where the record before
    // it ends.
    struct Record
    {
        std::size_t nameEnd = 0;
        std::size_t urlEnd = 0;
    };

    // Copies the record in and gives where its name went.
    char* Place(BiographyRefView record)
    {
        const std::size_t size = record.name.size() + record.url.size();
        if (count_ == records_.size() || room_ - used_ < size) {
            return PlaceGrowing(record);
        }
        char* const name = bytes_.get() + used_;
        std::copy_n(record.name.data(), record.name.size(), name);
        std::copy_n(record.url.data(), record.url.size(), name + record.name.size());
        used_ += size;
        records_[count_++] = {used_ - record.url.size(), used_};
        return name;
    }
    char* PlaceGrowing(BiographyRefView record);
    // Bytes left as they come: a load writes each of them once.
    struct FreeBytes
    {
        void operator()(char* bytes) const { std::free(bytes); }
    };
    using Block = std::unique_ptr<char, FreeBytes>;
    static Block Allocate(std::size_t size);
    // Moves the bytes in use to a block of `room` bytes; gives back the old block.
    Block Regrow(std::size_t room);

    std::vector<Record> records_;
    std::size_t count_ = 0;
    Block bytes_;
    std::size_t used_ = 0;
    std::size_t room_ = 0;
};
