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

// A growable list of references; the capacity runs 4, 8, 12, ... and never shrinks.
class CBiographyList
{
public:
    static constexpr std::size_t kGrowBy = 4;

    CBiographyList();

    void Append(const BiographyRef& record);
    void Append(BiographyRef&& record);
    // Sets the count back to 0; the storage stays.
    void Reset();
    // The capacity appending that many records would reach, at once: a loader that knows its
    // count moves no record while it appends.
    void Reserve(std::size_t records);

    std::size_t count() const { return count_; }
    std::size_t capacity() const { return records_.size(); }
    // `index` below count().
    const BiographyRef& operator[](std::size_t index) const { return records_.at(index); }

private:
    BiographyRef& NextRecord();

    std::vector<BiographyRef> records_;
    std::size_t count_ = 0;
};
