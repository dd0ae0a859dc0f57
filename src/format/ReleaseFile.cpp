/*
 * Captures a release into the record and options the form would give, from a document or straight
 * from JSON. Both ways drive the same sink: Begin clears what a key had, Text or Element encodes
 * and stores, and EndBox closes a box. So cutting, trimming and the counting of replaced
 * characters cannot differ between them; only the order of the replacement reports does.
 */
#include "format/ReleaseFile.h"

#include "format/BoxCapture.h"
#include "format/ReleaseValues.h"
#include "io/Windows1251.h"
#include "release/FieldCapture.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Captures each value as it is read: a box keeps only the lines its slots hold.
class CaptureSink final : public ReleaseValueSink
{
public:
    // The first reading starts from the same cleared state as one that starts over.
    CaptureSink() { Reset(); }

    void Reset() override
    {
        release_ = {};
        release_.record.Clear();
        // A reading given up in the middle of a box leaves its capture open.
        box_.reset();
    }

    void Begin(const ReleaseKey& key) override
    {
        // Counts from an earlier value of the same key go with that value: 2 replacements in the
        // first and 1 in the second are reported as 1, not 3.
        std::erase_if(release_.replaced,
                      [&key](const ReplacedCharacters& r) { return r.field == key.name; });
        if (key.kind == ReleaseKey::Kind::Box) {
            box_.emplace(kMultiLineFields.at(key.index).slots(release_.record));
        } else if (key.kind == ReleaseKey::Kind::Options) {
            // Only the flags go back to their fresh values. The link text sits in the same struct
            // but has its own key, so it must survive.
            const ExportOptions fresh;
            for (const ExportOptionField& option : kExportOptionFields) {
                release_.options.*option.flag = fresh.*option.flag;
            }
        }
    }

    void Text(const ReleaseKey& key, std::string_view utf8) override
    {
        // Encoding comes before the cut because each character is then one byte and resize counts
        // characters. Replacements are counted over the whole text, even past the cut.
        std::string text = Encoded(key.name, utf8);
        if (key.kind == ReleaseKey::Kind::LinkText) {
            text.resize(std::min(text.size(), ExportOptions::kMaxLinkText));
            release_.options.linkText = std::move(text);
            return;
        }
        const SingleLineField& field = kSingleLineFields.at(key.index);
        if (field.inputLimit > 0) {
            text.resize(std::min(text.size(), static_cast<std::size_t>(field.inputLimit)));
        }
        // Trimming follows the cut, so leading spaces use up the limit: with a limit of 5, "
        // abcdef" is cut to "  abc" and captured as "abc".
        CaptureField(release_.record.*field.slot, text);
    }

    void Element(const ReleaseKey& key, std::string_view utf8) override
    {
        // Needs the capture that Begin opened for this box.
        CountReplaced(key.name, box_->Element(utf8));
    }

    void EndBox(const ReleaseKey& /*key*/) override
    {
        box_->Finish();
        box_.reset();
    }

    void Option(std::size_t index, bool value) override
    {
        release_.options.*kExportOptionFields.at(index).flag = value;
    }

    ReleaseFile Take() { return std::move(release_); }

private:
    std::string Encoded(std::string_view field, std::string_view utf8)
    {
        Windows1251Text text = EncodeWindows1251(utf8);
        CountReplaced(field, text.replaced);
        return std::move(text.bytes);
    }

    void CountReplaced(std::string_view field, std::size_t count)
    {
        // A field without replacements gets no entry, while the elements of a box add up in a
        // single one.
        if (count == 0) {
            return;
        }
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
    std::optional<BoxCapture> box_; // the box being read
};

// Reorders the reports to follow the keys as the file gave them.
void FollowKeyOrder(std::vector<ReplacedCharacters>& replaced, const std::vector<std::string>& keys)
{
    // A repeated key makes this necessary: for the keys A, B, A, the second A erases its entry and
    // adds it again behind B's, though A comes first in the file.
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
    // Replays the document as the calls a reader would make. A value that is not set makes no
    // call, which leaves what the sink's reset put there.
    CaptureSink sink;
    for (std::size_t index = 0; index < kSingleLineFields.size(); ++index) {
        if (const auto& text = document.fields.at(index)) {
            const ReleaseKey key{ReleaseKey::Kind::Field, index, kSingleLineFields.at(index).name};
            sink.Begin(key);
            sink.Text(key, *text);
        }
    }
    for (std::size_t index = 0; index < kMultiLineFields.size(); ++index) {
        if (const auto& elements = document.boxes.at(index)) {
            const ReleaseKey key{ReleaseKey::Kind::Box, index, kMultiLineFields.at(index).name};
            sink.Begin(key);
            for (const std::string& element : *elements) {
                sink.Element(key, element);
            }
            sink.EndBox(key);
        }
    }
    for (std::size_t index = 0; index < kExportOptionFields.size(); ++index) {
        if (const auto& flag = document.options.at(index)) {
            // No Begin for the options is needed, as the new sink already holds fresh flags.
            sink.Option(index, *flag);
        }
    }
    if (document.linkText) {
        const ReleaseKey key{ReleaseKey::Kind::LinkText, 0, kLinkTextKey};
        sink.Begin(key);
        sink.Text(key, *document.linkText);
    }
    return sink.Take();
}

ReleaseFileResult ParseReleaseFile(std::string_view json)
{
    CaptureSink sink;
    ReleaseValuesRead read = ReadReleaseValues(json, sink);
    if (!read.error.empty()) {
        return {std::nullopt, std::move(read.error)};
    }
    ReleaseFile release = sink.Take();
    // The sink knows only the order in which entries were added, so the sort waits for the
    // reader's list of keys.
    FollowKeyOrder(release.replaced, read.keys);
    return {std::move(release), {}};
}
