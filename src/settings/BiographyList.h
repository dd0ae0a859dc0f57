#pragma once

#include <cstddef>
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

    // `record` may be a record of this list.
    void Append(BiographyRefView record);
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
    // Where a record's name ends and its URL ends in bytes_; its name starts where the record
    // before it ends.
    struct Record
    {
        std::size_t nameEnd = 0;
        std::size_t urlEnd = 0;
    };

    std::vector<Record> records_;
    std::size_t count_ = 0;
    std::string bytes_;
};
