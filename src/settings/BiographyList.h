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
// it read, and URLs that are views of it stay there. Both the records and the block grow in
// place where the allocator can (a large one is remapped, not copied), so a load that appends
// without knowing its count touches each page it fills once.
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

    // The record at `index` takes the URL of the one at `from`, both below count() (a loader's
    // rule that a repeated name reads the URL of its first line).
    void UseUrlOf(std::size_t index, std::size_t from);
    // `edit` changes the bytes of every name in place. It must change each byte alone, as a map
    // of bytes does: names that stand side by side in the block are handed over together.
    template <typename Edit> void EditNames(Edit&& edit)
    {
        std::size_t run = 0;
        std::size_t runEnd = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            const Record& record = records_.get()[i];
            if (record.name != runEnd) {
                edit(std::span<char>(bytes_.get() + run, runEnd - run));
                run = record.name;
            }
            runEnd = record.name + record.nameSize;
        }
        edit(std::span<char>(bytes_.get() + run, runEnd - run));
    }

    std::size_t count() const { return count_; }
    std::size_t capacity() const { return capacity_; }
    // `index` below count().
    BiographyRefView operator[](std::size_t index) const
    {
        if (index >= count_) {
            ThrowOutOfRange(index);
        }
        const Record& record = records_.get()[index];
        const char* const urls = (record.url & kInFile) != 0 ? file_.View().data() : bytes_.get();
        return {std::string_view(bytes_.get() + record.name, record.nameSize),
                std::string_view(urls + (record.url & ~kInFile), record.urlSize)};
    }

private:
    struct Record
    {
        std::size_t name; // in the block
        std::size_t url;  // in the block, or with kInFile in the kept file
        std::uint32_t nameSize;
        std::uint32_t urlSize;
    };
    static constexpr std::size_t kInFile = std::size_t{1} << (8 * sizeof(std::size_t) - 1);

    bool InFile(std::string_view url) const { return Within(url, file_.View()); }
    bool InBlock(std::string_view text) const
    {
        return Within(text, std::string_view(bytes_.get(), used_));
    }
    static bool Within(std::string_view part, std::string_view whole)
    {
        const std::less<> before;
        return !part.empty() && !before(part.data(), whole.data()) &&
               !before(whole.data() + whole.size(), part.data() + part.size());
    }
    // Copies the record in and gives where its name went.
    char* Place(BiographyRefView record)
    {
        const bool inFile = InFile(record.url);
        const std::size_t size = record.name.size() + (inFile ? 0 : record.url.size());
        if (count_ == capacity_ || room_ - used_ < size ||
            std::max(record.name.size(), record.url.size()) > kMaxSize) {
            return PlaceGrowing(record);
        }
        char* const name = bytes_.get() + used_;
        std::copy_n(record.name.data(), record.name.size(), name);
        Record& placed = records_.get()[count_++];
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
    [[noreturn]] static void ThrowOutOfRange(std::size_t index);
    // Storage left as it comes: a load writes each byte of it once.
    struct Free
    {
        void operator()(void* storage) const { std::free(storage); }
    };
    template <typename T> using Storage = std::unique_ptr<T, Free>;
    // `storage` grown or shrunk to `size` elements, its first ones kept.
    template <typename T> static void Resize(Storage<T>& storage, std::size_t size);
    // Room for at least `records`, the records in use kept.
    void GrowRecords(std::size_t records);

    Storage<Record> records_;
    std::size_t recordRoom_ = 0; // records the storage holds, never fewer than capacity_
    std::size_t capacity_ = kGrowBy;
    std::size_t count_ = 0;
    Storage<char> bytes_;
    std::size_t used_ = 0;
    std::size_t room_ = 0;
    SettingsBytes file_;
};
