#include "cli/ReferenceImport.h"

#include "settings/IniStore.h"

#include <unordered_map>

namespace {

constexpr std::size_t kColumns = 2;

// A key as the store matches it: A-Z as a-z.
std::string Folded(std::string_view key)
{
    std::string folded(key);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

} // namespace

std::vector<ImportRow> ReadImportRows(const std::vector<DelimitedRecord>& records)
{
    std::vector<ImportRow> rows;
    rows.reserve(records.size());
    for (const DelimitedRecord& record : records) {
        ImportRow& row = rows.emplace_back();
        row.line = record.line;
        if (record.fields.size() != kColumns) {
            row.reference.refusal.message = "the row has " + std::to_string(record.fields.size()) +
                                            (record.fields.size() == 1 ? " column" : " columns") +
                                            ", not 2 (name and URL)";
            continue;
        }
        row.reference = ReadTypedReference(record.fields[0], record.fields[1]);
    }
    return rows;
}

ImportReport ImportReferences(std::string& ini, const std::vector<ImportRow>& rows,
                              const ImportOptions& options)
{
    ImportReport report;
    // What each name is now: the file's URL, or a place in the batch.
    struct Known
    {
        std::size_t place;
        std::string_view url;
    };
    constexpr std::size_t kInFile = SIZE_MAX;
    std::unordered_map<std::string, Known> known;
    for (const IniKeyValue& entry : IniReadSection(ini, kPersonnelSection)) {
        known.emplace(Folded(entry.key), Known{kInFile, entry.value});
    }
    std::vector<IniKeyValue> batch;
    batch.reserve(rows.size());
    for (const ImportRow& row : rows) {
        const TypedReference& reference = row.reference;
        if (!reference.refusal.message.empty()) {
            report.bad.push_back({row.line, MessageText(reference.refusal, reference.typedName)});
            continue;
        }
        const auto [name, isNew] =
            known.emplace(Folded(reference.name.key), Known{batch.size(), reference.url});
        if (isNew) {
            ++report.added;
        } else if (!options.replace) {
            ++report.kept;
            continue;
        } else if (name->second.place == kInFile) {
            if (name->second.url == reference.url) {
                ++report.unchanged;
                continue;
            }
            ++report.replaced;
            name->second.place = batch.size(); // counted once, however many rows name it
        }
        batch.push_back({reference.name.key, reference.url});
    }
    if (!report.bad.empty() && !options.skipBad) {
        return report;
    }
    // The rows passed the rules, which refuse all the store refuses.
    if (std::optional<std::string> imported = IniSetValues(ini, kPersonnelSection, batch)) {
        ini = std::move(*imported);
        report.written = true;
    }
    return report;
}
