#pragma once

#include "cli/TypedReference.h"
#include "format/DelimitedText.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One row of an import file, tested.
struct ImportRow
{
    std::size_t line = 0;
    TypedReference reference;
};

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

struct ImportReport
{
    std::size_t added = 0;
    std::size_t replaced = 0;
    std::size_t unchanged = 0; // known names whose URL was the row's already
    std::size_t kept = 0;      // known names left as they were, without --replace
    std::vector<BadRow> bad;
    bool written = false; // false when bad rows stopped it
};

// The rows of a file of two columns, name and URL; a row of another width is bad.
std::vector<ImportRow> ReadImportRows(const std::vector<DelimitedRecord>& records);

// Applies the rows to "Personnel" in `ini` as one batch: new names after the last key in the
// order of the rows, known ones (the file's, or an earlier row's, the case of A-Z aside) replaced
// or kept. With a bad row and no skipBad, `ini` is left as it was.
ImportReport ImportReferences(std::string& ini, const std::vector<ImportRow>& rows,
                              const ImportOptions& options);
