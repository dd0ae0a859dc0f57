/*
 * Builds a release document with every value set, fills the gaps of a partial one from it, and
 * splits box elements into lines. The defaults of the options and the link text come from a
 * default ExportOptions, so they are not repeated here.
 */
#include "format/ReleaseDocument.h"

#include "io/Windows1251.h"
#include "release/FieldCapture.h"

#include <iterator>

ReleaseDocument FreshReleaseDocument()
{
    ReleaseDocument document;
    document.fields.fill(std::string());
    document.boxes.fill(std::vector<std::string>());
    const ExportOptions fresh;
    for (std::size_t index = 0; index < kExportOptionFields.size(); ++index) {
        // Option `index` of the document is the flag that entry `index` of kExportOptionFields
        // points to, so both must keep the same order.
        document.options.at(index) = fresh.*kExportOptionFields.at(index).flag;
    }
    document.linkText = DecodeWindows1251(fresh.linkText);
    return document;
}

ReleaseDocument CompleteReleaseDocument(ReleaseDocument document)
{
    const auto takeUnset = [](auto& values, const auto& fresh) {
        for (std::size_t index = 0; index < values.size(); ++index) {
            // Tests for unset, not for empty: a field set to "" stays as it is.
            if (!values.at(index)) {
                values.at(index) = fresh.at(index);
            }
        }
    };
    const ReleaseDocument fresh = FreshReleaseDocument();
    takeUnset(document.fields, fresh.fields);
    takeUnset(document.boxes, fresh.boxes);
    takeUnset(document.options, fresh.options);
    if (!document.linkText) {
        document.linkText = fresh.linkText;
    }
    return document;
}

std::vector<std::string> HardLines(const std::vector<std::string>& elements)
{
    std::vector<std::string> lines;
    for (const std::string& element : elements) {
        std::vector<std::string> split = SplitLines(element);
        // The strings are moved, as `split` is dropped after each element.
        lines.insert(lines.end(), std::make_move_iterator(split.begin()),
                     std::make_move_iterator(split.end()));
    }
    return lines;
}
