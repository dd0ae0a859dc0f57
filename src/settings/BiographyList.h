#pragma once

#include "io/UserMessages.h"
#include "settings/SettingsFile.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CSettingsFile;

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

private:
    BiographyRef& NextRecord();

    std::vector<BiographyRef> records_;
    std::size_t count_ = 0;
};

// Receives the display names for the biography list box.
class BiographyListView
{
public:
    virtual ~BiographyListView() = default;
    virtual void Clear() = 0;
    virtual void AddItem(std::string_view name) = 0;
    // The names of every record, in list order; one AddItem each unless the view can do better.
    virtual void AddItems(const CBiographyList& list);
};

void UnderscoresToSpaces(std::string& text);

// Fills `list` from "Personnel" with the names as stored and every URL whole, from one read of
// the file; leaves the current section there. False, with `list` untouched, when the accessor
// found no file.
bool LoadBiographyRefs(CSettingsFile& settings, CBiographyList& list);

// Fills `list` with display names from the settings file of the program directory and shows
// them in `view`; when the file is missing, shows its message, empties `view`, keeps `list`.
bool ReloadBiographyList(CBiographyList& list, const std::filesystem::path& programDirectory,
                         BiographyListView& view, UserMessages& messages);

// Links, for each record in list order, the first occurrence of its name that lies wholly
// outside the links made for the records before it; a record whose name is empty links nothing.
// For several texts at once, ArtistLinker spares the pass over the list's names for each.
std::string LinkArtistNames(const CBiographyList& list, std::string_view text);

// `text` with the record's name at `position` replaced by "[url=URL]NAME[/url]". A name that
// would run past the end of `text` takes the rest of it; a position past the end appends.
std::string InsertArtistLink(std::string_view text, const BiographyRef& record,
                             std::size_t position);
