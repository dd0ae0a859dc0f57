#pragma once

#include "format/DelimitedText.h"
#include "io/LargePages.h"
#include "settings/BiographyList.h"
#include "settings/ReferenceRules.h"

#include <cstddef>
#include <cstdint>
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
// holds every row at once. The keys and URLs lie back to back, in file order, in the buffers of
// the parts the file was read in, and each row keeps only their sizes, which the rules bound.
struct ImportRows
{
    struct Row
    {
        std::uint8_t keySize = 0;
        std::uint8_t urlSize = 0;
    };
    static_assert(ReferenceName::kMaxName <= UINT8_MAX && BiographyRef::kMaxUrl <= UINT8_MAX);

    struct Part
    {
        std::basic_string<char, std::char_traits<char>, LargePageAllocator<char>> text;
        std::vector<Row> passed;
    };

    std::vector<Part> parts;                 // Windows-1251: keys as stored, URLs trimmed
    std::vector<BadRow> bad;                 // in file order
    std::optional<DelimitedError> malformed; // the first malformed record: the rows stop there

    std::size_t Passed() const
    {
        std::size_t passed = 0;
        for (const Part& part : parts) {
            passed += part.passed.size();
        }
        return passed;
    }
    // The bytes of the keys and URLs passed.
    std::size_t PassedBytes() const
    {
        std::size_t bytes = 0;
        for (const Part& part : parts) {
            bytes += part.text.size();
        }
        return bytes;
    }

    // The rows passed, one after the other in file order.
    class Cursor
    {
    public:
        explicit Cursor(const ImportRows& rows) : Cursor(rows, 0, rows.parts.size()) {}
        // The rows of one part.
        Cursor(const ImportRows& rows, std::size_t part) : Cursor(rows, part, part + 1) {}

        bool AtEnd() const { return part_ == endPart_; }
        std::string_view Key() const { return Text().substr(at_, Current().keySize); }
        std::string_view Url() const
        {
            return Text().substr(at_ + Current().keySize, Current().urlSize);
        }
        void Next()
        {
            at_ += std::size_t{Current().keySize} + Current().urlSize;
            ++row_;
            SkipEndedParts();
        }

    private:
        Cursor(const ImportRows& rows, std::size_t part, std::size_t endPart)
            : rows_(&rows), part_(part), endPart_(endPart)
        {
            SkipEndedParts();
        }

        const Part& CurrentPart() const { return rows_->parts[part_]; }
        const Row& Current() const { return CurrentPart().passed[row_]; }
        std::string_view Text() const
        {
            return {CurrentPart().text.data(), CurrentPart().text.size()};
        }
        void SkipEndedParts()
        {
            while (!AtEnd() && row_ == CurrentPart().passed.size()) {
                ++part_;
                row_ = 0;
                at_ = 0;
            }
        }

        const ImportRows* rows_;
        std::size_t part_ = 0;
        std::size_t endPart_ = 0;
        std::size_t row_ = 0;
        std::size_t at_ = 0;
    };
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

// A file of at least twice this many bytes is read in parts at once.
inline constexpr std::size_t kImportPartBytes = std::size_t{1} << 20;

// The rows of a file of two columns, name and URL (see ReadDelimitedText); a row of another
// width is bad. `partBytes`: the least a part read on a thread of its own holds.
ImportRows ReadImportRows(std::string_view text, char separator,
                          std::size_t partBytes = kImportPartBytes);

// Applies the rows to "Personnel" in `ini` as one batch: new names after the last key in the
// order of the rows, known ones (the file's, or an earlier row's, the case of A-Z aside) replaced
// or kept. With a bad row and no skipBad, `ini` is left as it was.
ImportReport ImportReferences(std::string& ini, const ImportRows& rows,
                              const ImportOptions& options);
