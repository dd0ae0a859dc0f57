/*
 * Tests names and URLs given in UTF-8 against the rules for what is stored in Windows-1251.
 * ReadReference runs ReadName and then the URL's tests, and the first refusal stands; ReadPassing
 * tries a shorter road for ASCII and falls back on ReadReference. They share the reader's buffers,
 * so a result must be used or taken before the next read.
 */
#include "cli/TypedReference.h"

#include "io/Windows1251.h"
#include "release/FieldCapture.h"
#include "settings/BiographyList.h"
#include "settings/IniStore.h"

#include <algorithm>

namespace {

ReferenceOutcome Refusal(std::string message, ReferenceFocus focus)
{
    return {std::move(message), focus};
}

} // namespace

const TypedReference& TypedReferenceReader::ReadName(std::string_view nameUtf8)
{
    TypedReference& typed = typed_;
    EncodeWindows1251(nameUtf8, encoded_);
    // Cleared and appended to, not assigned: an append into kept storage is the shorter road.
    typed.typedName.clear();
    typed.typedName.append(Trim(nameUtf8));
    typed.url.clear();
    typed.refusal = {};
    // Counted in Windows-1251 bytes, one a character, where UTF-8 would count a Cyrillic letter
    // twice. ReadReferenceName isn't run for such a name, so what the last read left in `name`
    // must be cleared here.
    if (Trim(encoded_.bytes).size() > ReferenceName::kMaxName) {
        typed.name.name.clear();
        typed.name.key.clear();
        typed.name.firstLost = std::string::npos;
        typed.refusal = Refusal("The name " + typed.typedName + " is longer than " +
                                    std::to_string(ReferenceName::kMaxName) + " characters",
                                ReferenceFocus::NameEdit);
        return typed;
    }
    ReadReferenceName(encoded_, typed.name);
    if (typed.name.name.empty()) {
        typed.refusal = EmptyNameRefusal();
    } else {
        typed.refusal = UnstorableNameRefusal(typed.name);
    }
    return typed;
}

const TypedReference& TypedReferenceReader::ReadReference(std::string_view nameUtf8,
                                                          std::string_view urlUtf8)
{
    TypedReference& typed = typed_;
    ReadName(nameUtf8);
    // Overwrites the encoded name, which ReadName has finished with, so `replaced` now counts the
    // URL's characters. The URL is filled in even when the name was refused.
    EncodeWindows1251(urlUtf8, encoded_);
    typed.url.clear();
    typed.url.append(TrimWhiteSpace(encoded_.bytes));
    if (!typed.refusal.message.empty()) {
        return typed;
    }
    if (encoded_.replaced != 0) {
        // The dialog would store a '?'; a link to another page is worse than none.
        typed.refusal =
            Refusal("The URL holds a character Windows-1251 lacks", ReferenceFocus::UrlEdit);
        return typed;
    }
    typed.refusal = TestUrl(typed.url);
    return typed;
}

// On the ASCII road the URL is a view into `urlUtf8`, so the caller must keep that text while it
// uses the result, and Typed() isn't updated. The name " Big Band " gives the key "Big_Band".
std::optional<TypedReferenceReader::Passed>
TypedReferenceReader::ReadPassing(std::string_view nameUtf8, std::string_view urlUtf8)
{
    if (IsAscii(nameUtf8) && IsAscii(urlUtf8)) {
        // ReadReference's tests as they fall for text with nothing to convert: the name trimmed
        // of spaces and its spaces made underscores, the URL trimmed of white space.
        const std::string_view name = Trim(nameUtf8);
        const std::string_view url = TrimWhiteSpace(urlUtf8);
        key_.resize(name.size());
        std::replace_copy(name.begin(), name.end(), key_.begin(), ' ', '_');
        if (!name.empty() && name.size() <= ReferenceName::kMaxName && IniCanHoldKey(key_) &&
            TestUrl(url).message.empty()) {
            return Passed{key_, url};
        }
    }
    // ASCII that failed a test comes here too, so that Typed() holds its refusal.
    const TypedReference& typed = ReadReference(nameUtf8, urlUtf8);
    if (!typed.refusal.message.empty()) {
        return std::nullopt;
    }
    return Passed{typed.name.key, typed.url};
}

TypedReference ReadTypedName(std::string_view nameUtf8)
{
    TypedReferenceReader reader;
    reader.ReadName(nameUtf8);
    return std::move(reader).Take();
}

TypedReference ReadTypedReference(std::string_view nameUtf8, std::string_view urlUtf8)
{
    TypedReferenceReader reader;
    reader.ReadReference(nameUtf8, urlUtf8);
    return std::move(reader).Take();
}

// Swaps the name in the message for the typed one: with nameAt 9 and nameSize 3, "The name A_B is
// known" and "A B" give "The name A B is known". The two ends are decoded apart, since typedName
// is already UTF-8.
std::string MessageText(const ReferenceOutcome& outcome, std::string_view typedName)
{
    const std::string_view message = outcome.message;
    if (outcome.nameAt == std::string::npos) {
        return DecodeWindows1251(message);
    }
    return DecodeWindows1251(message.substr(0, outcome.nameAt)) + std::string(typedName) +
           DecodeWindows1251(message.substr(outcome.nameAt + outcome.nameSize));
}
