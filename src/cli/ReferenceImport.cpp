#include "cli/ReferenceImport.h"

#include "cli/TypedReference.h"
#include "io/OwnThread.h"
#include "settings/IniStore.h"

#include <algorithm>
#include <future>
#include <iterator>

namespace {

constexpr std::size_t kColumns = 2;
// Far enough ahead for a probe's memory to arrive, near enough for it to stay in the cache.
constexpr std::size_t kRowsAhead = 16;
// Reading and testing the rows is most of an import's work; a large file is read in parts at
// once, each but the first on a thread of its own, up to this many.
constexpr std::size_t kMostParts = 4;

// The rows of part of a file, its lines counted from the line it starts on.
struct RowsPart
{
    ImportRows::Part rows;
    std::vector<BadRow> bad;
    DelimitedStop stop;
};

RowsPart ReadRowsPart(std::string_view file, std::size_t from, std::size_t until,
                      std::size_t firstLine, char separator)
{
    RowsPart part;
    part.rows.text.reserve(until - from);
    TypedReferenceReader reader;
    part.stop = VisitDelimitedRecords(
        file, from, until, firstLine, separator,
        [&](std::size_t line, std::span<const std::string_view> fields) {
            if (fields.size() != kColumns) {
                part.bad.push_back({line, "the row has " + std::to_string(fields.size()) +
                                              (fields.size() == 1 ? " column" : " columns") +
                                              ", not 2 (name and URL)"});
                return;
            }
            const std::optional<TypedReferenceReader::Passed> passed =
                reader.ReadPassing(fields[0], fields[1]);
            if (!passed) {
                const TypedReference& refused = reader.Typed();
                part.bad.push_back({line, MessageText(refused.refusal, refused.typedName)});
                return;
            }
            const auto [key, url] = *passed;
            part.rows.passed.push_back(
                {static_cast<std::uint8_t>(key.size()), static_cast<std::uint8_t>(url.size())});
            part.rows.text.append(key).append(url);
        });
    return part;
}

// Where the parts start: the first line after each equal share of the file. A start may turn out
// to lie inside a quoted field; the part before then reads on past it.
std::vector<std::size_t> PartStarts(std::string_view file, std::size_t from, std::size_t partBytes)
{
    const std::size_t size = file.size() - from;
    const std::size_t parts = PartsOf(size, partBytes, kMostParts);
    std::vector<std::size_t> starts{from};
    for (std::size_t i = 1; i < parts; ++i) {
        const std::size_t lineEnd = file.find('\n', from + i * (size / parts));
        if (lineEnd == std::string_view::npos) {
            break;
        }
        if (lineEnd + 1 > starts.back() && lineEnd + 1 < file.size()) {
            starts.push_back(lineEnd + 1);
        }
    }
    return starts;
}

// Puts the lines of a part read from the line after `before`, counted from 1, in the file's count.
void CountLinesAfter(RowsPart& part, std::size_t before)
{
    for (BadRow& bad : part.bad) {
        bad.line += before;
    }
    part.stop.line += before;
    if (part.stop.error) {
        part.stop.error->line += before;
    }
}

ImportRows Assemble(std::vector<RowsPart>& parts)
{
    ImportRows rows;
    for (RowsPart& part : parts) {
        rows.parts.push_back(std::move(part.rows));
        std::move(part.bad.begin(), part.bad.end(), std::back_inserter(rows.bad));
        rows.malformed = part.stop.error;
    }
    return rows;
}

using ReadyPart =
    std::vector<IniSectionBatch::ReadyPair, LargePageAllocator<IniSectionBatch::ReadyPair>>;
using ReadyRows = std::vector<ReadyPart>;

// Hashing and testing the rows is most of what a batch does with them: the rows of each part are
// made ready on a thread of their own, so that only their inserts go one after another. A ready
// row holds views of its key and URL, so this costs about 48 bytes a row while the batch runs.
ReadyRows MakeReady(const ImportRows& rows)
{
    return InParts(rows.parts.size(), [&rows](std::size_t part) {
        ReadyPart pairs;
        pairs.reserve(rows.parts[part].passed.size());
        for (ImportRows::Cursor row(rows, part); !row.AtEnd(); row.Next()) {
            pairs.push_back(IniSectionBatch::Ready(row.Key(), row.Url()));
        }
        return pairs;
    });
}

// Inserts the rows in order, counting what each one does.
void InsertRows(IniSectionBatch& batch, const ReadyRows& ready, bool replace, ImportReport& report)
{
    // The file's names a row has replaced: counted once, however many rows name them.
    std::vector<bool> replaced(batch.StoredNames(), false);
    for (const ReadyPart& part : ready) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            // The probes of a large table would otherwise each wait on memory.
            if (i + kRowsAhead < part.size()) {
                batch.Prefetch(part[i + kRowsAhead]);
            }
            const std::string_view url = part[i].Value();
            const std::size_t names = batch.Names();
            const std::size_t index = batch.Insert(part[i]);
            if (index == names) {
                ++report.added;
                continue;
            }
            if (!replace) {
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
    }
}

} // namespace

ImportRows ReadImportRows(std::string_view text, char separator, std::size_t partBytes)
{
    const std::size_t from = DelimitedRecordsStart(text);
    const std::vector<std::size_t> starts = PartStarts(text, from, partBytes);
    const auto until = [&](std::size_t part) {
        return part + 1 < starts.size() ? starts[part + 1] : text.size();
    };
    std::vector<RowsPart> read = InParts(starts.size(), [&](std::size_t i) {
        return ReadRowsPart(text, starts[i], until(i), 1, separator);
    });
    std::vector<RowsPart> parts;
    parts.push_back(std::move(read.front()));
    // A part is taken when the part before stopped where it starts; after one that did not, the
    // rest is read on from there.
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const DelimitedStop& stop = parts.back().stop;
        if (stop.error || stop.at != starts[i]) {
            break;
        }
        CountLinesAfter(read[i], stop.line - 1);
        parts.push_back(std::move(read[i]));
    }
    if (const DelimitedStop stop = parts.back().stop; !stop.error && stop.at < text.size()) {
        parts.push_back(ReadRowsPart(text, stop.at, text.size(), stop.line, separator));
    }
    return Assemble(parts);
}

ImportReport ImportReferences(std::string& ini, const ImportRows& rows,
                              const ImportOptions& options)
{
    ImportReport report;
    report.bad = rows.bad;
    const bool writes = report.bad.empty() || options.skipBad;
    // A large import's fresh pages cost more to fault in than its lines cost to write, so the new
    // file's memory is made ready on a thread of its own while the batch grows.
    const std::size_t passed = rows.Passed();
    const std::size_t mostBytes =
        IniSectionBatch::MostBytesAfter(ini, kPersonnelSection, passed, rows.PassedBytes());
    std::future<std::string> room;
    if (writes && mostBytes >= kLargePageBytes) {
        room = std::async(kOwnThreadIfPossible, LargePageString, mostBytes);
    }
    IniSectionBatch batch(ini, kPersonnelSection, passed);
    InsertRows(batch, MakeReady(rows), options.replace, report);
    if (!writes) {
        return report;
    }
    // The rows passed the rules, which refuse all the store refuses.
    if (std::optional<std::string> imported =
            batch.Apply(room.valid() ? room.get() : std::string())) {
        ini = std::move(*imported);
        report.written = true;
    }
    return report;
}
