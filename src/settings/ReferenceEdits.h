#pragma once

#include "settings/ReferenceRules.h"

#include <optional>
#include <string>
#include <string_view>

// The changes of "Personnel" that the dialogs and sleevescribe-refs make, each on the settings
// file's bytes in memory for CSettingsFile::Edit to commit. Each applies the rules of
// ReferenceRules.h and changes `ini` only when its outcome is `written`.

// Whether the list shows `key` as `name`: underscores as spaces, the case of A-Z aside.
bool ReadsAsName(std::string_view key, std::string_view name);

// The key of the first key line that reads as `name` ("Ann Smith" finds "ann_smith" as well as
// "Ann Smith"), underscores as spaces and the case of A-Z aside.
std::optional<std::string> FindReferenceKey(std::string_view ini, std::string_view name);

// A URL the file has for a key, whole.
std::optional<std::string> ReferenceUrl(std::string_view ini, std::string_view key);

enum class KnownName
{
    Refuse,  // the Add dialog's test
    Replace, // its URL is replaced
};

// A new reference after the last one; `known` says what a name the file has does.
ReferenceOutcome AddReference(std::string& ini, const ReferenceName& name, std::string_view url,
                              KnownName known);

// The reference of `key` under a new name (renamed in its place, refused when another reference
// has it) and a new URL.
ReferenceOutcome ChangeReference(std::string& ini, std::string_view key, const ReferenceName& name,
                                 std::string_view url);

// Removes the line of `key`.
ReferenceOutcome RemoveReference(std::string& ini, std::string_view key);
