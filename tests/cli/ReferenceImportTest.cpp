#include "cli/ReferenceImport.h"

#include "cli/TypedReference.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Passed = std::vector<std::pair<std::string, std::string>>;

// A field made of pieces that each meet a rule: blanks and line breaks at the ends or inside,
// the bytes a key line cannot hold, Cyrillic, characters Windows-1251 lacks, invalid UTF-8,
// separators and quotes that need quoting, and runs past the length limits.
std::string RandomField(std::mt19937& random, bool url)
{
    static const std::array<std::string, 17> kPieces = {"Ann",
                                                        " ",
                                                        "\t",
                                                        "=",
                                                        "[",
                                                        ";",
                                                        "_",
                                                        "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0",
                                                        "\xC3\xA9",
                                                        "\xFF",
                                                        "\r\n",
                                                        "\n",
                                                        "\"",
                                                        ",",
                                                        "\v",
                                                        "\xD1\x91",
                                                        "http://example.org/a"};
    std::string field;
    const int pieces = std::uniform_int_distribution(0, 6)(random);
    for (int i = 0; i < pieces; ++i) {
        if (std::uniform_int_distribution(0, 40)(random) == 0) {
            field.append(url ? 250 : 95, 'x'); // near the limits: with more, past them
            continue;
        }
        field += kPieces[std::uniform_int_distribution<std::size_t>(0, kPieces.size() - 1)(random)];
    }
    return field;
}

// The rows of one random file, read, against each record read on its own and tested by the
// rules that `refs add` uses: the import must pass, refuse and say the same, row by row, though it
// writes what it passes over the bytes it reads.
TEST(ReferenceImportTest, ReadsEveryRowAsTheRulesReadItAlone)
{
    std::mt19937 random(19);
    for (int round = 0; round < 300; ++round) {
        const char separator = round % 2 == 0 ? ',' : '\t';
        std::string file;
        const int rows = std::uniform_int_distribution(0, 60)(random);
        for (int i = 0; i < rows; ++i) {
            std::vector<std::string> fields{RandomField(random, false), RandomField(random, true)};
            if (std::uniform_int_distribution(0, 12)(random) == 0) {
                fields.resize(std::uniform_int_distribution<std::size_t>(1, 3)(random));
            }
            const std::vector<std::string_view> views(fields.begin(), fields.end());
            AppendDelimitedRecord(file, views, separator);
        }

        Passed expectedPassed;
        std::vector<std::size_t> expectedBadLines;
        std::vector<std::string> expectedReasons;
        const DelimitedText records = ReadDelimitedText(file, separator);
        ASSERT_FALSE(records.error.has_value());
        for (const DelimitedRecord& record : records.records) {
            if (record.fields.size() != 2) {
                expectedBadLines.push_back(record.line);
                continue;
            }
            const TypedReference typed = ReadTypedReference(record.fields[0], record.fields[1]);
            if (typed.refusal.message.empty()) {
                expectedPassed.emplace_back(typed.name.key, typed.url);
            } else {
                expectedBadLines.push_back(record.line);
                expectedReasons.push_back(MessageText(typed.refusal, typed.typedName));
            }
        }

        const ImportRows read = ReadImportRows(file, separator);
        ASSERT_FALSE(read.malformed.has_value());
        Passed passed;
        for (ImportRows::Cursor row(read); !row.AtEnd(); row.Next()) {
            passed.emplace_back(row.Key(), row.Url());
        }
        EXPECT_EQ(passed, expectedPassed) << testing::PrintToString(file);
        std::vector<std::size_t> badLines;
        std::vector<std::string> reasons;
        for (const BadRow& bad : read.bad) {
            badLines.push_back(bad.line);
            if (bad.reason.find(" column") == std::string::npos) {
                reasons.push_back(bad.reason);
            }
        }
        EXPECT_EQ(badLines, expectedBadLines) << testing::PrintToString(file);
        EXPECT_EQ(reasons, expectedReasons) << testing::PrintToString(file);
    }
}

} // namespace

namespace {

// A file of raw pieces rather than well-made records: quoted fields that run over line ends,
// doubled quotes, stray quotes that break a record, empty lines, all three line ends, and now and
// then a byte-order mark or no line end at the end.
std::string RandomRawFile(std::mt19937& random, char separator)
{
    const std::string sep(1, separator);
    const std::array<std::string, 14> pieces = {"Ann",
                                                "http://example.org/a",
                                                sep,
                                                sep,
                                                "\r\n",
                                                "\n",
                                                "\r",
                                                "\"",
                                                "\"\"",
                                                "\"a\nb\"",
                                                "\"x" + sep + "y\r\n\"",
                                                "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0",
                                                "\xEF\xBB\xBF",
                                                "Bob" + sep + "http://example.org/b\n"};
    std::string file = std::uniform_int_distribution(0, 4)(random) == 0 ? "\xEF\xBB\xBF" : "";
    const int count = std::uniform_int_distribution(0, 60)(random);
    for (int i = 0; i < count; ++i) {
        file += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    }
    return file;
}

struct ReadRows
{
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> sizes;
    std::vector<std::pair<std::size_t, std::string>> bad;
    std::optional<std::pair<std::size_t, std::string>> malformed;

    bool operator==(const ReadRows&) const = default;
};

ReadRows Read(const std::string& file, char separator, std::size_t partBytes)
{
    const ImportRows rows = ReadImportRows(file, separator, partBytes);
    ReadRows read;
    for (ImportRows::Cursor row(rows); !row.AtEnd(); row.Next()) {
        read.text.append(row.Key()).append(row.Url());
        read.sizes.emplace_back(row.Key().size(), row.Url().size());
    }
    for (const BadRow& bad : rows.bad) {
        read.bad.emplace_back(bad.line, bad.reason);
    }
    if (rows.malformed) {
        read.malformed.emplace(rows.malformed->line, rows.malformed->reason);
    }
    return read;
}

} // namespace

// A large file is read in parts on several threads, each from the first line after its share;
// a part may start inside a quoted field or after a malformed record. Read in parts of any size,
// a file gives what it gives read in one: the same rows, bad lines, messages and first malformed
// record.
TEST(ReferenceImportTest, ReadsAFileInPartsAsInOne)
{
    std::mt19937 random(23);
    for (int round = 0; round < 2000; ++round) {
        const char separator = round % 3 == 0 ? '\t' : ',';
        const std::string file = RandomRawFile(random, separator);
        const ReadRows whole = Read(file, separator, file.size() + 1);
        for (const std::size_t partBytes : {1U, 5U, 16U, 40U}) {
            EXPECT_EQ(Read(file, separator, partBytes), whole)
                << "parts of " << partBytes << " bytes: " << testing::PrintToString(file);
        }
    }
}

namespace {

struct Imported
{
    std::string ini;
    std::size_t added = 0;
    std::size_t replaced = 0;
    std::size_t unchanged = 0;
    std::size_t kept = 0;
    std::size_t bad = 0;
    bool written = false;

    bool operator==(const Imported&) const = default;
};

Imported Import(std::string ini, const std::string& file, std::size_t partBytes,
                const ImportOptions& options)
{
    const ImportReport report =
        ImportReferences(ini, ReadImportRows(file, ',', partBytes), options);
    return {std::move(ini), report.added,      report.replaced, report.unchanged,
            report.kept,    report.bad.size(), report.written};
}

} // namespace

// The rows of a file read in parts are made ready for the batch part by part, on several threads:
// names repeated in other parts, in other cases, known to the file or not, import as they do from
// the file read in one part, with and without --replace and --skip-bad.
TEST(ReferenceImportTest, ImportsRowsReadInPartsAsRowsReadInOne)
{
    const std::array<std::string, 6> names{"Ann", "ann", "Bob Ray", "BOB RAY", "Zoe", "Max"};
    const std::array<std::string, 3> urls{"http://a", "http://b", "  http://b  "};
    const std::string ini = "[Personnel]\r\nann=http://b\r\nZoe=\"http://z\"\r\n[UCOZ]\r\nT=1\r\n";
    std::mt19937 random(29);
    const auto pick = [&random](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    for (int round = 0; round < 300; ++round) {
        std::string file;
        const int rows = std::uniform_int_distribution(0, 40)(random);
        for (int i = 0; i < rows; ++i) {
            const bool bad = pick(15) == 0;
            file += (bad ? "" : names[pick(names.size())]) + "," + urls[pick(urls.size())] + "\n";
        }
        for (const bool replace : {false, true}) {
            for (const bool skipBad : {false, true}) {
                const ImportOptions options{replace, skipBad};
                const Imported whole = Import(ini, file, file.size() + 1, options);
                for (const std::size_t partBytes : {1U, 9U, 30U}) {
                    EXPECT_EQ(Import(ini, file, partBytes, options), whole)
                        << "parts of " << partBytes << " bytes, replace " << replace
                        << ", skip bad " << skipBad << ": " << testing::PrintToString(file);
                }
            }
        }
    }
}
