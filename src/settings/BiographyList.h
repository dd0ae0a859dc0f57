#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ArtistNameIndex;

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

    std::size_t count() const { return count_; }
    std::size_t capacity() const { return records_.size(); }
    // `index` below count().
    const BiographyRef& operator[](std::size_t index) const { return records_.at(index); }

    // The names made ready for linking, built on the first call after the list changed. Not for
    // use from two threads at once.
    const ArtistNameIndex& NameIndex() const;

private:
    BiographyRef& NextRecord();

    std::vector<BiographyRef> records_;
    std::size_t count_ = 0;
    // Shared by copies, which hold the same records until either changes and drops it.
    mutable std::shared_ptr<const ArtistNameIndex> nameIndex_;
};
