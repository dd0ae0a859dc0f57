#pragma once

#include "io/Windows1251.h"

#include <cstddef>
#include <string>
#include <string_view>

// The rules of the biography references that every road storing one follows: the Add and Edit
// dialogs and sleevescribe-refs. Text is Windows-1251.

inline constexpr std::string_view kPersonnelSection = "Personnel";

// Where the keyboard focus goes once the message of a refused reference has been closed: one of
// the two edits of the reference dialog, by control identifier, or nowhere new.
enum class ReferenceFocus : int
{
    Unchanged = 0,
    NameEdit = 1026,
    UrlEdit = 1027,
};

// What came of one change of the references: what to show, where the focus goes.
struct ReferenceOutcome
{
    std::string message; // empty when there is nothing to show
    ReferenceFocus focus = ReferenceFocus::Unchanged;
    bool written = false;   // the change is in the file
    bool knownName = false; // refused because the file has the name: it may be edited instead
    // Where the name stands in `message`, so that a window can show it as typed.
    std::size_t nameAt = std::string::npos;
    std::size_t nameSize = 0;

    friend bool operator==(const ReferenceOutcome&, const ReferenceOutcome&) = default;
};

// A name as typed, trimmed of spaces and cut to kMaxName, with the key that stores it.
struct ReferenceName
{
    static constexpr std::size_t kMaxName = 99;

    std::string name;
    std::string key; // spaces as underscores
    // The position of the first character Windows-1251 lacks (now '?'), counted from 0; npos
    // when it lacks none.
    std::size_t firstLost = std::string::npos;
};

ReferenceName ReadReferenceName(const Windows1251Text& typed);
// The same into `into`, whose storage is kept: reading name after name allocates once.
void ReadReferenceName(const Windows1251Text& typed, ReferenceName& into);

// Removes tab, line feed, vertical tab, form feed, carriage return and space at both ends.
std::string_view TrimWhiteSpace(std::string_view text);

// The name as the list shows it: underscores as spaces.
std::string DisplayName(std::string_view key);

// The first rule a new name breaks, as the outcome to show; an empty message when it breaks none.
// `isKnown` tests a key against the references already stored.
template <typename IsKnown>
ReferenceOutcome TestNewName(const ReferenceName& name, IsKnown isKnown);

ReferenceOutcome EmptyNameRefusal();
ReferenceOutcome KnownNameRefusal(std::string_view name);
// Empty message when the key can be stored as typed; otherwise the refusal, saying why.
ReferenceOutcome UnstorableNameRefusal(const ReferenceName& name);
ReferenceOutcome UnknownNameRefusal(std::string_view name);
ReferenceOutcome EmptyUrlRefusal();
// The URL, trimmed, or a refusal for one that is empty or that the file cannot hold.
ReferenceOutcome TestUrl(std::string_view url);

template <typename IsKnown> ReferenceOutcome TestNewName(const ReferenceName& name, IsKnown isKnown)
{
    if (name.name.empty()) {
        return EmptyNameRefusal();
    }
    if (isKnown(name.key)) {
        return KnownNameRefusal(name.name);
    }
    return UnstorableNameRefusal(name);
}
