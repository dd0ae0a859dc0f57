#include "format/ReleaseDocument.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

template <typename Table, typename Values>
void PutSet(Json& file, const Table& table, const Values& values)
{
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (values.at(index)) {
            file[std::string(table[index].name)] = *values.at(index);
        }
    }
}

} // namespace

std::string WriteReleaseDocument(const ReleaseDocument& document)
{
    Json file = Json::object();
    PutSet(file, kSingleLineFields, document.fields);
    if (document.linkText) {
        file[std::string(kLinkTextKey)] = *document.linkText;
    }
    PutSet(file, kMultiLineFields, document.boxes);
    Json options = Json::object();
    PutSet(options, kExportOptionFields, document.options);
    if (!options.empty()) {
        file[std::string(kOptionsKey)] = std::move(options);
    }
    // Text from the form is always UTF-8; should a byte not be, it must not cost the whole file.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}
