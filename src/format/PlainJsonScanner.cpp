#include "format/JsonEvents.h"

#include <array>
#include <string>

// Hand-written because nlohmann's lexer, the only JSON reader the project uses, copies every byte
// of a string twice as it reads it (the value and the text of the token for its messages): about
// a fifth of a second for the 16 MiB a release file may hold, the whole time a render of one may
// take. Release files are JSON as the programs write it, which this reads at the speed of a
// memory scan. Everything else, and every fault, it declines: the caller then reads the text with
// ScanJson, so that what is accepted and every message stay nlohmann's. A test compares the
// events of both on random and mutated texts.

namespace {

// Containers open at once: a release file needs three.
constexpr int kMaxDepth = 16;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Taken as it stands inside a string: ASCII but for the controls, the quote and the backslash. A
// table, as the test of each byte is most of the scan.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (std::size_t byte = 0x20; byte < 0x80; ++byte) {
        plain.at(byte) = byte != '"' && byte != '\\';
    }
    return plain;
}();

bool IsPlain(char c)
{
    return kPlain.at(static_cast<unsigned char>(c));
}

std::optional<char> ShortEscape(char c)
{
    switch (c) {
    case '"':
    case '\\':
    case '/':
        return c;
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return std::nullopt;
    }
}

class PlainScanner
{
public:
    PlainScanner(std::string_view json, JsonEvents& events)
        : at_(json.data()), end_(json.data() + json.size()), events_(events)
    {}

    bool Run()
    {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (Remaining().starts_with(kByteOrderMark)) {
            at_ += kByteOrderMark.size();
        }
        if (!Value(0)) {
            return false;
        }
        SkipBlanks();
        return at_ == end_;
    }

private:
    std::string_view Remaining() const { return {at_, static_cast<std::size_t>(end_ - at_)}; }

    void SkipBlanks()
    {
        while (at_ != end_ && IsBlank(*at_)) {
            ++at_;
        }
    }

    // Skips blanks, then takes `c` if it is next.
    bool Take(char c)
    {
        SkipBlanks();
        if (at_ != end_ && *at_ == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool Value(int depth)
    {
        SkipBlanks();
        if (at_ == end_) {
            return false;
        }
        switch (*at_) {
        case '{':
            return depth < kMaxDepth && Object(depth + 1);
        case '[':
            return depth < kMaxDepth && Array(depth + 1);
        case '"': {
            std::string_view text;
            if (!String(text)) {
                return false;
            }
            events_.String(text);
            return true;
        }
        case 't':
            return Literal("true", true);
        case 'f':
            return Literal("false", false);
        default:
            return false;
        }
    }

    bool Literal(std::string_view word, bool value)
    {
        if (!Remaining().starts_with(word)) {
            return false;
        }
        at_ += word.size();
        events_.Boolean(value);
        return true;
    }

    bool Object(int depth)
    {
        ++at_;
        events_.StartObject();
        if (Take('}')) {
            events_.EndObject();
            return true;
        }
        do {
            std::string_view name;
            SkipBlanks();
            if (at_ == end_ || *at_ != '"' || !String(name)) {
                return false;
            }
            events_.Key(name);
            if (!Take(':') || !Value(depth)) {
                return false;
            }
        } while (Take(','));
        if (!Take('}')) {
            return false;
        }
        events_.EndObject();
        return true;
    }

    bool Array(int depth)
    {
        ++at_;
        events_.StartArray();
        if (Take(']')) {
            events_.EndArray();
            return true;
        }
        do {
            if (!Value(depth)) {
                return false;
            }
        } while (Take(','));
        if (!Take(']')) {
            return false;
        }
        events_.EndArray();
        return true;
    }

    // From the opening quote; the text is a view of the file unless it holds escapes.
    bool String(std::string_view& text)
    {
        ++at_;
        const char* const start = at_;
        const char* run = at_;
        bool escaped = false;
        scratch_.clear();
        while (true) {
            while (at_ != end_ && IsPlain(*at_)) {
                ++at_;
            }
            if (at_ == end_) {
                return false;
            }
            if (*at_ == '"') {
                break;
            }
            if (*at_ == '\\') {
                if (end_ - at_ < 2) {
                    return false;
                }
                const std::optional<char> decoded = ShortEscape(at_[1]);
                if (!decoded) {
                    return false;
                }
                scratch_.append(run, at_);
                scratch_ += *decoded;
                escaped = true;
                at_ += 2;
                run = at_;
            } else if (!SkipUtf8Character()) {
                return false;
            }
        }
        if (escaped) {
            scratch_.append(run, at_);
            text = scratch_;
        } else {
            text = {start, static_cast<std::size_t>(at_ - start)};
        }
        ++at_;
        return true;
    }

    // A character of two to four bytes, as nlohmann's lexer takes it: well formed, shortest
    // form, no surrogate, nothing beyond U+10FFFF. A control byte fails too.
    bool SkipUtf8Character()
    {
        const auto lead = static_cast<unsigned char>(*at_);
        std::ptrdiff_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (end_ - at_ < length) {
            return false;
        }
        for (std::ptrdiff_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(at_[i]);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
                return false;
            }
        }
        at_ += length;
        return true;
    }

    const char* at_;
    const char* end_;
    JsonEvents& events_;
    std::string scratch_;
};

} // namespace

bool ScanPlainJson(std::string_view json, JsonEvents& events)
{
    return PlainScanner(json, events).Run();
}
