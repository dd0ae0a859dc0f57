/*
 * Turns a typed name into the key that stores it, and builds the refusals for names and URLs that
 * break a rule. ReadReferenceName prepares name and key together; the tests then look at the key,
 * while messages show the name. A test accepts by returning an outcome with an empty message, so
 * callers check the message and not a flag. The two Refusal helpers build the outcomes that
 * refuse, each with the edit that gets the focus.
 */
#include "settings/ReferenceRules.h"

#include "release/FieldCapture.h"
#include "settings/BiographyLoaders.h"
#include "settings/IniStore.h"

#include <algorithm>

namespace {

constexpr std::string_view kEmptyName = "Field 'Artistname' is empty";
constexpr std::string_view kKnownName = "Artist %s exist!";
constexpr std::string_view kUnstorableName = "Artist %s can't be stored in Sleevescribe.ini: %r.";
constexpr std::string_view kUnknownName = "Artist %s is not in Sleevescribe.ini!";
constexpr std::string_view kEmptyUrl = "Field 'URL' is empty";
constexpr std::string_view kLongUrl = "The URL is longer than 255 characters";
constexpr std::string_view kUrlLineBreak = "The URL can't hold a line break";

bool IsWhiteSpace(char c)
{
    // Plain comparisons keep the locale out; where char is signed, bytes above 127 are negative
    // and fall outside the range.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// What the store trims from a key's ends; spaces are underscores by now.
bool IsBlank(char c)
{
    return c == '\t' || c == '\v';
}

std::string Position(std::size_t at)
{
    return "character " + std::to_string(at + 1);
}

std::string_view BlankName(char c)
{
    // Expects a character that IsBlank accepts: whatever is not a tab is called a vertical tab.
    return c == '\t' ? "a tab" : "a vertical tab";
}

// Why a key line written with this key would not read back as it, in words for the user.
std::string WhyKeyCannotBeHeld(const ReferenceName& name)
{
    // The key must not be empty, since front() and back() are read below; TestNewName turns an
    // empty name away before it gets here.
    const std::string& key = name.key;
    // This test has to stay first: a key refused only for a lost character may hold none of the
    // characters sought below, and the last search would then find nothing.
    if (name.firstLost != std::string::npos) {
        return Position(name.firstLost) + " has no Windows-1251 form";
    }
    if (key.front() == '[' || key.front() == ';') {
        return std::string("a name can't start with '") + key.front() + "'";
    }
    if (IsBlank(key.front())) {
        return "a name can't start with " + std::string(BlankName(key.front()));
    }
    if (IsBlank(key.back())) {
        return "a name can't end with " + std::string(BlankName(key.back()));
    }
    // With the other causes ruled out, one of these characters is taken to be present, so `at` is
    // used untested. For "a=b" it is 1, which the user reads as character 2.
    const std::size_t at = key.find_first_of("=\r\n");
    if (key[at] == '=') {
        return "'=' (" + Position(at) + ") would end the name there";
    }
    return "a line break (" + Position(at) + ") would end the line there";
}

// The message with `name` in place of its %s (and `reason` in place of %r).
ReferenceOutcome Refusal(std::string_view format, std::string_view name, ReferenceFocus focus,
                         std::string_view reason = {})
{
    ReferenceOutcome outcome;
    // The format must hold a %s. The text before it is copied unchanged, so `at` is also where the
    // name starts in the message: for "Artist %s exist!" and "Ann", nameAt is 7 and nameSize 3.
    const std::size_t at = format.find("%s");
    std::string message(format.substr(0, at));
    message.append(name).append(format.substr(at + 2));
    if (const std::size_t reasonAt = message.find("%r"); reasonAt != std::string::npos) {
        message.replace(reasonAt, 2, reason);
    }
    outcome.message = std::move(message);
    outcome.focus = focus;
    outcome.nameAt = at;
    outcome.nameSize = name.size();
    return outcome;
}

ReferenceOutcome Refusal(std::string_view message, ReferenceFocus focus)
{
    return {std::string(message), focus};
}

} // namespace

ReferenceName ReadReferenceName(const Windows1251Text& typed)
{
    ReferenceName name;
    ReadReferenceName(typed, name);
    return name;
}

void ReadReferenceName(const Windows1251Text& typed, ReferenceName& into)
{
    const std::string_view text = typed.bytes;
    // Trimming comes before the cut, so leading blanks use up none of the 99 bytes. `trimmed` has
    // to stay a view into `text`, as the offset below is the distance between their starts.
    const std::string_view trimmed = Trim(text).substr(0, ReferenceName::kMaxName);
    // Cleared and appended to, not assigned: an append into kept storage is the shorter road.
    into.name.clear();
    into.name.append(trimmed);
    into.key = into.name;
    // One byte replaces one byte, so a position in the name is the same position in the key.
    std::replace(into.key.begin(), into.key.end(), ' ', '_');
    into.firstLost = std::string::npos;
    if (typed.replaced != 0) {
        const auto offset = static_cast<std::size_t>(trimmed.data() - text.data());
        // Moves the position from the typed text to the trimmed one: with 2 leading blanks
        // dropped, a first replacement at 5 becomes 3.
        into.firstLost = typed.firstReplaced >= offset ? typed.firstReplaced - offset : 0;
    }
}

std::string_view TrimWhiteSpace(std::string_view text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), IsWhiteSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsWhiteSpace).base();
    // For text that is all white space, `first` is the end and `last` the beginning, so this
    // comparison is what yields an empty view instead of a reversed range.
    return first < last ? std::string_view(first, last) : std::string_view();
}

std::string DisplayName(std::string_view key)
{
    std::string name(key);
    UnderscoresToSpaces(name);
    return name;
}

ReferenceOutcome EmptyNameRefusal()
{
    return Refusal(kEmptyName, ReferenceFocus::NameEdit);
}

ReferenceOutcome KnownNameRefusal(std::string_view name)
{
    ReferenceOutcome outcome = Refusal(kKnownName, name, ReferenceFocus::NameEdit);
    outcome.knownName = true;
    return outcome;
}

ReferenceOutcome UnstorableNameRefusal(const ReferenceName& name)
{
    // Written raw, such a key would read back as another name or as a section; one with a '?'
    // for a character it lost would link a name other than the one typed.
    if (name.firstLost == std::string::npos && IniCanHoldKey(name.key)) {
        return {};
    }
    return Refusal(kUnstorableName, name.name, ReferenceFocus::NameEdit, WhyKeyCannotBeHeld(name));
}

ReferenceOutcome UnknownNameRefusal(std::string_view name)
{
    return Refusal(kUnknownName, name, ReferenceFocus::NameEdit);
}

ReferenceOutcome EmptyUrlRefusal()
{
    return Refusal(kEmptyUrl, ReferenceFocus::UrlEdit);
}

ReferenceOutcome TestUrl(std::string_view url)
{
    if (url.empty()) {
        return EmptyUrlRefusal();
    }
    // The size counts bytes, which in Windows-1251 are characters too.
    if (url.size() > BiographyRef::kMaxUrl) {
        return Refusal(kLongUrl, ReferenceFocus::UrlEdit);
    }
    if (!IniCanHoldValue(url)) {
        return Refusal(kUrlLineBreak, ReferenceFocus::UrlEdit);
    }
    return {};
}
