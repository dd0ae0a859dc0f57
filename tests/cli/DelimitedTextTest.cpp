/*
 * Checks the reader and writer of delimited text such as CSV. Reading yields records with the line
 * each starts on, and on bad input an error along with the records before it. Writing must quote
 * whatever reading would otherwise change, so the last test sends records through both and expects
 * the same fields back.
 */
#include "format/DelimitedText.h"

#include "support/CaseName.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Input for the reader with the fields and starting lines expected. Both lists run in parallel,
// one entry per record.
struct ReadCase
{
    const char* name;
    std::string text;
    char separator;
    Rows fields;
    // Lines count from 1 and include empty ones, so that a message can point to the place an
    // editor shows.
    std::vector<std::size_t> lines;
};

class DelimitedReadTest : public testing::TestWithParam<ReadCase>
{};

TEST_P(DelimitedReadTest, ReadsFieldsAndTheLineEachRecordStartsOn)
{
    const ReadCase& c = GetParam();
    const DelimitedText read = ReadDelimitedText(c.text, c.separator);
    // The text after << is evaluated only when the assertion fails, and error has a value then.
    ASSERT_FALSE(read.error.has_value()) << read.error->reason;
    Rows fields;
    std::vector<std::size_t> lines;
    for (const DelimitedRecord& record : read.records) {
        fields.push_back(record.fields);
        lines.push_back(record.line);
    }
    EXPECT_EQ(fields, c.fields);
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DelimitedReadTest,
    testing::Values(
        ReadCase{"PlainCrLf", "a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
        ReadCase{"LfAndCrAndNoFinalEnd",
                 "a,b\nc,d\re,f",
                 ',',
                 {{"a", "b"}, {"c", "d"}, {"e", "f"}},
                 {1, 2, 3}},
        ReadCase{"EmptyLinesSkippedButCounted",
                 "\r\na,b\r\n\r\n\nc,d\r\n",
                 ',',
                 {{"a", "b"}, {"c", "d"}},
                 {2, 5}},
        ReadCase{"QuotedSeparatorQuoteAndLineBreak",
                 "\"a,1\",\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",x\r\nnext,y\r\n",
                 ',',
                 {{"a,1", "say \"hi\""}, {"two\r\nlines", "x"}, {"next", "y"}},
                 {1, 2, 4}},
        ReadCase{"EmptyFieldsKept", ",\r\n\"\",b\r\n", ',', {{"", ""}, {"", "b"}}, {1, 2}},
        ReadCase{"BlanksArePartOfFields", " a , b \r\n", ',', {{" a ", " b "}}, {1}},
        ReadCase{"QuoteInsidePlainFieldKept", "a\"b,c\r\n", ',', {{"a\"b", "c"}}, {1}},
        ReadCase{
            "ByteOrderMarkSkipped", "\xEF\xBB\xBF\xD0\x90,b\r\n", ',', {{"\xD0\x90", "b"}}, {1}},
        ReadCase{"TabSeparated",
                 "a,1\tb\r\n\"c\td\"\te\r\n",
                 '\t',
                 {{"a,1", "b"}, {"c\td", "e"}},
                 {1, 2}},
        ReadCase{"LongFieldsAndAnotherSeparator",
                 "a field of more than sixteen bytes;and another one, with a comma\n"
                 "short;\"quoted; sixteen bytes and more\"\n",
                 ';',
                 {{"a field of more than sixteen bytes", "and another one, with a comma"},
                  {"short", "quoted; sixteen bytes and more"}},
                 {1, 2}},
        ReadCase{"EmptyText", "", ',', {}, {}}),
    CaseName());

// Faulty input with the error expected and the number of good records read before it.
struct ErrorCase
{
    const char* name;
    std::string text;
    std::size_t line;
    std::string reason;
    std::size_t recordsBefore;
};

class DelimitedErrorTest : public testing::TestWithParam<ErrorCase>
{};

TEST_P(DelimitedErrorTest, NamesTheLineOfTheBadRecord)
{
    const ErrorCase& c = GetParam();
    const DelimitedText read = ReadDelimitedText(c.text, ',');
    // Must stop the test on failure, since the next lines dereference error.
    ASSERT_TRUE(read.error.has_value());
    EXPECT_EQ(read.error->line, c.line);
    EXPECT_EQ(read.error->reason, c.reason);
    EXPECT_EQ(read.records.size(), c.recordsBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, DelimitedErrorTest,
                         testing::Values(ErrorCase{"UnclosedQuote", "a,b\r\nc,\"d\r\ne,f\r\n", 2,
                                                   "a quoted field has no closing quote", 1},
                                         ErrorCase{"TextAfterClosingQuote",
                                                   "a,b\r\n\"x\r\ny\"z,w\r\n", 2,
                                                   "text follows the closing quote of a field", 1}),
                         CaseName());

TEST(DelimitedWriteTest, QuotesWhatReadingWouldChangeAndReadsBack)
{
    // Covers what quoting must protect: commas, tabs, quotes, blanks at the ends and a line break,
    // as well as an empty last field.
    const std::vector<std::vector<std::string_view>> records{
        {"plain", "http://x/?a=1"},
        {"comma, inside", "say \"hi\""},
        {" blank ends ", "two\r\nlines"},
        {"tab\tinside", ""},
    };
    // Both separators run over the same records, so a comma is a separator in one round and plain
    // text in the other, and the tab the reverse.
    for (const char separator : {',', '\t'}) {
        std::string text;
        // All records go into one text, so a record that didn't end its own line would merge with
        // the next.
        for (const std::vector<std::string_view>& record : records) {
            AppendDelimitedRecord(text, record, separator);
        }
        const DelimitedText read = ReadDelimitedText(text, separator);
        ASSERT_FALSE(read.error.has_value());
        // Checked before the loop, which uses the same index for both lists.
        ASSERT_EQ(read.records.size(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(read.records[i].fields,
                      std::vector<std::string>(records[i].begin(), records[i].end()));
        }
    }
    std::string text;
    AppendDelimitedRecord(text, records[1], ',');
    // Fixes the exact bytes, which a round trip can't do: the comma and the quotes each cause
    // quoting, inner quotes are doubled, and the record ends in CR LF.
    EXPECT_EQ(text, "\"comma, inside\",\"say \"\"hi\"\"\"\r\n");
}

} // namespace
