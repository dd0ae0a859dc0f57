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
    // Sets the count back to 0; the storage stays.
    void Reset();

    std::size_t count() const;
    std::size_t capacity() const;
    const BiographyRef& operator[](std::size_t index) const;
};

// Receives the display names for the biography list box.
class BiographyListView
{
public:
    virtual ~BiographyListView() = default;
    virtual void Clear() = 0;
    virtual void AddItem(std::string_view name) = 0;
};

void UnderscoresToSpaces(std::string& text);

// Fills `list` from "Personnel" with the names as stored; leaves the current section there.
bool LoadBiographyRefs(CSettingsFile& settings, CBiographyList& list);

// Fills `list` with display names from the settings file of the program directory and shows
// them in `view`; when the file is missing, shows its message, empties `view`, keeps `list`.
bool ReloadBiographyList(CBiographyList& list, const std::filesystem::path& programDirectory,
                         BiographyListView& view, UserMessages& messages);

// Links the first occurrence of each listed name in `text`, in list order.
std::string LinkArtistNames(const CBiographyList& list, std::string_view text);

// `text` with the record's name at `position` replaced by "[url=URL]NAME[/url]".
std::string InsertArtistLink(std::string_view text, const BiographyRef& record,
                             std::size_t position);
