#include "cli/TypedReference.h"

#include "io/Windows1251.h"
#include "release/FieldCapture.h"
#include "settings/BiographyList.h"

namespace {

ReferenceOutcome Refusal(std::string message, ReferenceFocus focus)
{
    return {std::move(message), focus};
}

// The bytes without white space at their ends, trimmed where they are instead of copied.
std::string TrimmedWhiteSpace(std::string bytes)
{
    const std::string_view trimmed = TrimWhiteSpace(bytes);
    if (trimmed.empty()) {
        return {};
    }
    const auto at = static_cast<std::size_t>(trimmed.data() - bytes.data());
    bytes.erase(at + trimmed.size());
    bytes.erase(0, at);
    return bytes;
}

} // namespace

TypedReference ReadTypedName(std::string_view nameUtf8)
{
    TypedReference typed;
    const Windows1251Text name = EncodeWindows1251(nameUtf8);
    typed.typedName = Trim(nameUtf8);
    if (Trim(name.bytes).size() > ReferenceName::kMaxName) {
        typed.refusal = Refusal("The name " + typed.typedName + " is longer than " +
                                    std::to_string(ReferenceName::kMaxName) + " characters",
                                ReferenceFocus::NameEdit);
        return typed;
    }
    typed.name = ReadReferenceName(name);
    if (typed.name.name.empty()) {
        typed.refusal = EmptyNameRefusal();
    } else {
        typed.refusal = UnstorableNameRefusal(typed.name);
    }
    return typed;
}

TypedReference ReadTypedReference(std::string_view nameUtf8, std::string_view urlUtf8)
{
    TypedReference typed = ReadTypedName(nameUtf8);
    Windows1251Text url = EncodeWindows1251(urlUtf8);
    typed.url = TrimmedWhiteSpace(std::move(url.bytes));
    if (!typed.refusal.message.empty()) {
        return typed;
    }
    if (url.replaced != 0) {
        // The dialog would store a '?'; a link to another page is worse than none.
        typed.refusal =
            Refusal("The URL holds a character Windows-1251 lacks", ReferenceFocus::UrlEdit);
        return typed;
    }
    typed.refusal = TestUrl(typed.url);
    return typed;
}

std::string MessageText(const ReferenceOutcome& outcome, std::string_view typedName)
{
    const std::string_view message = outcome.message;
    if (outcome.nameAt == std::string::npos) {
        return DecodeWindows1251(message);
    }
    return DecodeWindows1251(message.substr(0, outcome.nameAt)) + std::string(typedName) +
           DecodeWindows1251(message.substr(outcome.nameAt + outcome.nameSize));
}
