#pragma once

#include "io/UserMessages.h"
#include "io/Windows1251.h"
#include "settings/BiographyList.h"
#include "settings/SettingsFile.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Where the keyboard focus goes once the message of a refused reference has been closed: one of
// the two edits of the Add Biography Reference dialog, by control identifier, or nowhere new.
enum class ReferenceFocus : int
{
    Unchanged = 0,
    NameEdit = 1026,
    UrlEdit = 1027,
};

// What the dialog does after one press of "Сохранить".
struct AddReferenceOutcome
{
    std::string message; // Windows-1251; empty when there is nothing to show
    ReferenceFocus focus = ReferenceFocus::Unchanged;
    bool written = false; // the reference is in the file: empty the name edit, then the URL edit

    friend bool operator==(const AddReferenceOutcome&, const AddReferenceOutcome&) = default;
};

// Removes tab, line feed, vertical tab, form feed, carriage return and space at both ends.
std::string_view TrimWhiteSpace(std::string_view text);

// The Add Biography Reference dialog without its widgets: the settings file it writes and its
// own list of the keys as stored, against which every new name is tested.
class CBiographyReferenceAdder
{
public:
    static constexpr std::size_t kMaxName = 99;
    static constexpr std::size_t kMaxUrl = BiographyRef::kMaxUrl;

    // Locates the settings file in the program directory and loads the stored keys. False, after
    // the locator has shown its message, when the file is missing.
    bool Open(const std::filesystem::path& programDirectory, UserMessages& messages);

    // Tests the typed name and URL and, when every test passes, writes the reference into
    // "Personnel" and loads the keys again. A name with a replaced character is refused: the
    // reference would be stored under its '?'.
    AddReferenceOutcome Add(const Windows1251Text& nameText, std::string_view urlText);

private:
    // Whether the key matches one at the last load or one in the file now.
    bool IsKnownKey(std::string_view key) const;
    // The first test the name fails, tested against the keys at the last load.
    AddReferenceOutcome TestName(std::string_view name, std::string_view key,
                                 bool charactersReplaced) const;

    CSettingsFile settings_;
    CBiographyList references_;
};
