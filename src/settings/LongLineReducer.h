#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// Reads a settings file's bytes piece by piece into one buffer and keeps every line as it is,
// except a line longer than the bound, which becomes a short line that reads as that line does
// for every read of a Save or render (see SettingsSnapshot): the same kind of line, the same
// section or key name, and the first bytes of the same value. A file holding one name of
// 100 MB then costs a read through one piece of the buffer, in the cache, instead of 100 MB of
// fresh pages filled and scanned.
//
// Hand-written: no INI library reads a file without holding its lines, and the short line must
// follow this store's own rules (IniStore.h). Why it is sound: line ends are never touched and
// every line within the bound keeps its bytes, so lines keep their places and kinds. A Save reads
// the template keys (names of a few bytes, values cut to CSettingsFile::kMaxValue) and the
// Personnel names that may stand in the release's lines of a few hundred bytes (values cut to
// BiographyRef::kMaxUrl). A short line keeps a name of up to `kept` bytes and the first `kept`
// bytes of its value after trimming and unquoting, in quotes so that they read back as they are;
// a longer name keeps its first `kept` bytes and its last, so it stays longer than any name a
// read looks up, and a section line so named still ends the section before it. Blanks before the
// text become one blank, so that no short line comes to start the file with what reads as a byte
// order mark; a line of no kind becomes one blank, so that it stays a line between a lone CR and
// an LF.
class LongLineReducer
{
public:
    struct Bounds
    {
        std::size_t line;  // longer lines are replaced; more than MaxReplacement()
        std::size_t kept;  // the bytes of a name or value a replacement keeps
        std::size_t piece; // the most bytes read at a time; at most `line`

        // The bounds the reads of a snapshot need; small ones serve tests.
        static Bounds ForSnapshots();
    };

    explicit LongLineReducer(Bounds bounds = Bounds::ForSnapshots());

    // Where in the buffer the next bytes go: after the text kept, or, while a long line is
    // read, past the room its replacement needs, at the start of a page: the kernel copies a
    // file into memory of another alignment at a fraction of its speed.
    std::size_t WriteAt() const
    {
        constexpr std::size_t kPage = 4096;
        return longLine_ ? (lineStart_ + MaxReplacement() + kPage - 1) / kPage * kPage : used_;
    }
    // The most bytes to put there at once.
    std::size_t MaxPiece() const { return bounds_.piece; }
    // The text so far: the first Kept() bytes of the buffer, which a larger buffer must take over.
    std::size_t Kept() const { return used_; }
    // The longest short line: a blank, a name of kept + 1 bytes, '=' and a value of `kept` bytes
    // in quotes. Shorter than any line replaced, so the text never outgrows the file.
    std::size_t MaxReplacement() const { return 2 * bounds_.kept + 5; }

    // Takes `count` bytes just put at WriteAt() of `buffer`.
    void Take(char* buffer, std::size_t count);
    // Ends the file; returns the size of the text in `buffer`.
    std::size_t Finish(char* buffer);

private:
    // A name or value as it reads, blanks at both ends trimmed: its first bytes, its length and
    // its last byte, however long it is.
    class Text
    {
    public:
        void Add(std::string_view bytes);
        void Clear();

        // The first `cap` bytes at most.
        std::string_view Head() const
        {
            return std::string_view(head_).substr(0, std::min(length_, head_.size()));
        }
        std::size_t Length() const { return length_; }
        char Last() const { return last_; }

        std::size_t cap = 0;

    private:
        void AddByte(char byte);

        std::string head_;
        std::size_t length_ = 0;  // blanks after the last non-blank byte not counted
        std::size_t pending_ = 0; // those blanks
        char last_ = 0;
    };

    enum class State
    {
        Start,       // blanks before the first byte
        SectionName, // after '['
        KeyName,     // before the first '='
        Value,       // after the first '='
        Rest,        // what no read sees: a comment, a section line after ']', no key
    };
    enum class Kind
    {
        Other,
        Comment,
        Section,
        Key,
    };

    // Reads `bytes` of the long line; where its line end stands, or npos.
    std::size_t Feed(std::string_view bytes);
    // The bytes from `from` to used_ are new: replaces the open line if they made it long.
    void Scan(char* buffer, std::size_t from);
    void StartLongLine(const char* buffer);
    // Replaces the long line from lineStart_ with its short one, and moves [lineEnd, end) after
    // it.
    void EndLongLine(char* buffer, std::size_t lineEnd, std::size_t end);
    void MakeReplacement();
    void AppendName();

    Bounds bounds_;
    std::size_t used_ = 0;
    std::size_t lineStart_ = 0; // of the line open at used_
    bool longLine_ = false;

    State state_ = State::Start;
    Kind kind_ = Kind::Other;
    bool leadingBlanks_ = false;
    Text name_;
    Text value_;
    std::string replacement_;
};
