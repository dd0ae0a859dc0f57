#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Comma- and tab-separated text as RFC 4180 defines it, with the tab as the other separator:
// records end at CR LF, LF or CR; a field in double quotes holds separators, line breaks and
// doubled quotes. Hand-written since the format is a page long and the import needs what
// general parsers do not give: the line each record starts on and the exact place a bad one
// breaks.

struct DelimitedRecord
{
    std::size_t line = 0; // where the record starts, from 1
    std::vector<std::string> fields;
};

struct DelimitedError
{
    std::size_t line = 0;
    std::string reason;
};

struct DelimitedText
{
    std::vector<DelimitedRecord> records; // empty lines are no records
    std::optional<DelimitedError> error;  // the first malformed record; `records` stops there
};

// Each record's first line and fields; the views hold only during the call.
using DelimitedRecordVisitor =
    std::function<void(std::size_t line, std::span<const std::string_view> fields)>;

// ReadDelimitedText without a copy of each record: the records go to `visit` as they are read,
// up to the first malformed one, which is returned. The text is read once, front to back: once
// `visit` has a record, the bytes up to the record's end are never read again, and a caller who
// owns them may write over them.
std::optional<DelimitedError> VisitDelimitedText(std::string_view text, char separator,
                                                 const DelimitedRecordVisitor& visit);

// Where a reading of records stopped.
struct DelimitedStop
{
    std::size_t at = 0;   // where the next record starts
    std::size_t line = 1; // the line it starts on
    std::optional<DelimitedError> error;
};

// Where the first record starts: after a UTF-8 byte-order mark, if there is one.
std::size_t DelimitedRecordsStart(std::string_view text);

// VisitDelimitedText of part of a text: the records from `from`, which starts a record on line
// `line`, up to the first that starts at or after `until`; one that starts before it is read to
// its end. No byte-order mark is skipped. A part read from where the one before it stopped reads
// as the whole text does, so that parts can be read at once.
DelimitedStop VisitDelimitedRecords(std::string_view text, std::size_t from, std::size_t until,
                                    std::size_t line, char separator,
                                    const DelimitedRecordVisitor& visit);

// A UTF-8 byte-order mark at the start is skipped.
DelimitedText ReadDelimitedText(std::string_view text, char separator);

// One record with its CR LF, each field quoted when it holds the separator, a quote, a line
// break, or blanks at an end.
void AppendDelimitedRecord(std::string& text, std::span<const std::string_view> fields,
                           char separator);
