#pragma once

#include "format/DelimitedText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ImportOptions
{
    bool replace = false; // known names take the row's URL
    bool skipBad = false; // bad rows are left out instead of stopping the import
};

struct BadRow
{
    std::size_t line = 0;
    std::string reason; // UTF-8
};

// The rows of an import file, tested: what the batch needs of them and no more, since an import
// holds every row at once. The keys and URLs lie back to back in one buffer.
struct ImportRows
{
    struct Row
    {
        std::size_t at = 0; // the key, then the URL
        std::size_t keySize = 0;
        std::size_t urlSize = 0;
    };

    std::string text;                        // Windows-1251: keys as stored, URLs trimmed
    std::vector<Row> passed;                 // in file order
    std::vector<BadRow> bad;                 // in file order
    std::optional<DelimitedError> malformed; // the first malformed record: the rows stop there

    std::string_view Key(const Row& row) const
    {
        return std::string_view(text).substr(row.at, row.keySize);
    }
    std::string_view Url(const Row& row) const
    {
        return std::string_view(text).substr(row.at + row.keySize, row.urlSize);
    }
};

struct ImportReport
{
    std::size_t added = 0;
    std::size_t replaced = 0;
    std::size_t unchanged = 0; // known names whose URL was the row's already
    std::size_t kept = 0;      // known names left as they were, without --replace
    std::vector<BadRow> bad;
    bool written = false; // false when bad rows stopped it
};

// The rows of a file of two columns, name and URL (see ReadDelimitedText); a row of another
// width is bad.
ImportRows ReadImportRows(std::string_view text, char separator);

// Applies the rows to "Personnel" in `ini` as one batch: new names after the last key in the
// order of the rows, known ones (the file's, or an earlier row's, the case of A-Z aside) replaced
// or kept. With a bad row and no skipBad, `ini` is left as it was.
ImportReport ImportReferences(std::string& ini, const ImportRows& rows,
                              const ImportOptions& options);
