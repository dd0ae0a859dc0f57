#pragma once

#include "io/UserMessages.h"
#include "io/Windows1251.h"
#include "settings/BiographyList.h"
#include "settings/ReferenceRules.h"
#include "settings/SettingsFile.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The reference dialogs without their widgets: the settings file they write and their own list of
// the keys as stored, against which every new name is tested. Each change is one commit.
class CBiographyReferenceAdder
{
public:
    static constexpr std::size_t kMaxName = ReferenceName::kMaxName;
    static constexpr std::size_t kMaxUrl = BiographyRef::kMaxUrl;

    // Locates the settings file in the program directory and loads the stored keys. False, after
    // the locator has shown its message, when the file is missing.
    bool Open(const std::filesystem::path& programDirectory, UserMessages& messages);

    // Tests the typed name and URL and, when every test passes, writes the reference into
    // "Personnel" and loads the keys again. A name with a replaced character is refused: the
    // reference would be stored under its '?'.
    ReferenceOutcome Add(const Windows1251Text& nameText, std::string_view urlText);
    // The reference stored under `key` renamed (in its place) and given the URL, by the same tests.
    ReferenceOutcome Change(std::string_view key, const Windows1251Text& nameText,
                            std::string_view urlText);
    ReferenceOutcome Remove(std::string_view key);

    // The reference the list shows under this name, as the file holds it now: the key as stored.
    std::optional<BiographyRef> Find(std::string_view displayName) const;

private:
    // Whether the key matches one at the last load.
    bool IsLoadedKey(std::string_view key) const;
    // Commits `edit` of the file's bytes, then loads the keys again.
    template <typename EditBytes> ReferenceOutcome Commit(EditBytes edit);

    CSettingsFile settings_;
    CBiographyList references_;
};
