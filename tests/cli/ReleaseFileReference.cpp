/*
 * Turns the JSON text of a release file into a ReleaseDocument or a captured ReleaseFile, as a
 * yardstick for tests. ReadThroughWholeDocument parses the text into an ordered JSON tree, then
 * Reader moves the values into a document and throws at the first fault, which comes back as the
 * error text. ParseThroughWholeDocument hands that document to Capture, which encodes to
 * Windows-1251, cuts texts and counts replaced characters. FollowKeyOrder then sorts those counts
 * by the keys of the file.
 */
#include "ReleaseFileReference.h"

#include "format/PrintableText.h"
#include "io/Windows1251.h"
#include "release/FieldCapture.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

// The release file reader as it was before it read value by value: nlohmann's whole document,
// then the capture of every line. Kept as it stood, to compare the reader with.

namespace {

using Json = nlohmann::ordered_json;

// Thrown inside the reader only, to end it with the message for the first fault found.
struct ReleaseFileFault
{
    std::string message;
};

// Marked noreturn, so a branch can end with it and needs no return value. ReadThroughWholeDocument
// catches the fault, so Reader has to run inside its try block.
[[noreturn]] void Fail(std::string message)
{
    throw ReleaseFileFault{std::move(message)};
}

std::string Quoted(std::string_view field)
{
    return "field '" + PrintableText(field) + "'";
}

// The index of the row named `name`, or the table's size when there is none.
template <typename Table> std::size_t IndexOf(const Table& table, std::string_view name)
{
    // Without a match find_if gives end(), and end() minus begin() is the table's size, which
    // callers test for before they use the index. Names must match in case too.
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const auto& row) { return row.name == name; });
    return static_cast<std::size_t>(found - table.begin());
}

// Good for one Read call: the document is moved out of the member at the end. Strings are moved
// out of the JSON tree as well, but its keys stay whole.
class Reader
{
public:
    ReleaseDocument Read(Json& file)
    {
        if (!file.is_object()) {
            Fail("a release file must hold a JSON object");
        }
        // ordered_json keeps the keys in the order of their first appearance, so the first fault
        // in that order is the one reported. A key given twice is one item here, in its first
        // place and with its last value.
        for (const auto& item : file.items()) {
            ReadField(item.key(), item.value());
        }
        return std::move(document_);
    }

private:
    void ReadField(const std::string& name, Json& value)
    {
        if (const std::size_t field = IndexOf(kSingleLineFields, name);
            field < kSingleLineFields.size()) {
            document_.fields.at(field) = SingleLine(name, value);
        } else if (const std::size_t box = IndexOf(kMultiLineFields, name);
                   box < kMultiLineFields.size()) {
            document_.boxes.at(box) = Lines(name, value);
        } else if (name == kLinkTextKey) {
            document_.linkText = SingleLine(name, value);
        } else if (name == kOptionsKey) {
            ReadOptions(value);
        } else {
            Fail("unknown " + Quoted(name));
        }
    }

    enum class TextFault
    {
        None,
        NotAString,
        ZeroCharacter
    };

    static TextFault CheckText(const Json& value)
    {
        // The type has to be checked first: on another type get_ref throws nlohmann's own
        // exception, which the try block around Reader does not catch.
        if (!value.is_string()) {
            return TextFault::NotAString;
        }
        const auto& text = value.get_ref<const std::string&>();
        return text.find('\0') != std::string::npos ? TextFault::ZeroCharacter : TextFault::None;
    }

    [[noreturn]] static void FailText(TextFault fault, const std::string& field)
    {
        Fail(Quoted(field) +
             (fault == TextFault::NotAString ? " must be a string" : " holds a zero character"));
    }

    // The text moved out of the document, which is read once.
    static std::string Text(const std::string& field, Json& value)
    {
        if (const TextFault fault = CheckText(value); fault != TextFault::None) {
            FailText(fault, field);
        }
        return std::move(value.get_ref<std::string&>());
    }

    // A single-line edit cannot hold a line break, so a release file cannot either.
    static std::string SingleLine(const std::string& field, Json& value)
    {
        // Text looks at the type and at zero characters first, so those faults win over a line
        // break.
        std::string text = Text(field, value);
        if (text.find_first_of("\r\n") != std::string::npos) {
            Fail(Quoted(field) + " must be a single line");
        }
        return text;
    }

    // Line breaks inside an element are let through, since Capture splits them later. An empty
    // array gives an empty vector, which still counts as a set box.
    static std::vector<std::string> Lines(const std::string& field, Json& value)
    {
        if (!value.is_array()) {
            Fail(Quoted(field) + " must be an array of strings");
        }
        std::vector<std::string> lines;
        lines.reserve(value.size());
        for (std::size_t index = 0; index < value.size(); ++index) {
            // The element's name is made for a message only: a box may have a million lines.
            if (const TextFault fault = CheckText(value[index]); fault != TextFault::None) {
                FailText(fault, field + "[" + std::to_string(index) + "]");
            }
            lines.push_back(std::move(value[index].get_ref<std::string&>()));
        }
        return lines;
    }

    void ReadOptions(const Json& options)
    {
        if (!options.is_object()) {
            Fail(Quoted(kOptionsKey) + " must be an object");
        }
        for (const auto& item : options.items()) {
            const std::string& name = item.key();
            const Json& value = item.value();
            // Messages carry the group, as in "options.trackListFirst", while the table is
            // searched for the bare name.
            const std::string field = std::string(kOptionsKey) + "." + name;
            const std::size_t option = IndexOf(kExportOptionFields, name);
            if (option == kExportOptionFields.size()) {
                Fail("unknown " + Quoted(field));
            }
            // Nothing is converted: 1 or null is a fault and not a flag.
            if (!value.is_boolean()) {
                Fail(Quoted(field) + " must be true or false");
            }
            document_.options.at(option) = value.get<bool>();
        }
    }

    ReleaseDocument document_;
};

// nlohmann's messages start with an identifier such as "[json.exception.parse_error.101] ", and
// show the bytes last read as they stand, but for controls below DEL.
std::string ParseErrorMessage(std::string_view what)
{
    // The first "] " closes the identifier, and end + 2 steps over the bracket and the blank:
    // "[json.exception.parse_error.101] parse error" becomes "parse error". Without that mark the
    // whole message is kept.
    const std::size_t end = what.find("] ");
    return PrintableText(end == std::string_view::npos ? what : what.substr(end + 2));
}

std::vector<std::string> KeysOf(const Json& file)
{
    std::vector<std::string> keys;
    for (const auto& item : file.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

} // namespace

namespace {

// Good for one Run, which moves the collected result out. Fields go first, then boxes, then the
// link text, so the replacement counts come in this fixed order until FollowKeyOrder sorts them.
class Capture
{
public:
    ReleaseFile Run(const ReleaseDocument& document)
    {
        release_.record.Clear();
        for (std::size_t index = 0; index < kSingleLineFields.size(); ++index) {
            if (const auto& text = document.fields.at(index)) {
                CaptureSingleLine(kSingleLineFields.at(index), *text);
            }
        }
        for (std::size_t index = 0; index < kMultiLineFields.size(); ++index) {
            if (const auto& lines = document.boxes.at(index)) {
                CaptureBox(kMultiLineFields.at(index), *lines);
            }
        }
        for (std::size_t index = 0; index < kExportOptionFields.size(); ++index) {
            // An unset flag keeps the value that ExportOptions starts with, and so does an unset
            // link text below.
            if (const auto& flag = document.options.at(index)) {
                // The row's flag is a pointer to a member; it is fetched first, and .* then
                // applies it to the options.
                release_.options.*kExportOptionFields.at(index).flag = *flag;
            }
        }
        if (document.linkText) {
            std::string text = Encoded(kLinkTextKey, *document.linkText);
            // Windows-1251 has one byte per character, so a cut after encoding counts characters.
            // The min keeps resize from padding a short text with zero bytes.
            text.resize(std::min(text.size(), ExportOptions::kMaxLinkText));
            release_.options.linkText = std::move(text);
        }
        return std::move(release_);
    }

private:
    void CaptureSingleLine(const SingleLineField& field, std::string_view utf8)
    {
        std::string text = Encoded(field.name, utf8);
        // The limit applies to the text with its blanks, before CaptureField sees it, so leading
        // blanks use up places. A limit of zero means no cut here.
        if (field.inputLimit > 0) {
            text.resize(std::min(text.size(), static_cast<std::size_t>(field.inputLimit)));
        }
        CaptureField(release_.record.*field.slot, text);
    }

    // The elements as the lines of one text; an element with line breaks makes several lines.
    void CaptureBox(const MultiLineField& field, const std::vector<std::string>& elements)
    {
        std::string text;
        // The break goes between elements: "a" and "b\nc" become "a\nb\nc", three lines. Each
        // element is encoded, even one that later finds no slot, so its replacements are counted
        // too.
        for (std::size_t index = 0; index < elements.size(); ++index) {
            if (index > 0) {
                text += '\n';
            }
            text += Encoded(field.name, elements[index]);
        }
        CaptureLines(LinesInMemory::FromText(text), field.slots(release_.record));
    }

    std::string Encoded(std::string_view field, std::string_view utf8)
    {
        Windows1251Text text = EncodeWindows1251(utf8);
        // The count covers the whole text before the callers cut it, so a replaced character lost
        // to the cut is still reported.
        if (text.replaced != 0) {
            CountReplaced(field, text.replaced);
        }
        return std::move(text.bytes);
    }

    void CountReplaced(std::string_view field, std::size_t count)
    {
        // A box is encoded element by element, so counts under one name add up: 2 in one element
        // and 1 in another make a single entry of 3.
        auto found =
            std::find_if(release_.replaced.begin(), release_.replaced.end(),
                         [field](const ReplacedCharacters& r) { return r.field == field; });
        if (found == release_.replaced.end()) {
            release_.replaced.push_back({std::string(field), count});
        } else {
            found->count += count;
        }
    }

    ReleaseFile release_;
};

// Reorders the reports to follow the keys as the file gave them.
void FollowKeyOrder(std::vector<ReplacedCharacters>& replaced, const std::vector<std::string>& keys)
{
    // The reported names come from these same keys, so the search finds them. With the keys
    // linkText, review, artist, reports in the order artist, review, linkText come out reversed.
    const auto position = [&keys](const ReplacedCharacters& r) {
        return std::find(keys.begin(), keys.end(), r.field) - keys.begin();
    };
    std::stable_sort(replaced.begin(), replaced.end(),
                     [&position](const ReplacedCharacters& a, const ReplacedCharacters& b) {
                         return position(a) < position(b);
                     });
}

} // namespace

namespace reference {

ReleaseDocumentResult ReadThroughWholeDocument(std::string_view json)
{
    Json file;
    try {
        // Parsing is finished before Reader starts, so a syntax error at the end of the text wins
        // over a wrong field at its start.
        file = Json::parse(json);
    } catch (const Json::exception& error) {
        return {std::nullopt, "not valid JSON: " + ParseErrorMessage(error.what()), {}};
    }
    try {
        ReleaseDocument document = Reader().Read(file);
        // Reader took the strings but left the keys in place, so they can still be listed here.
        return {std::move(document), {}, KeysOf(file)};
    } catch (const ReleaseFileFault& fault) {
        return {std::nullopt, fault.message, {}};
    }
}

ReleaseFileResult ParseThroughWholeDocument(std::string_view json)
{
    ReleaseDocumentResult read = ReadThroughWholeDocument(json);
    if (!read.document) {
        return {std::nullopt, std::move(read.error)};
    }
    ReleaseFile release = Capture().Run(*read.document);
    FollowKeyOrder(release.replaced, read.keys);
    return {std::move(release), {}};
}

} // namespace reference
