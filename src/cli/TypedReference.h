#pragma once

#include "settings/ReferenceRules.h"

#include <optional>
#include <string>
#include <string_view>

// A reference as sleevescribe-refs is given it, in UTF-8, tested as the Add dialog tests what it
// is typed (the dialog's edits hold at most 99 and 255 characters; here longer text is refused).
struct TypedReference
{
    std::string typedName; // UTF-8, trimmed as the name is, for messages
    ReferenceName name;
    std::string url;          // Windows-1251, trimmed
    ReferenceOutcome refusal; // its message is empty when every test passed
};

// Reads reference after reference into one TypedReference, whose storage every read reuses: an
// import of many rows allocates for the longest only, instead of a few strings a row.
class TypedReferenceReader
{
public:
    const TypedReference& ReadName(std::string_view nameUtf8);
    const TypedReference& ReadReference(std::string_view nameUtf8, std::string_view urlUtf8);

    // The key and URL that ReadReference gives a reference that passes every test; they hold
    // until the next read.
    struct Passed
    {
        std::string_view key;
        std::string_view url;
    };
    // The key and URL of a reference that passes, or nothing when a test fails, and then Typed()
    // says which: what an import needs of its rows. A reference in ASCII, most of any import,
    // is tested where it lies, with no copy but its key's; any other is read by ReadReference.
    std::optional<Passed> ReadPassing(std::string_view nameUtf8, std::string_view urlUtf8);

    // What the last ReadName or ReadReference read.
    const TypedReference& Typed() const { return typed_; }
    TypedReference Take() && { return std::move(typed_); }

private:
    TypedReference typed_;
    Windows1251Text encoded_;
    std::string key_; // ReadPassing's key of an ASCII name
};

TypedReference ReadTypedName(std::string_view nameUtf8);
TypedReference ReadTypedReference(std::string_view nameUtf8, std::string_view urlUtf8);

// The outcome's message in UTF-8, the name in it as typed.
std::string MessageText(const ReferenceOutcome& outcome, std::string_view typedName);
