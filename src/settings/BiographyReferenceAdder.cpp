/*
 * Adds, changes, removes and looks up biography references in the settings file. Open comes first,
 * as it locates the file and loads the stored names that Add tests against. Add, Change and Remove
 * each wrap their edit in a lambda and pass it to Commit, which runs it on the file's bytes and
 * turns the result into the outcome for the caller. Find reads the file itself instead of the
 * loaded names.
 */
#include "settings/BiographyReferenceAdder.h"

#include "settings/BiographyLoaders.h"
#include "settings/IniStore.h"
#include "settings/ReferenceEdits.h"

#include <new>

namespace {

constexpr std::string_view kWriteFailed = "Error of Profile Writing!";
constexpr std::string_view kOutOfMemory =
    "Not enough memory to change the settings file; nothing was written";

} // namespace

bool CBiographyReferenceAdder::Open(const std::filesystem::path& programDirectory,
                                    UserMessages& messages)
{
    if (!LocateSettingsFile(settings_, programDirectory, messages)) {
        return false;
    }
    return LoadBiographyRefs(settings_, references_);
}

// `edit` takes the bytes by reference and reports through `written` whether they are to be stored;
// a refusal carries its own message and passes through unchanged.
template <typename EditBytes> ReferenceOutcome CBiographyReferenceAdder::Commit(EditBytes edit)
{
    // Out of memory anywhere on the way, the file is as it was: the commit writes it whole or not.
    try {
        ReferenceOutcome outcome;
        const bool committed = settings_.Edit([&](std::string& bytes, std::string& /*error*/) {
            outcome = edit(bytes);
            return outcome.written;
        });
        if (outcome.written && !committed) {
            return {std::string(kWriteFailed), ReferenceFocus::Unchanged};
        }
        if (!outcome.written && outcome.message.empty()) {
            // The file could not be read.
            return {std::string(kWriteFailed), ReferenceFocus::Unchanged};
        }
        // Reached after a refusal too, so the loaded names follow the file either way; the failure
        // returns above keep the earlier ones.
        LoadBiographyRefs(settings_, references_);
        return outcome;
    } catch (const std::bad_alloc&) {
        return {std::string(kOutOfMemory), ReferenceFocus::Unchanged};
    }
}

ReferenceOutcome CBiographyReferenceAdder::Add(const Windows1251Text& nameText,
                                               std::string_view urlText)
{
    const ReferenceName name = ReadReferenceName(nameText);
    // A name removed by hand since the load still counts, as the dialog has shown it.
    if (name.key.size() > 0 && IsLoadedKey(name.key)) {
        return KnownNameRefusal(name.name);
    }
    const std::string_view url = TrimWhiteSpace(urlText);
    return Commit(
        [&](std::string& bytes) { return AddReference(bytes, name, url, KnownName::Refuse); });
}

ReferenceOutcome CBiographyReferenceAdder::Change(std::string_view key,
                                                  const Windows1251Text& nameText,
                                                  std::string_view urlText)
{
    // The loaded names are not consulted here: a change of the URL alone would find its own key
    // among them and be refused.
    const ReferenceName name = ReadReferenceName(nameText);
    const std::string_view url = TrimWhiteSpace(urlText);
    return Commit([&](std::string& bytes) { return ChangeReference(bytes, key, name, url); });
}

ReferenceOutcome CBiographyReferenceAdder::Remove(std::string_view key)
{
    return Commit([&](std::string& bytes) { return RemoveReference(bytes, key); });
}

std::optional<BiographyRef> CBiographyReferenceAdder::Find(std::string_view displayName) const
{
    // One read of the file for the key and its URL.
    const std::vector<IniEntry> entries = settings_.ReadSection(kPersonnelSection, kMaxUrl);
    for (const IniEntry& entry : entries) {
        // The list shows a stored "A_B" as "A B"; the first match is returned with its key
        // unaltered.
        if (ReadsAsName(entry.key, displayName)) {
            return BiographyRef{entry.key, entry.value};
        }
    }
    return std::nullopt;
}

bool CBiographyReferenceAdder::IsLoadedKey(std::string_view key) const
{
    for (std::size_t index = 0; index < references_.count(); ++index) {
        // Only A-Z and a-z fold, so "SMITH" matches a loaded "Smith".
        if (EqualIgnoringLatinCase(key, references_[index].name)) {
            return true;
        }
    }
    return false;
}
