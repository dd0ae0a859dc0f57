#include "format/ReleaseFile.h"

#include "io/Windows1251.h"
#include "release/ExportOptionFields.h"
#include "release/FieldCapture.h"
#include "release/ReleaseFields.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kLinkTextField = "linkText";
constexpr std::string_view kOptionsField = "options";

// Thrown inside the loader only, to end it with the message for the first fault found.
struct ReleaseFileFault
{
    std::string message;
};

[[noreturn]] void Fail(std::string message)
{
    throw ReleaseFileFault{std::move(message)};
}

std::string CodeText(std::string_view prefix, char32_t code, int digits)
{
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "%0*X", digits, static_cast<unsigned>(code));
    return "<" + std::string(prefix) + hex.data() + ">";
}

// The bytes of the UTF-8 character that starts with `lead`, or 0 when no character starts so.
std::size_t Utf8Length(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if (lead < 0xC2 || lead > 0xF4) {
        return 0;
    }
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The length of the UTF-8 character at the start of `text` and its code, or 0 when the bytes
// there are not one: cut short, overlong, a surrogate or beyond U+10FFFF.
std::pair<std::size_t, char32_t> DecodeUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = Utf8Length(lead);
    if (length == 0 || length > text.size()) {
        return {0, 0};
    }
    char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return {0, 0};
        }
        code = (code << 6) | (next & 0x3FU);
    }
    const char32_t least = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {0, 0};
    }
    return {length, code};
}

// Text from the file as a message shows it: one line of UTF-8 whatever the file held. Control
// characters show by their code, as the JSON parser shows those below DEL, and a byte that is
// no UTF-8 by its value.
std::string Printable(std::string_view text)
{
    std::string shown;
    while (!text.empty()) {
        const auto [length, code] = DecodeUtf8(text);
        if (length == 0) {
            shown += CodeText("0x", static_cast<unsigned char>(text.front()), 2);
            text.remove_prefix(1);
            continue;
        }
        const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
        shown += control ? CodeText("U+", code, 4) : std::string(text.substr(0, length));
        text.remove_prefix(length);
    }
    return shown;
}

std::string Quoted(std::string_view field)
{
    return "field '" + Printable(field) + "'";
}

const SingleLineField* FindSingleLineField(std::string_view name)
{
    const auto* found = std::find_if(kSingleLineFields.begin(), kSingleLineFields.end(),
                                     [name](const SingleLineField& f) { return f.name == name; });
    return found == kSingleLineFields.end() ? nullptr : found;
}

const MultiLineField* FindMultiLineField(std::string_view name)
{
    const auto* found = std::find_if(kMultiLineFields.begin(), kMultiLineFields.end(),
                                     [name](const MultiLineField& f) { return f.name == name; });
    return found == kMultiLineFields.end() ? nullptr : found;
}

class Loader
{
public:
    ReleaseFile Load(const Json& document)
    {
        if (!document.is_object()) {
            Fail("a release file must hold a JSON object");
        }
        release_.record.Clear();
        for (const auto& item : document.items()) {
            LoadField(item.key(), item.value());
        }
        return std::move(release_);
    }

private:
    void LoadField(const std::string& name, const Json& value)
    {
        if (const SingleLineField* field = FindSingleLineField(name)) {
            std::string text = SingleLine(name, value);
            if (field->inputLimit > 0) {
                text.resize(std::min(text.size(), static_cast<std::size_t>(field->inputLimit)));
            }
            CaptureField(release_.record.*field->slot, text);
        } else if (const MultiLineField* lines = FindMultiLineField(name)) {
            CaptureLines(LinesInMemory::FromText(Lines(name, value)),
                         lines->slots(release_.record));
        } else if (name == kLinkTextField) {
            std::string text = SingleLine(name, value);
            text.resize(std::min(text.size(), ExportOptions::kMaxLinkText));
            release_.options.linkText = std::move(text);
        } else if (name == kOptionsField) {
            LoadOptions(value);
        } else {
            Fail("unknown " + Quoted(name));
        }
    }

    std::string Text(const std::string& field, const Json& value)
    {
        if (!value.is_string()) {
            Fail(Quoted(field) + " must be a string");
        }
        const auto& utf8 = value.get_ref<const std::string&>();
        if (utf8.find('\0') != std::string::npos) {
            Fail(Quoted(field) + " holds a zero character");
        }
        Windows1251Text text = EncodeWindows1251(utf8);
        if (text.replaced != 0) {
            CountReplaced(field, text.replaced);
        }
        return std::move(text.bytes);
    }

    // A single-line edit cannot hold a line break, so a release file cannot either.
    std::string SingleLine(const std::string& field, const Json& value)
    {
        std::string text = Text(field, value);
        if (text.find_first_of("\r\n") != std::string::npos) {
            Fail(Quoted(field) + " must be a single line");
        }
        return text;
    }

    // The elements as the lines of one text; an element with line breaks makes several lines.
    std::string Lines(const std::string& field, const Json& value)
    {
        if (!value.is_array()) {
            Fail(Quoted(field) + " must be an array of strings");
        }
        std::string text;
        for (std::size_t index = 0; index < value.size(); ++index) {
            if (index > 0) {
                text += '\n';
            }
            text += Text(field + "[" + std::to_string(index) + "]", value[index]);
        }
        return text;
    }

    void CountReplaced(const std::string& element, std::size_t count)
    {
        const std::string field = element.substr(0, element.find('['));
        auto found =
            std::find_if(release_.replaced.begin(), release_.replaced.end(),
                         [&field](const ReplacedCharacters& r) { return r.field == field; });
        if (found == release_.replaced.end()) {
            release_.replaced.push_back({field, count});
        } else {
            found->count += count;
        }
    }

    void LoadOptions(const Json& options)
    {
        if (!options.is_object()) {
            Fail(Quoted(kOptionsField) + " must be an object");
        }
        for (const auto& item : options.items()) {
            const std::string& name = item.key();
            const Json& value = item.value();
            const std::string field = std::string(kOptionsField) + "." + name;
            const auto* option =
                std::find_if(kExportOptionFields.begin(), kExportOptionFields.end(),
                             [&name](const ExportOptionField& o) { return o.name == name; });
            if (option == kExportOptionFields.end()) {
                Fail("unknown " + Quoted(field));
            }
            if (!value.is_boolean()) {
                Fail(Quoted(field) + " must be true or false");
            }
            release_.options.*option->member = value.get<bool>();
        }
    }

    ReleaseFile release_;
};

// nlohmann's messages start with an identifier such as "[json.exception.parse_error.101] ", and
// show the bytes last read as they stand, but for controls below DEL.
std::string ParseErrorMessage(std::string_view what)
{
    const std::size_t end = what.find("] ");
    return Printable(end == std::string_view::npos ? what : what.substr(end + 2));
}

} // namespace

ReleaseFileResult ParseReleaseFile(std::string_view json)
{
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::exception& error) {
        return {std::nullopt, "not valid JSON: " + ParseErrorMessage(error.what())};
    }
    try {
        return {Loader().Load(document), {}};
    } catch (const ReleaseFileFault& fault) {
        return {std::nullopt, fault.message};
    }
}
