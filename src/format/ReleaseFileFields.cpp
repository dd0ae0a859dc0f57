/*
 * Builds a JSON object from named texts and line arrays, one-line fields first.
 */
#include "format/ReleaseFileFields.h"

#include <nlohmann/json.hpp>

std::string FormatReleaseFileFields(const ReleaseFileFields& fields)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [name, text] : fields.lines) {
        // A name given again keeps its place and takes the later value.
        json[name] = text;
    }
    for (const auto& [name, lines] : fields.boxes) {
        json[name] = lines;
    }
    return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}
