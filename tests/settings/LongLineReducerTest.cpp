#include "settings/LongLineReducer.h"

#include "post/Site.h"
#include "post/TemplateSet.h"
#include "settings/BiographyList.h"
#include "settings/BiographyLoaders.h"
#include "settings/IniStore.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsFileBytes.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

// Small enough that random texts of a few kilobytes hold many long lines; the kept bytes still
// cover the values' cuts (99 and 255) and every name the reads below look up.
constexpr LongLineReducer::Bounds kSmall{600, 256, 600};
constexpr std::size_t kLongestLinkText = 256;

using PieceSize = std::function<std::size_t()>;

// The reducer fed as a file read feeds it: pieces of the sizes given into a buffer of
// `capacity` bytes that grows, keeping only the text kept, when the next piece has no room.
std::string Reduce(std::string_view file, const PieceSize& pieceSize,
                   LongLineReducer::Bounds bounds = kSmall, std::size_t capacity = 0)
{
    LongLineReducer reducer(bounds);
    std::vector<char> buffer(capacity == 0 ? file.size() + 1 : capacity, '#');
    const auto room = [&] {
        if (reducer.WriteAt() >= buffer.size()) {
            std::vector<char> grown(reducer.WriteAt() + 64, '#');
            std::copy_n(buffer.begin(), reducer.Kept(), grown.begin());
            buffer = std::move(grown);
        }
        return std::min(buffer.size() - reducer.WriteAt(), reducer.MaxPiece());
    };
    std::size_t read = 0;
    while (read < file.size()) {
        const std::size_t count = std::min({pieceSize(), room(), file.size() - read});
        std::memcpy(buffer.data() + reducer.WriteAt(), file.data() + read, count);
        read += count;
        reducer.Take(buffer.data(), count);
    }
    room();
    return {buffer.data(), reducer.Finish(buffer.data())};
}

PieceSize Fixed(std::size_t size)
{
    return [size] { return size; };
}

// Everything a Save reads of a snapshot, in a form that prints when it differs.
struct Reads
{
    std::vector<std::vector<std::string>> templates; // of each site's section
    std::vector<std::pair<std::string, std::string>> references;
    std::vector<bool> sections;

    friend bool operator==(const Reads&, const Reads&) = default;
};

constexpr std::array<std::string_view, 6> kSections = {"UCOZ",      "XXBB", "Personnel",
                                                       "pERSONNEL", "ucoz", "Other"};

Reads ReadsOf(std::string_view file, std::span<const std::string_view> texts)
{
    const std::string_view ini = file.substr(ByteOrderMark(file).size());
    Reads reads;
    for (const Site site : {Site::CorvidHall, Site::LanternSquare}) {
        const TemplateSet set = ReadTemplateSet(ini, SiteSection(site));
        std::vector<std::string>& values = reads.templates.emplace_back();
        for (const TemplateKey& key : kTemplateKeys) {
            values.push_back(set.*key.value);
        }
    }
    CBiographyList list;
    LoadLinkableReferences(list, ini, texts);
    for (std::size_t i = 0; i < list.count(); ++i) {
        reads.references.emplace_back(list[i].name, list[i].url);
    }
    for (const std::string_view section : kSections) {
        reads.sections.push_back(IniHasSection(ini, section));
    }
    return reads;
}

// A file's lines, each with its line end; a byte order mark counts as bytes of the first.
std::vector<std::pair<std::string_view, std::string_view>> Lines(std::string_view text)
{
    std::vector<std::pair<std::string_view, std::string_view>> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        std::size_t next = end;
        if (next < text.size()) {
            next += text.compare(next, 2, "\r\n") == 0 ? 2U : 1U;
        }
        lines.emplace_back(text.substr(at, end - at), text.substr(end, next - end));
        at = next;
    }
    return lines;
}

// Random settings files built of the pieces that decide how a line reads: blank runs of any
// length, names the reads look up and names far too long, quotes at either end, '=', ']' and ';'
// where they change a line's kind, and every line end.
class RandomSettings
{
public:
    explicit RandomSettings(unsigned seed) : rng_(seed)
    {
        for (int i = 0; i < 6; ++i) {
            std::string name = Word() + "_" + Word();
            if (i == 5) {
                // Near the longest name a text can hold.
                name += "_" + std::string(Pick(180, 240), 'z');
            }
            people_.push_back(name);
        }
    }

    std::string File(std::size_t mostLines = 24)
    {
        std::string file = Chance(8) ? "\xEF\xBB\xBF" : "";
        const std::size_t lines = Pick(1, mostLines);
        for (std::size_t i = 0; i < lines; ++i) {
            file += Line();
            const std::size_t end = Pick(0, 9);
            file += i + 1 == lines && end == 0 ? "" : end < 4 ? "\r\n" : end < 7 ? "\n" : "\r";
        }
        return file;
    }

    // Texts a release could link, naming some of the people, spelled as a post shows them.
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        const std::size_t count = Pick(1, 4);
        for (std::size_t i = 0; i < count; ++i) {
            std::string text;
            const std::size_t names = Pick(0, 3);
            for (std::size_t k = 0; k < names; ++k) {
                std::string name = people_[Pick(0, people_.size() - 1)];
                std::replace(name.begin(), name.end(), '_', ' ');
                text += Cased(name) + " & ";
            }
            texts.push_back(text.substr(0, kLongestLinkText));
        }
        return texts;
    }

private:
    std::size_t Pick(std::size_t low, std::size_t high)
    {
        return std::uniform_int_distribution<std::size_t>(low, high)(rng_);
    }
    bool Chance(std::size_t inTen) { return Pick(0, 9) < inTen; }

    // Lengths around the bounds more often than anywhere else.
    std::size_t Length()
    {
        switch (Pick(0, 5)) {
        case 0:
            return Pick(0, 3);
        case 1:
            return Pick(4, 40);
        case 2:
            return Pick(kSmall.kept - 4, kSmall.kept + 4);
        case 3:
            return Pick(kSmall.line - 10, kSmall.line + 10);
        default:
            return Pick(kSmall.line, 3 * kSmall.line);
        }
    }

    std::string Blanks()
    {
        static constexpr std::string_view kBlanks = " \t\v";
        std::string blanks(Chance(5) ? 0 : Chance(7) ? Pick(1, 3) : Length(), ' ');
        for (char& blank : blanks) {
            blank = kBlanks[Pick(0, kBlanks.size() - 1)];
        }
        return blanks;
    }

    // Bytes of a line, none of them in `without`.
    std::string Bytes(std::size_t length, std::string_view without = "")
    {
        static constexpr std::string_view kBytes = "abcXYZ_ 0=[];\"'\t\v\xC0\xFF";
        std::string bytes;
        while (bytes.size() < length) {
            const char byte = Chance(1) ? static_cast<char>(Pick(0, 255)) : kBytes[Pick(0, 15)];
            if (byte != '\r' && byte != '\n' && without.find(byte) == std::string_view::npos) {
                bytes += byte;
            }
        }
        return bytes;
    }

    std::string Word()
    {
        static constexpr std::string_view kLetters = "AbcdEfgkLmnoPrsT";
        std::string word(Pick(2, 6), 'a');
        for (char& letter : word) {
            letter = kLetters[Pick(0, kLetters.size() - 1)];
        }
        return word;
    }

    std::string Cased(std::string text)
    {
        for (char& c : text) {
            if (Chance(2) && std::isalpha(static_cast<unsigned char>(c)) != 0) {
                c = static_cast<char>(c ^ 0x20);
            }
        }
        return text;
    }

    // Bytes with a run of blanks inside, which belongs to a name or value however long it is.
    std::string Spaced(std::string_view without = "")
    {
        return Word() + Blanks() + Bytes(Length(), without);
    }

    std::string SectionName()
    {
        return Chance(7)   ? std::string(kSections[Pick(0, kSections.size() - 1)])
               : Chance(5) ? Spaced("]")
                           : Bytes(Length(), "]");
    }

    std::string KeyName()
    {
        switch (Pick(0, 5)) {
        case 0:
            return Cased(std::string(kTemplateKeys[Pick(0, kTemplateKeys.size() - 1)].name));
        case 1:
        case 4:
            return Cased(people_[Pick(0, people_.size() - 1)]);
        case 2:
            return "k" + Bytes(Length(), "=");
        case 3:
            return Spaced("=");
        default:
            return Word();
        }
    }

    std::string Value()
    {
        std::string inner = Chance(3) ? Spaced() : Bytes(Length());
        switch (Pick(0, 4)) {
        case 0:
            return '"' + inner + '"';
        case 1:
            return '\'' + inner + '\'';
        case 2:
            return '"' + inner + '\'';
        case 3:
            return '"' + inner;
        default:
            return inner;
        }
    }

    std::string Line()
    {
        switch (Pick(0, 9)) {
        case 0:
        case 1:
            return Blanks() + "[" + Blanks() + SectionName() + Blanks() +
                   (Chance(8) ? "]" + Bytes(Chance(5) ? Length() : 0) : "");
        case 2:
            return Blanks() + ";" + Bytes(Length());
        case 3:
            return Blanks() + (Chance(5) ? "=" + Bytes(Length()) : Bytes(Length(), "="));
        default:
            return Blanks() + KeyName() + Blanks() + "=" + Blanks() + Value() + Blanks();
        }
    }

    std::mt19937 rng_;
    std::vector<std::string> people_;
};

// The reduced text reads, for every read of a Save, as the file does; it is the same whatever
// pieces the file came in and however often the buffer grew; lines within the bound keep every
// byte, and no longer line is left.
TEST(LongLineReducerTest, TheShortenedTextReadsAsTheFileInPiecesOfAnySize)
{
    std::size_t longLines = 0;
    std::size_t linked = 0;
    std::size_t cutValues = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSettings random(seed);
        const std::string file = random.File();
        const std::vector<std::string> texts = random.Texts();
        const std::vector<std::string_view> views(texts.begin(), texts.end());

        const std::string reduced = Reduce(file, Fixed(kSmall.piece));
        const Reads reads = ReadsOf(file, views);
        ASSERT_EQ(ReadsOf(reduced, views), reads);
        linked += reads.references.size();
        for (const std::vector<std::string>& values : reads.templates) {
            cutValues += static_cast<std::size_t>(
                std::count_if(values.begin(), values.end(), [](const std::string& value) {
                    return value.size() == CSettingsFile::kMaxValue;
                }));
        }

        const auto original = Lines(file);
        const auto shortened = Lines(reduced);
        ASSERT_EQ(shortened.size(), original.size());
        for (std::size_t i = 0; i < original.size(); ++i) {
            EXPECT_EQ(shortened[i].second, original[i].second) << "line " << i;
            if (original[i].first.size() <= kSmall.line) {
                EXPECT_EQ(shortened[i].first, original[i].first) << "line " << i;
            } else {
                ++longLines;
                const std::size_t mark = i == 0 ? ByteOrderMark(file).size() : 0;
                EXPECT_EQ(shortened[i].first.substr(0, mark), original[i].first.substr(0, mark));
                EXPECT_LE(shortened[i].first.size(), mark + 2 * kSmall.kept + 5) << "line " << i;
            }
        }

        std::mt19937 pieces(seed);
        const PieceSize random1To9 = [&pieces] { return pieces() % 9 + 1; };
        const PieceSize randomToBound = [&pieces] { return pieces() % kSmall.piece + 1; };
        for (const PieceSize& size :
             {Fixed(1), Fixed(2), Fixed(3), Fixed(64), Fixed(599), random1To9, randomToBound}) {
            ASSERT_EQ(Reduce(file, size), reduced);
            ASSERT_EQ(Reduce(file, size, kSmall, 1), reduced) << "with a growing buffer";
        }
    }
    // The files held long lines in numbers, references the texts link, and template values as
    // long as a read keeps.
    EXPECT_GT(longLines, 1000U);
    EXPECT_GT(linked, 50U);
    EXPECT_GT(cutValues, 50U);
}

// One split of the file at each position, for files where a long line meets short ones.
TEST(LongLineReducerTest, ASplitAtAnyPositionGivesTheSameText)
{
    for (unsigned seed = 1000; seed < 1016; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSettings random(seed);
        const std::string file = random.File(5);
        const std::string reduced = Reduce(file, Fixed(kSmall.piece));
        for (std::size_t split = 1; split < file.size(); ++split) {
            bool first = true;
            const PieceSize pieces = [&] {
                const std::size_t size = first ? split : kSmall.piece;
                first = false;
                return size;
            };
            ASSERT_EQ(Reduce(file, pieces), reduced) << "split at " << split;
        }
    }
}

struct ShortLineCase
{
    const char* name;
    std::string line;
    std::string shortened;
};

const std::string kLong(700, 'x');

// The short line of each kind, with the small bounds: names and values of up to 256 bytes.
const std::vector<ShortLineCase> kShortLines = {
    {"section with text after it", "[UCOZ]" + kLong, "[UCOZ]"},
    {"section in blanks", " \t[ \vUCOZ " + std::string(700, ' ') + "]x", " [UCOZ]"},
    {"section without a bracket", "[UCOZ" + std::string(700, '\t'), "[UCOZ]"},
    {"section of a long name", "[" + std::string(300, 's') + kLong + "!]",
     "[" + std::string(256, 's') + "!]"},
    {"key", "TitleBeg = " + kLong + " ", "TitleBeg=\"" + kLong.substr(0, 256) + "\""},
    {"key with a quoted value", "TitleBeg=\" a" + kLong + "\"",
     "TitleBeg=\" a" + kLong.substr(0, 254) + "\""},
    {"key of a value quoted at its start only", "TitleBeg='" + kLong + "\"",
     "TitleBeg=\"'" + kLong.substr(0, 255) + "\""},
    {"key of a short value after long blanks", "TitleBeg=" + std::string(700, ' ') + "'[b]'",
     "TitleBeg=\"[b]\""},
    {"key of a long name", std::string(300, 'n') + " b" + kLong + "=v",
     std::string(256, 'n') + "x=\"v\""},
    {"key of a long name of blanks", "a" + std::string(700, ' ') + "b=v",
     "a" + std::string(255, ' ') + "b=\"v\""},
    {"comment", ";" + kLong, ";"},
    {"no key: no '='", "TitleBeg" + kLong, " "},
    {"no key: a blank name", " =" + kLong, " "},
    {"blanks", std::string(700, '\v'), " "},
};

TEST(LongLineReducerTest, EachKindOfLineHasItsShortLine)
{
    for (const ShortLineCase& line : kShortLines) {
        SCOPED_TRACE(line.name);
        EXPECT_EQ(Reduce("[UCOZ]\r\n" + line.line + "\r\nA=1", Fixed(kSmall.piece)),
                  "[UCOZ]\r\n" + line.shortened + "\r\nA=1");
    }
}

TEST(LongLineReducerTest, AByteOrderMarkStaysBeforeTheShortFirstLine)
{
    EXPECT_EQ(Reduce("\xEF\xBB\xBF[Personnel]" + kLong, Fixed(7)), "\xEF\xBB\xBF[Personnel]");
    // Without a mark, blanks before a name that starts like one keep the name behind a blank.
    EXPECT_EQ(Reduce("  \xEF\xBB\xBFName=" + kLong, Fixed(kSmall.piece)),
              " \xEF\xBB\xBFName=\"" + kLong.substr(0, 256) + "\"");
}

// The settings file as a Save reads it: a file above the size from which lines are shortened,
// holding a name of 17 MB and a reference after it, reads as it would whole, and the snapshot
// holds a short text; below that size, and for an edit, the bytes are the file's.
class ShortenedReadTest : public testing::Test
{
protected:
    static std::string Settings(std::string_view longLine)
    {
        std::string bytes = "[Personnel]\r\n";
        bytes += longLine;
        bytes += "\r\nBill_Evans=http://example.org/evans\r\n[UCOZ]\r\nTitleBeg=[b]\r\n";
        return bytes;
    }

    TempFolder folder_;
};

TEST_F(ShortenedReadTest, ALargeFileReadsAsItWouldWhole)
{
    const std::string name(kShortenLongLinesFrom + 1, 'N');
    const std::string bytes = Settings(name + "=http://example.org/long");
    folder_.Write(std::string(kSettingsFileName), bytes);
    const SettingsSnapshot snapshot = ReadSettingsSnapshot(folder_.Path());
    ASSERT_FALSE(snapshot.failure);
    EXPECT_LT(snapshot.Text().size(), 2 * LongLineReducer::Bounds::ForSnapshots().kept + 100);

    const std::vector<std::string_view> texts = {"Bill Evans"};
    EXPECT_EQ(ReadsOf(snapshot.Text(), texts), ReadsOf(bytes, texts));
    EXPECT_EQ(ReadTemplateSet(snapshot.Text(), "UCOZ").titleBeg, "[b]");

    std::string failure;
    const std::optional<SettingsBytes> whole =
        ReadSettingsBuffer(folder_.Path() / kSettingsFileName, failure);
    ASSERT_TRUE(whole) << failure;
    EXPECT_TRUE(whole->View() == bytes) << "an edit reads every byte";
}

TEST_F(ShortenedReadTest, AFileUpToTheSizeKeepsEveryByte)
{
    const std::string bytes = Settings(std::string(std::size_t{2} * 1024 * 1024, ';'));
    folder_.Write(std::string(kSettingsFileName), bytes);
    EXPECT_TRUE(ReadSettingsSnapshot(folder_.Path()).Text() == bytes);
}

} // namespace
