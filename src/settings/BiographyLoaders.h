#pragma once

#include "io/UserMessages.h"
#include "settings/BiographyList.h"
#include "settings/SettingsFile.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Receives the display names for the biography list box.
class BiographyListView
{
public:
    virtual ~BiographyListView() = default;
    virtual void Clear() = 0;
    virtual void AddItem(std::string_view name) = 0;
    // The names of every record, in list order; one AddItem each unless the view can do better.
    // `list` stays as it is until the next Clear, so that a view may show its names without a
    // copy.
    virtual void AddItems(const CBiographyList& list);
};

void UnderscoresToSpaces(std::string& text);
void UnderscoresToSpaces(std::span<char> text);

// Fills `list` from "Personnel" with the names as stored and every URL whole, from one read
// of the file; leaves the current section there. False, with `list` untouched, when the accessor
// found no file.
bool LoadBiographyRefs(CSettingsFile& settings, CBiographyList& list);

// The references ReloadBiographyList shows, read ahead of it: a form starts the read on another
// thread while it builds its window.
struct PreloadedReferences
{
    std::filesystem::path settingsFile;
    CBiographyList list;
};

// The display names and URLs of the settings file of the program directory; nothing, and no
// message, when that file is missing or refused.
std::optional<PreloadedReferences>
PreloadBiographyList(const std::filesystem::path& programDirectory);

// Fills `list` with display names from the settings file of the program directory and shows
// them in `view`; when the file is missing, shows its message, empties `view`, keeps `list`.
// `preloaded`, when it was read from the file found, stands in for a read of it.
bool ReloadBiographyList(CBiographyList& list, const std::filesystem::path& programDirectory,
                         BiographyListView& view, UserMessages& messages,
                         std::optional<PreloadedReferences> preloaded = std::nullopt);

// Fills `list` from "Personnel" of `ini`, the settings file's text, as ReloadBiographyList would,
// but with only the references whose names may occur in `texts`, and every spelling of those
// names, so that each keeps the URL the file gives it. Linking those texts with this list gives
// what it gives with the whole list, for the cost of one look at each name.
void LoadLinkableReferences(CBiographyList& list, std::string_view ini,
                            std::span<const std::string_view> texts);
