#pragma once

#include "settings/SettingsFileBytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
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
// stand back to back in one block, with the URLs the list must own, so that a load of many
// references costs a few allocations and a list goes in one free; a loader hands over the file
// it read, and URLs that are views of it stay there.
class CBiographyList
{
public:
    static constexpr std::size_t kGrowBy = 4;

    CBiographyList();
    CBiographyList(const CBiographyList& other);
    // A list moved from is empty.
    CBiographyList(CBiographyList&& other) noexcept;
    CBiographyList& operator=(const CBiographyList& other);
    CBiographyList& operator=(CBiographyList&& other) noexcept;
    ~CBiographyList() = default;

    // `record` may be one of this list's.
    void Append(BiographyRefView record) { Place(record); }
    // Append, then `edit` changes the bytes of the appended name in place (a loader's display
    // form of a stored name, without a copy of its own).
    template <typename Edit> void Append(BiographyRefView record, Edit&& edit)
    {
        edit(std::span<char>(Place(record), record.name.size()));
    }
    // Keeps `file` until the next Reset: a URL appended meanwhile as a view of its bytes is kept
    // as that view instead of a copy.
    void Keep(SettingsBytes file);
    // Sets the count back to 0 and lets go of a kept file; the storage stays.
    void Reset();
    // The capacity appending that many records would reach, at once, and room for `bytes` of
    // names and URLs: a loader that knows its count moves nothing while it appends.
    void Reserve(std::size_t records, std::size_t bytes = 0);

    std::size_t count() const { return count_; }
    std::size_t capacity() const { return records_.size(); }
    // `index` below count().
    BiographyRefView operator[](std::size_t index) const;

private:
    struct Record
    {
        std::size_t name = 0; // in the block
        std::size_t url = 0;  // in the block, or with kInFile in the kept file
        std::uint32_t nameSize = 0;
        std::uint32_t urlSize = 0;
    };
    static constexpr std::size_t kInFile = std::size_t{1} << (8 * sizeof(std::size_t) - 1);

    bool InFile(std::string_view url) const
    {
        const std::string_view file = file_.View();
        const std::less<> before;
        return !url.empty() && !before(url.data(), file.data()) &&
               !before(file.data() + file.size(), url.data() + url.size());
    }
    // Copies the record in and gives where its name went.
    char* Place(BiographyRefView record)
    {
        const bool inFile = InFile(record.url);
        const std::size_t size = record.name.size() + (inFile ? 0 : record.url.size());
        if (count_ == records_.size() || room_ - used_ < size ||
            std::max(record.name.size(), record.url.size()) > kMaxSize) {
            return PlaceGrowing(record);
        }
        char* const name = bytes_.get() + used_;
        std::copy_n(record.name.data(), record.name.size(), name);
        Record& placed = records_[count_++];
        placed = {used_, 0, static_cast<std::uint32_t>(record.name.size()),
                  static_cast<std::uint32_t>(record.url.size())};
        if (inFile) {
            placed.url =
                static_cast<std::size_t>(record.url.data() - file_.View().data()) | kInFile;
        } else {
            std::copy_n(record.url.data(), record.url.size(), name + record.name.size());
            placed.url = used_ + record.name.size();
        }
        used_ += size;
        return name;
    }
    static constexpr std::size_t kMaxSize = 0xFFFFFFFFU;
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
    SettingsBytes file_;
};
