#include "format/BoxCapture.h"

#include "io/ByteSearch.h"
#include "io/Utf8.h"
#include "io/Windows1251.h"
#include "release/FieldCapture.h"

#include <algorithm>

namespace {

bool IsAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

// The bytes the encoder takes for the first `count` characters it writes: a character, or a byte
// that is not one.
std::size_t EncodedPrefix(std::string_view utf8, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t written = 0; written < count && at < utf8.size(); ++written) {
        at += IsAscii(utf8[at]) ? 1 : std::max<std::size_t>(DecodeUtf8(utf8.substr(at)).length, 1);
    }
    return at;
}

// What encoding the text would replace, without writing it: only runs of non-ASCII bytes, which
// hold every character and every broken byte, are encoded.
std::size_t CountReplaced(std::string_view utf8)
{
    std::size_t replaced = 0;
    auto at = utf8.begin();
    while (true) {
        at = std::find_if_not(at, utf8.end(), IsAscii);
        if (at == utf8.end()) {
            return replaced;
        }
        const auto run = std::find_if(at, utf8.end(), IsAscii);
        replaced += EncodeWindows1251(std::string_view(at, run)).replaced;
        at = run;
    }
}

} // namespace

BoxCapture::BoxCapture(std::span<LineSlot> slots) : slots_(slots)
{
    for (LineSlot& slot : slots_) {
        slot.Clear();
    }
}

std::size_t BoxCapture::Element(std::string_view utf8)
{
    if (Full()) {
        // No line the element makes can reach a slot.
        return CountReplaced(utf8);
    }
    if (!firstElement_) {
        Break('\n');
    }
    firstElement_ = false;
    std::size_t replaced = 0;
    while (true) {
        const std::size_t end = FindFirstOf<'\r', '\n'>(utf8, 0);
        replaced += Append(utf8.substr(0, end));
        if (end == utf8.size()) {
            return replaced;
        }
        Break(utf8[end]);
        utf8.remove_prefix(end + 1);
    }
}

void BoxCapture::Finish()
{
    EndLine();
    for (std::size_t k = filled_; k < slots_.size(); ++k) {
        slots_[k].Clear();
    }
}

std::size_t BoxCapture::Append(std::string_view utf8)
{
    if (utf8.empty()) {
        return 0;
    }
    afterReturn_ = false;
    if (Full()) {
        return CountReplaced(utf8);
    }
    const std::size_t kept =
        EncodedPrefix(utf8, LineSlot::kMaxLength - std::min(line_.size(), LineSlot::kMaxLength));
    Windows1251Text text = EncodeWindows1251(utf8.substr(0, kept));
    line_ += text.bytes;
    return text.replaced + CountReplaced(utf8.substr(kept));
}

void BoxCapture::Break(char end)
{
    if (end == '\n' && afterReturn_) {
        afterReturn_ = false;
        return;
    }
    afterReturn_ = end == '\r';
    EndLine();
}

void BoxCapture::EndLine()
{
    if (!Full() && (started_ || !Trim(line_).empty())) {
        started_ = true;
        CaptureField(slots_[filled_++], line_);
    }
    line_.clear();
}
