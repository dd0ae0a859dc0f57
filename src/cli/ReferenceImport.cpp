#include "cli/ReferenceImport.h"

#include "settings/IniStore.h"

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
    IniSectionBatch batch(ini, kPersonnelSection, rows.size());
    // The file's names a row has replaced: counted once, however many rows name them.
    std::vector<bool> replaced(batch.StoredNames(), false);
    for (const ImportRow& row : rows) {
        const TypedReference& reference = row.reference;
        if (!reference.refusal.message.empty()) {
            report.bad.push_back({row.line, MessageText(reference.refusal, reference.typedName)});
            continue;
        }
        const std::size_t names = batch.Names();
        const std::size_t index = batch.Insert(reference.name.key, reference.url);
        if (index == names) {
            ++report.added;
            continue;
        }
        if (!options.replace) {
            ++report.kept;
            continue;
        }
        if (index < replaced.size() && !replaced[index]) {
            if (batch.Value(index) == reference.url) {
                ++report.unchanged;
                continue;
            }
            ++report.replaced;
            replaced[index] = true;
        }
        batch.Replace(index, reference.url);
    }
    if (!report.bad.empty() && !options.skipBad) {
        return report;
    }
    // The rows passed the rules, which refuse all the store refuses.
    if (std::optional<std::string> imported = batch.Apply()) {
        ini = std::move(*imported);
        report.written = true;
    }
    return report;
}
