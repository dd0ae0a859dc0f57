#include "settings/IniLines.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

using namespace std::string_view_literals;
using ini_lines::Line;
using ini_lines::LineKind;

namespace {

// The line from `at` on as the rules read it, a byte at a time.
Line LineByTheRules(std::string_view ini, std::size_t at)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v'; };
    Line line;
    line.begin = at;
    line.textBegin = at;
    while (line.textBegin < ini.size() && blank(ini[line.textBegin])) {
        ++line.textBegin;
    }
    line.end = std::min(ini.find_first_of("\r\n", line.textBegin), ini.size());
    const char first = line.textBegin < line.end ? ini[line.textBegin] : '\n';
    line.kind = first == '['                    ? LineKind::Section
                : first == ';' || first == '\n' ? LineKind::Other
                                                : LineKind::MaybeKey;
    line.equals = line.end;
    if (line.kind == LineKind::MaybeKey) {
        line.equals = std::min(ini.find('=', line.textBegin), line.end);
    }
    line.next = line.end;
    if (line.end < ini.size()) {
        line.next += ini.substr(line.end, 2) == "\r\n" ? 2U : 1U;
    }
    return line;
}

auto Fields(const Line& line)
{
    return std::make_tuple(line.begin, line.textBegin, static_cast<int>(line.kind), line.equals,
                           line.end, line.next);
}

// Every line the reader gives from `from` on against the rules, then the end of the text.
void ExpectReadsByTheRules(std::string_view ini, std::size_t from = 0)
{
    SCOPED_TRACE(testing::PrintToString(std::string(ini)) + " from " + std::to_string(from));
    ini_lines::LineReader reader(ini, from);
    Line line;
    for (std::size_t at = from; at < ini.size();) {
        const Line expected = LineByTheRules(ini, at);
        ASSERT_TRUE(reader.Next(line)) << "at " << at;
        ASSERT_EQ(Fields(line), Fields(expected)) << "at " << at;
        at = expected.next;
    }
    EXPECT_FALSE(reader.Next(line));
}

// Texts of random pieces dense in the bytes that end, split and mark lines, long enough to run
// over several of the blocks the reader marks at once.
TEST(LineReaderTest, RandomTextsReadAsTheRulesReadThem)
{
    const std::vector<std::string_view> pieces{"\r",
                                               "\n",
                                               "\r\n",
                                               "\n\r",
                                               "=",
                                               "==",
                                               " ",
                                               "\t",
                                               "\v",
                                               "[",
                                               ";",
                                               "]",
                                               "\0"sv,
                                               "\xBD",
                                               "\x8D",
                                               "a",
                                               "Ab",
                                               "key",
                                               "name=value",
                                               "  ;c=d",
                                               "[s]",
                                               "\x0D\x3D",
                                               "abcdefghijklmnopqrstuvwxyz0123456789",
                                               "                                "};
    std::mt19937 random(20261224);
    const auto pick = [&random](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    for (int round = 0; round < 20000; ++round) {
        std::string ini;
        const std::size_t count = pick(60);
        for (std::size_t i = 0; i < count; ++i) {
            ini.append(pieces[pick(pieces.size())]);
        }
        ExpectReadsByTheRules(ini);
        if (!ini.empty()) {
            // From the start of some line, as a section is read.
            std::size_t from = 0;
            const std::size_t skip = pick(4);
            for (std::size_t i = 0; i < skip && from < ini.size(); ++i) {
                from = LineByTheRules(ini, from).next;
            }
            ExpectReadsByTheRules(ini, from);
        }
    }
}

// Lines whose end, '=' or CR LF falls on each side of a block's edge, in texts shorter and
// longer than a block, with and without a last line end, read from the start and from a line
// that starts within a block.
TEST(LineReaderTest, LinesReadTheSameWhereverTheyMeetTheBlocks)
{
    const std::vector<std::string_view> ends{"\r\n", "\n", "\r", ""};
    for (std::size_t size = 0; size <= 3 * ByteBlock::kSize + 2; ++size) {
        for (const std::string_view end : ends) {
            for (const std::size_t equalsAt : {std::size_t{0}, std::size_t{1}, size / 2, size}) {
                std::string line(size, 'x');
                if (equalsAt < size) {
                    line[equalsAt] = '=';
                }
                const std::string once = line + std::string(end);
                ExpectReadsByTheRules(once);
                ExpectReadsByTheRules(once + once + "last=line");
                ExpectReadsByTheRules("a=b\r\n" + once + once, 5);
            }
        }
    }
}

TEST(LineReaderTest, ReadsEveryKindOfLine)
{
    struct Case
    {
        const char* name;
        std::string_view ini;
    };
    const Case cases[] = {
        {"empty", ""},
        {"only line ends", "\r\n\n\r\r\n\r"},
        {"key lines", "a=b\r\n c = d \n\te=\r=f\r\n"},
        {"no '='", "key\r\nkey two"},
        {"section and comment with '='", "[a=b]\r\n;c=d\r\n  [e]=f"},
        {"blank lines", "  \r\n\t\v\n   "},
        {"'=' in values", "a=b=c==d\r\n==\r\n"},
        {"NUL bytes", "\0a=\0\r\n\0"sv},
        {"a last line end alone", "a=b\r"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ExpectReadsByTheRules(test.ini);
    }
}

} // namespace
