#include "format/ReleaseFile.h"

#include "io/Windows1251.h"
#include "release/FieldCapture.h"

#include <algorithm>
#include <utility>

namespace {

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
            if (const auto& flag = document.options.at(index)) {
                release_.options.*kExportOptionFields.at(index).flag = *flag;
            }
        }
        if (document.linkText) {
            std::string text = Encoded(kLinkTextKey, *document.linkText);
            text.resize(std::min(text.size(), ExportOptions::kMaxLinkText));
            release_.options.linkText = std::move(text);
        }
        return std::move(release_);
    }

private:
    void CaptureSingleLine(const SingleLineField& field, std::string_view utf8)
    {
        std::string text = Encoded(field.name, utf8);
        if (field.inputLimit > 0) {
            text.resize(std::min(text.size(), static_cast<std::size_t>(field.inputLimit)));
        }
        CaptureField(release_.record.*field.slot, text);
    }

    // The elements as the lines of one text; an element with line breaks makes several lines.
    void CaptureBox(const MultiLineField& field, const std::vector<std::string>& elements)
    {
        std::string text;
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
        if (text.replaced != 0) {
            CountReplaced(field, text.replaced);
        }
        return std::move(text.bytes);
    }

    void CountReplaced(std::string_view field, std::size_t count)
    {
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
    const auto position = [&keys](const ReplacedCharacters& r) {
        return std::find(keys.begin(), keys.end(), r.field) - keys.begin();
    };
    std::stable_sort(replaced.begin(), replaced.end(),
                     [&position](const ReplacedCharacters& a, const ReplacedCharacters& b) {
                         return position(a) < position(b);
                     });
}

} // namespace

ReleaseFile CaptureReleaseDocument(const ReleaseDocument& document)
{
    return Capture().Run(document);
}

ReleaseFileResult ParseReleaseFile(std::string_view json)
{
    ReleaseDocumentResult read = ReadReleaseDocument(json);
    if (!read.document) {
        return {std::nullopt, std::move(read.error)};
    }
    ReleaseFile release = CaptureReleaseDocument(*read.document);
    FollowKeyOrder(release.replaced, read.keys);
    return {std::move(release), {}};
}
