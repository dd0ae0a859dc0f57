/*
 * Turns the text of a release file into a document by letting the shared reader push checked
 * values into a sink that stores them unchanged. The sink is usable only once the reader reports
 * no error; otherwise it is dropped with whatever it had gathered.
 */
#include "format/ReleaseDocument.h"
#include "format/ReleaseValues.h"

namespace {

// Keeps every value as the file gives it.
class DocumentSink final : public ReleaseValueSink
{
public:
    void Reset() override { document_ = {}; }

    void Begin(const ReleaseKey& key) override
    {
        switch (key.kind) {
        case ReleaseKey::Kind::Field:
            document_.fields.at(key.index).reset();
            break;
        case ReleaseKey::Kind::Box:
            // An empty array thus gives a box that is set but has no lines, unlike an absent key,
            // and Element can count on the box being there.
            document_.boxes.at(key.index).emplace();
            break;
        case ReleaseKey::Kind::LinkText:
            document_.linkText.reset();
            break;
        case ReleaseKey::Kind::Options:
            // A second options object replaces the first whole, including options it does not
            // mention.
            document_.options.fill(std::nullopt);
            break;
        }
    }

    void Text(const ReleaseKey& key, std::string_view utf8) override
    {
        (key.kind == ReleaseKey::Kind::LinkText ? document_.linkText
                                                : document_.fields.at(key.index)) = utf8;
    }

    void Element(const ReleaseKey& key, std::string_view utf8) override
    {
        document_.boxes.at(key.index)->emplace_back(utf8);
    }

    void EndBox(const ReleaseKey& /*key*/) override {}

    void Option(std::size_t index, bool value) override { document_.options.at(index) = value; }

    // Empties the sink, so call it once, after the reading.
    ReleaseDocument Take() { return std::move(document_); }

private:
    ReleaseDocument document_;
};

} // namespace

ReleaseDocumentResult ReadReleaseDocument(std::string_view json)
{
    DocumentSink sink;
    ReleaseValuesRead read = ReadReleaseValues(json, sink);
    if (!read.error.empty()) {
        return {std::nullopt, std::move(read.error), {}};
    }
    return {sink.Take(), {}, std::move(read.keys)};
}
