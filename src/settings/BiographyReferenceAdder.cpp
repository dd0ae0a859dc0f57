#include "settings/BiographyReferenceAdder.h"

#include "release/FieldCapture.h"
#include "settings/BiographyLoaders.h"
#include "settings/IniStore.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view kEmptyName = "Field 'Artistname' is empty";
constexpr std::string_view kKnownName = "Artist %s exist!";
constexpr std::string_view kUnstorableName = "Artist %s can't be stored in Sleevescribe.ini!";
constexpr std::string_view kEmptyUrl = "Field 'URL' is empty";
constexpr std::string_view kWriteFailed = "Error of Profile Writing!";

bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The format's one %s, filled with `text` as printf would fill it.
std::string FillIn(std::string_view format, std::string_view text)
{
    const std::size_t at = format.find("%s");
    std::string result(format.substr(0, at));
    result.append(text).append(format.substr(at + 2));
    return result;
}

std::string NameToKey(std::string_view name)
{
    std::string key(name);
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

AddReferenceOutcome Refusal(std::string message, ReferenceFocus focus)
{
    return {std::move(message), focus, false};
}

} // namespace

std::string_view TrimWhiteSpace(std::string_view text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), IsWhiteSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsWhiteSpace).base();
    return first < last ? std::string_view(first, last) : std::string_view();
}

bool CBiographyReferenceAdder::Open(const std::filesystem::path& programDirectory,
                                    UserMessages& messages)
{
    if (!LocateSettingsFile(settings_, programDirectory, messages)) {
        return false;
    }
    return LoadBiographyRefs(settings_, references_);
}

AddReferenceOutcome CBiographyReferenceAdder::Add(const Windows1251Text& nameText,
                                                  std::string_view urlText)
{
    const std::string_view name = Trim(nameText.bytes).substr(0, kMaxName);
    const std::string key = NameToKey(name);
    if (AddReferenceOutcome refusal = TestName(name, key, nameText.replaced != 0);
        !refusal.message.empty()) {
        return refusal;
    }
    const std::string_view url = TrimWhiteSpace(urlText);
    if (url.empty()) {
        return Refusal(std::string(kEmptyUrl), ReferenceFocus::UrlEdit);
    }
    // LoadBiographyRefs has left the accessor on "Personnel".
    if (!settings_.WriteKey(key, url)) {
        return Refusal(std::string(kWriteFailed), ReferenceFocus::Unchanged);
    }
    LoadBiographyRefs(settings_, references_);
    return {"", ReferenceFocus::Unchanged, true};
}

bool CBiographyReferenceAdder::IsKnownKey(std::string_view key) const
{
    for (std::size_t index = 0; index < references_.count(); ++index) {
        if (EqualIgnoringLatinCase(key, references_[index].name)) {
            return true;
        }
    }
    // A key added by hand since the last load is missing from the list; writing it would replace
    // its URL, since the store matches names as this test does.
    const std::vector<std::string> stored = settings_.ListKeys(kBiographySection);
    return std::any_of(stored.begin(), stored.end(), [key](const std::string& storedKey) {
        return EqualIgnoringLatinCase(key, storedKey);
    });
}

AddReferenceOutcome CBiographyReferenceAdder::TestName(std::string_view name, std::string_view key,
                                                       bool charactersReplaced) const
{
    if (name.empty()) {
        return Refusal(std::string(kEmptyName), ReferenceFocus::NameEdit);
    }
    if (IsKnownKey(key)) {
        return Refusal(FillIn(kKnownName, name), ReferenceFocus::NameEdit);
    }
    // Written raw, such a key would read back as another name or as a section; one with a '?'
    // for a character it lost would link a name other than the one typed.
    if (charactersReplaced || !IniCanHoldKey(key)) {
        return Refusal(FillIn(kUnstorableName, name), ReferenceFocus::NameEdit);
    }
    return {};
}
