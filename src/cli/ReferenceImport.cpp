#include "cli/ReferenceImport.h"

#include "cli/TypedReference.h"
#include "settings/IniStore.h"

#include <algorithm>

namespace {

constexpr std::size_t kColumns = 2;
// Far enough ahead for a probe's memory to arrive, near enough for it to stay in the cache.
constexpr std::size_t kRowsAhead = 16;

} // namespace

ImportRows ReadImportRows(std::string text, char separator)
{
    ImportRows rows;
    rows.text = std::move(text);
    // The rows passed are written over the file's own bytes, behind the reader: a row's key and
    // URL are no longer than its fields (Windows-1251 is never longer than UTF-8; trimming and
    // undoing quotes only shorten), so no second buffer of the file's size is needed.
    auto out = rows.text.begin();
    TypedReferenceReader reader;
    rows.malformed = VisitDelimitedText(
        rows.text, separator, [&](std::size_t line, std::span<const std::string_view> fields) {
            if (fields.size() != kColumns) {
                rows.bad.push_back({line, "the row has " + std::to_string(fields.size()) +
                                              (fields.size() == 1 ? " column" : " columns") +
                                              ", not 2 (name and URL)"});
                return;
            }
            const std::optional<TypedReferenceReader::Passed> passed =
                reader.ReadPassing(fields[0], fields[1]);
            if (!passed) {
                const TypedReference& refused = reader.Typed();
                rows.bad.push_back({line, MessageText(refused.refusal, refused.typedName)});
                return;
            }
            const auto [key, url] = *passed;
            rows.passed.push_back(
                {static_cast<std::uint8_t>(key.size()), static_cast<std::uint8_t>(url.size())});
            // The URL may lie in the record itself, after the place it goes: copied forward, each
            // byte is read before anything is written over it.
            out = std::copy(url.begin(), url.end(), std::copy(key.begin(), key.end(), out));
        });
    rows.text.erase(out, rows.text.end());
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
    // The names some rows ahead are announced to the batch, whose probes of a large table would
    // otherwise each wait on memory.
    ImportRows::Cursor ahead(rows);
    for (std::size_t i = 0; i < kRowsAhead && !ahead.AtEnd(); ++i, ahead.Next()) {
        batch.Expect(ahead.Key());
    }
    for (ImportRows::Cursor row(rows); !row.AtEnd(); row.Next()) {
        if (!ahead.AtEnd()) {
            batch.Expect(ahead.Key());
            ahead.Next();
        }
        const std::string_view url = row.Url();
        const std::size_t names = batch.Names();
        const std::size_t index = batch.Insert(row.Key(), url);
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
