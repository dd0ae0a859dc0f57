#include "settings/LongLineReducer.h"

#include "io/ByteSearch.h"
#include "release/LineSlot.h"
#include "settings/BiographyList.h"
#include "settings/IniLines.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsFileBytes.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

using ini_lines::IsBlank;
using ini_lines::IsLineEnd;
using ini_lines::SkipBlanks;
using ini_lines::SkipBlanksBack;

constexpr std::size_t kNone = std::string_view::npos;

// The last line end in [from, to) of `buffer`: two searches from the end, where a line end of an
// ordinary line stands within a few bytes.
std::optional<std::size_t> LastLineEnd(const char* buffer, std::size_t from, std::size_t to)
{
    const char* begin = buffer + from;
    const char* end = buffer + to;
    const auto* lf = static_cast<const char*>(::memrchr(begin, '\n', to - from));
    const char* afterLf = lf == nullptr ? begin : lf + 1;
    const auto* cr =
        static_cast<const char*>(::memrchr(afterLf, '\r', static_cast<std::size_t>(end - afterLf)));
    const char* last = cr != nullptr ? cr : lf;
    if (last == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(last - buffer);
}

} // namespace

LongLineReducer::Bounds LongLineReducer::Bounds::ForSnapshots()
{
    // A name a Save looks up is a template key or stands in a release line, which grows by five
    // bytes for each pair of braces that becomes tags; the values are cut far shorter.
    constexpr std::size_t kKept = 4096;
    static_assert(kKept > LineSlot::kMaxLength + 5 * (LineSlot::kMaxLength / 2));
    static_assert(kKept >= CSettingsFile::kMaxValue && kKept >= BiographyRef::kMaxUrl);
    // Far beyond any line of a real file, and a few pieces, so that the pieces stay in the cache.
    constexpr std::size_t kLine = std::size_t{1024} * 1024;
    constexpr std::size_t kPiece = std::size_t{256} * 1024;
    return {kLine, kKept, kPiece};
}

LongLineReducer::LongLineReducer(Bounds bounds) : bounds_(bounds)
{
    name_.cap = bounds_.kept;
    // A byte more for a quote before the value's first `kept` bytes; the closing one is its last.
    value_.cap = bounds_.kept + 1;
}

void LongLineReducer::Text::Add(std::string_view bytes)
{
    std::size_t at = length_ == 0 ? SkipBlanks(bytes, 0, bytes.size()) : 0;
    for (; at < bytes.size() && head_.size() < cap; ++at) {
        AddByte(bytes[at]);
    }
    if (at == bytes.size()) {
        return;
    }
    // The head is full: only the length and the last byte change, and the end of a run of bytes
    // is found from its end.
    const std::size_t end = SkipBlanksBack(bytes, at, bytes.size());
    if (end > at) {
        length_ += pending_ + (end - at);
        pending_ = 0;
        last_ = bytes[end - 1];
    }
    pending_ += bytes.size() - end;
}

void LongLineReducer::Text::AddByte(char byte)
{
    head_.push_back(byte);
    if (IsBlank(byte)) {
        ++pending_;
        return;
    }
    length_ += pending_ + 1;
    pending_ = 0;
    last_ = byte;
}

void LongLineReducer::Text::Clear()
{
    head_.clear();
    length_ = 0;
    pending_ = 0;
    last_ = 0;
}

void LongLineReducer::Take(char* buffer, std::size_t count)
{
    const std::size_t at = WriteAt();
    if (!longLine_) {
        used_ = at + count;
        Scan(buffer, at);
        return;
    }
    if (const std::size_t lineEnd = Feed({buffer + at, count}); lineEnd != kNone) {
        EndLongLine(buffer, at + lineEnd, at + count);
    }
}

std::size_t LongLineReducer::Finish(char* buffer)
{
    if (longLine_) {
        EndLongLine(buffer, WriteAt(), WriteAt());
    }
    return used_;
}

// Only the line open before the new bytes can be long: each line that starts among them ends
// within them, and they are never more than the bound.
void LongLineReducer::Scan(char* buffer, std::size_t from)
{
    if (used_ - lineStart_ > bounds_.line) {
        const std::size_t lineEnd = FindFirstOf<'\r', '\n'>({buffer, used_}, from);
        if (lineEnd - lineStart_ > bounds_.line) {
            StartLongLine(buffer);
            Feed({buffer + lineStart_, lineEnd - lineStart_});
            if (lineEnd == used_) {
                longLine_ = true;
                used_ = lineStart_;
                return;
            }
            EndLongLine(buffer, lineEnd, used_);
            return;
        }
    }
    if (const std::optional<std::size_t> last = LastLineEnd(buffer, from, used_)) {
        lineStart_ = *last + 1;
    }
}

void LongLineReducer::StartLongLine(const char* buffer)
{
    // The INI text of the file starts after its byte order mark.
    if (lineStart_ == 0) {
        lineStart_ = ByteOrderMark({buffer, used_}).size();
    }
    state_ = State::Start;
    kind_ = Kind::Other;
    leadingBlanks_ = false;
    name_.Clear();
    value_.Clear();
}

void LongLineReducer::EndLongLine(char* buffer, std::size_t lineEnd, std::size_t end)
{
    MakeReplacement();
    const std::size_t shortEnd = lineStart_ + replacement_.size();
    std::memmove(buffer + shortEnd, buffer + lineEnd, end - lineEnd);
    std::memcpy(buffer + lineStart_, replacement_.data(), replacement_.size());
    used_ = shortEnd + (end - lineEnd);
    longLine_ = false;
    Scan(buffer, shortEnd);
}

// The line as ini_lines::LineReader and ParseKeyLine read it, a byte at a time where a line's
// kind is decided and one search for each of its parts otherwise.
std::size_t LongLineReducer::Feed(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        switch (state_) {
        case State::Start: {
            const std::size_t text = SkipBlanks(bytes, at, bytes.size());
            leadingBlanks_ = leadingBlanks_ || text > at;
            if (text == bytes.size()) {
                return kNone;
            }
            const char first = bytes[text];
            if (IsLineEnd(first)) {
                return text;
            }
            kind_ = first == '[' ? Kind::Section : first == ';' ? Kind::Comment : Kind::Other;
            // A line starting with '=' has a blank name: no key.
            const bool key = kind_ == Kind::Other && first != '=';
            state_ = first == '[' ? State::SectionName : key ? State::KeyName : State::Rest;
            at = key ? text : text + 1;
            break;
        }
        case State::SectionName: {
            const std::size_t end = FindFirstOf<'\r', '\n', ']'>(bytes, at);
            name_.Add(bytes.substr(at, end - at));
            if (end == bytes.size()) {
                return kNone;
            }
            if (bytes[end] != ']') {
                return end;
            }
            state_ = State::Rest;
            at = end + 1;
            break;
        }
        case State::KeyName: {
            const std::size_t end = FindFirstOf<'\r', '\n', '='>(bytes, at);
            name_.Add(bytes.substr(at, end - at));
            if (end == bytes.size()) {
                return kNone;
            }
            if (bytes[end] != '=') {
                return end; // no '=': no key
            }
            kind_ = Kind::Key;
            state_ = State::Value;
            at = end + 1;
            break;
        }
        case State::Value:
        case State::Rest: {
            const std::size_t end = FindFirstOf<'\r', '\n'>(bytes, at);
            if (state_ == State::Value) {
                value_.Add(bytes.substr(at, end - at));
            }
            return end == bytes.size() ? kNone : end;
        }
        }
    }
    return kNone;
}

void LongLineReducer::MakeReplacement()
{
    replacement_.clear();
    if (leadingBlanks_) {
        replacement_ += ' ';
    }
    switch (kind_) {
    case Kind::Other:
        // Not empty: after a lone CR, an empty line ended by LF would join the two line ends.
        replacement_ = " ";
        break;
    case Kind::Comment:
        replacement_ += ';';
        break;
    case Kind::Section:
        replacement_ += '[';
        AppendName();
        replacement_ += ']';
        break;
    case Kind::Key: {
        AppendName();
        // The value as read: trimmed, without a pair of quotes that encloses it.
        const std::string_view head = value_.Head();
        const std::size_t length = value_.Length();
        const bool quoted = length >= 2 && (head.front() == '"' || head.front() == '\'') &&
                            value_.Last() == head.front();
        const std::string_view read = quoted ? head.substr(1, std::min(length - 2, bounds_.kept))
                                             : head.substr(0, std::min(length, bounds_.kept));
        replacement_ += "=\"";
        replacement_ += read;
        replacement_ += '"';
        break;
    }
    }
}

void LongLineReducer::AppendName()
{
    replacement_ += name_.Head();
    if (name_.Length() > bounds_.kept) {
        replacement_ += name_.Last();
    }
}
