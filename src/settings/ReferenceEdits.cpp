/*
 * Adds, changes and removes key lines of the Personnel section in a settings text held in memory.
 * Each edit checks its input first, then builds the changed text as a separate string and hands it
 * to Commit, the one place here that assigns to the caller's `ini`. A refusal therefore leaves
 * that text as it was and comes back as an outcome with a message.
 */
#include "settings/ReferenceEdits.h"

#include "settings/IniStore.h"

namespace {

ReferenceOutcome Written()
{
    ReferenceOutcome outcome;
    outcome.written = true;
    return outcome;
}

// `edited` into `ini`. The rules refuse all the store refuses, so a refusal here is a fault.
ReferenceOutcome Commit(std::string& ini, std::optional<std::string> edited)
{
    if (!edited) {
        return {"Error of Profile Writing!", ReferenceFocus::Unchanged};
    }
    ini = std::move(*edited);
    return Written();
}

} // namespace

bool ReadsAsName(std::string_view key, std::string_view name)
{
    return EqualIgnoringLatinCase(DisplayName(key), DisplayName(name));
}

std::optional<std::string> FindReferenceKey(std::string_view ini, std::string_view name)
{
    for (const std::string_view key : IniListKeys(ini, kPersonnelSection)) {
        if (ReadsAsName(key, name)) {
            return std::string(key);
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReferenceUrl(std::string_view ini, std::string_view key)
{
    const std::optional<std::string_view> url = IniFindValue(ini, kPersonnelSection, key);
    return url ? std::optional<std::string>(*url) : std::nullopt;
}

ReferenceOutcome AddReference(std::string& ini, const ReferenceName& name, std::string_view url,
                              KnownName known)
{
    const bool replaces = known == KnownName::Replace;
    // With Replace no key counts as known, so TestNewName goes straight on to whether the key can
    // be stored.
    ReferenceOutcome refusal = TestNewName(name, [&](std::string_view key) {
        return !replaces && IniFindValue(ini, kPersonnelSection, key).has_value();
    });
    if (refusal.message.empty()) {
        refusal = TestUrl(url);
    }
    if (!refusal.message.empty()) {
        return refusal;
    }
    return Commit(ini, IniSetValue(ini, kPersonnelSection, name.key, url));
}

ReferenceOutcome ChangeReference(std::string& ini, std::string_view key, const ReferenceName& name,
                                 std::string_view url)
{
    if (!IniFindValue(ini, kPersonnelSection, key)) {
        return UnknownNameRefusal(DisplayName(key));
    }
    // Without the comparison, a reference that keeps its name would be refused as a duplicate of
    // itself.
    ReferenceOutcome refusal = TestNewName(name, [&](std::string_view newKey) {
        return !EqualIgnoringLatinCase(newKey, key) &&
               IniFindValue(ini, kPersonnelSection, newKey).has_value();
    });
    if (refusal.message.empty()) {
        refusal = TestUrl(url);
    }
    if (!refusal.message.empty()) {
        return refusal;
    }
    // Both steps work on a copy, so a failed value change drops the rename as well.
    std::string edited = ini;
    // Exact comparison, unlike the one above: "ann" to "Ann" is still a rename. The dereference
    // relies on the checks before it: the key was found and the new one passed TestNewName.
    if (name.key != key) {
        edited = *IniRenameKey(edited, kPersonnelSection, key, name.key);
    }
    return Commit(ini, IniReplaceValue(edited, kPersonnelSection, name.key, url));
}

ReferenceOutcome RemoveReference(std::string& ini, std::string_view key)
{
    std::optional<std::string> removed = IniRemoveKey(ini, kPersonnelSection, key);
    if (!removed) {
        return UnknownNameRefusal(DisplayName(key));
    }
    return Commit(ini, std::move(removed));
}
