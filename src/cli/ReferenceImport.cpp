#include "cli/ReferenceImport.h"

#include "cli/TypedReference.h"
#include "settings/IniStore.h"

namespace {

constexpr std::size_t kColumns = 2;

} // namespace

ImportRows ReadImportRows(std::string_view text, char separator)
{
    ImportRows rows;
    rows.text.reserve(text.size()); // Windows-1251 takes no more bytes than UTF-8
    rows.malformed = VisitDelimitedText(
        text, separator, [&](std::size_t line, std::span<const std::string_view> fields) {
            if (fields.size() != kColumns) {
                rows.bad.push_back({line, "the row has " + std::to_string(fields.size()) +
                                              (fields.size() == 1 ? " column" : " columns") +
                                              ", not 2 (name and URL)"});
                return;
            }
            const TypedReference reference = ReadTypedReference(fields[0], fields[1]);
            if (!reference.refusal.message.empty()) {
                rows.bad.push_back({line, MessageText(reference.refusal, reference.typedName)});
                return;
            }
            rows.passed.push_back(
                {rows.text.size(), reference.name.key.size(), reference.url.size()});
            rows.text.append(reference.name.key).append(reference.url);
        });
    return rows;
}

ImportReport ImportReferences(std::string& ini, const ImportRows& rows,
                              const ImportOptions& options)
{
    ImportReport report;
    report.bad = rows.bad;
    IniSectionBatch batch(ini, kPersonnelSection, rows.passed.size());
    // The file's names a row has replaced: counted once, however many rows name them.
    std::vector<bool> replaced(batch.StoredNames(), false);
    for (const ImportRows::Row& row : rows.passed) {
        const std::string_view url = rows.Url(row);
        const std::size_t names = batch.Names();
        const std::size_t index = batch.Insert(rows.Key(row), url);
        if (index == names) {
            ++report.added;
            continue;
        }
        if (!options.replace) {
            ++report.kept;
            continue;
        }
        if (index < replaced.size() && !replaced[index]) {
            if (batch.Value(index) == url) {
                ++report.unchanged;
                continue;
            }
            ++report.replaced;
            replaced[index] = true;
        }
        batch.Replace(index, url);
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
