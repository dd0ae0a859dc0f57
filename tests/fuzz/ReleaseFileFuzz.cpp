#include "format/JsonEvents.h"
#include "format/ReleaseFile.h"
#include "FuzzCheck.h"
#include "RecordedJsonEvents.h"
#include "release/ReleaseFields.h"
#include "ReleaseFileReference.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

// Whether the bytes are UTF-8 a terminal shows as one line: well formed, shortest forms, no
// surrogates, no control characters.
bool IsOneLineOfUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7F) {
                return false;
            }
            ++at;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || at + length > text.size()) {
            return false;
        }
        char32_t code = lead & (0x7FU >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3FU);
        }
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ||
            (code >= 0x80 && code < 0xA0)) {
            return false;
        }
        at += length;
    }
    return true;
}

bool HoldsLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// What the form itself could hold after a capture: one line per slot, and the edit limits.
void CheckRelease(ReleaseFile& release)
{
    for (const SingleLineField& field : kSingleLineFields) {
        const std::string_view text = (release.record.*field.slot).Text();
        Require(!HoldsLineBreak(text), "a one-line field holds one line");
        if (field.inputLimit > 0) {
            Require(text.size() <= static_cast<std::size_t>(field.inputLimit),
                    "a field holds no more than its edit accepts");
        }
    }
    for (const MultiLineField& field : kMultiLineFields) {
        for (const LineSlot& slot : field.slots(release.record)) {
            Require(!HoldsLineBreak(slot.Text()), "each line slot holds one line");
        }
    }
    const std::string_view linkText = release.options.linkText;
    Require(linkText.size() <= ExportOptions::kMaxLinkText, "the link text fits a Save");
    Require(!HoldsLineBreak(linkText) && linkText.find('\0') == std::string_view::npos,
            "the link text is one line of text");
    for (const ReplacedCharacters& replaced : release.replaced) {
        Require(replaced.count > 0 && IsOneLineOfUtf8(replaced.field),
                "a replacement warning names its field and a count");
    }
}

// A draft written from what was read reads back as the same document.
void CheckRoundTrip(std::string_view json)
{
    const ReleaseDocumentResult read = ReadReleaseDocument(json);
    Require(read.document.has_value(), "the document reads as the release did");
    const ReleaseDocumentResult again = ReadReleaseDocument(WriteReleaseDocument(*read.document));
    Require(again.document == read.document, "a written document reads back unchanged");
}

// The quick scan takes only what nlohmann takes, with the same events, and the reader reads as
// the whole-document reader it replaced did.
void CheckAgainstNlohmann(std::string_view json, const ReleaseFileResult& result)
{
    RecordedJsonEvents plain;
    if (ScanPlainJson(json, plain)) {
        RecordedJsonEvents nlohmann;
        Require(!ScanJson(json, nlohmann).has_value() && plain.events == nlohmann.events,
                "the quick scan reads as nlohmann's reader does");
    }
    const ReleaseFileResult old = reference::ParseThroughWholeDocument(json);
    Require(result.error == old.error && result.release.has_value() == old.release.has_value(),
            "the reader refuses what the whole-document reader refused, saying the same");
    if (result.release) {
        Require(result.release->record == old.release->record &&
                    result.release->options == old.release->options &&
                    result.release->replaced == old.release->replaced,
                "the reader captures what the whole-document reader captured");
    }
    const ReleaseDocumentResult document = ReadReleaseDocument(json);
    const ReleaseDocumentResult oldDocument = reference::ReadThroughWholeDocument(json);
    Require(document.error == oldDocument.error && document.document == oldDocument.document &&
                document.keys == oldDocument.keys,
            "the document is the one the whole-document reader read");
}

} // namespace

// Any bytes as the text of a release file: a release the form could hold that writes back as
// it was read, or a message a terminal shows as one line; read as nlohmann reads it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    ReleaseFileResult result = ParseReleaseFile(json);
    CheckAgainstNlohmann(json, result);
    if (result.release) {
        Require(result.error.empty(), "a release comes without an error");
        CheckRelease(*result.release);
        CheckRoundTrip(json);
    } else {
        Require(!result.error.empty(), "a refused file says why");
        Require(IsOneLineOfUtf8(result.error), "the reason is one line of UTF-8");
    }
    return 0;
}
