#include "cli/ReferenceImport.h"

#include "settings/IniStore.h"

#include <cstdint>

namespace {

constexpr std::size_t kColumns = 2;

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
    const std::vector<IniKeyValue> stored = IniReadSection(ini, kPersonnelSection);
    IniNameTable names(stored.size() + rows.size());
    std::vector<Known> known;
    known.reserve(stored.size() + rows.size());
    for (const IniKeyValue& entry : stored) {
        if (names.Insert(entry.key, known.size()) == known.size()) {
            known.push_back({kInFile, entry.value});
        }
    }
    std::vector<IniKeyValue> batch;
    batch.reserve(rows.size());
    for (const ImportRow& row : rows) {
        const TypedReference& reference = row.reference;
        if (!reference.refusal.message.empty()) {
            report.bad.push_back({row.line, MessageText(reference.refusal, reference.typedName)});
            continue;
        }
        const std::size_t index = names.Insert(reference.name.key, known.size());
        if (index == known.size()) {
            known.push_back({batch.size(), reference.url});
            ++report.added;
        } else if (!options.replace) {
            ++report.kept;
            continue;
        } else if (known[index].place == kInFile) {
            if (known[index].url == reference.url) {
                ++report.unchanged;
                continue;
            }
            ++report.replaced;
            known[index].place = batch.size(); // counted once, however many rows name it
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
