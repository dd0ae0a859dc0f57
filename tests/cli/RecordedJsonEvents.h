/*
 * Flattens JSON events into a vector of words in the order they arrive. The prefixes on keys and
 * strings keep a string holding true apart from the boolean, while OtherScalar leaves one fixed
 * word without the value it stood for.
 */
#pragma once

#include "format/JsonEvents.h"

#include <string>
#include <vector>

// The events of a scan as one list of words, to compare two scans.
class RecordedJsonEvents final : public JsonEvents
{
public:
    void StartObject() override { events.emplace_back("{"); }
    void EndObject() override { events.emplace_back("}"); }
    void StartArray() override { events.emplace_back("["); }
    void EndArray() override { events.emplace_back("]"); }
    void Key(std::string_view utf8) override { events.push_back("key " + std::string(utf8)); }
    void String(std::string_view utf8) override { events.push_back("string " + std::string(utf8)); }
    void Boolean(bool value) override { events.emplace_back(value ? "true" : "false"); }
    void OtherScalar() override { events.emplace_back("other"); }

    std::vector<std::string> events;
};
