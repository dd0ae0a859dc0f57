#pragma once

#include <optional>
#include <string>
#include <string_view>

// A JSON text as the stream of what it holds, in its order, as nlohmann's SAX reader reports it.
// A view given to an event lasts only as long as the call.
class JsonEvents
{
public:
    virtual ~JsonEvents() = default;

    virtual void StartObject() = 0;
    virtual void EndObject() = 0;
    virtual void StartArray() = 0;
    virtual void EndArray() = 0;
    virtual void Key(std::string_view utf8) = 0;
    virtual void String(std::string_view utf8) = 0;
    virtual void Boolean(bool value) = 0;
    // null or a number: a release file holds neither anywhere.
    virtual void OtherScalar() = 0;
};

// Reports the text through nlohmann's reader. Returns, when the text is not JSON, nlohmann's
// message without its identifier and with controls shown by their codes; the events before the
// fault have been reported.
std::optional<std::string> ScanJson(std::string_view json, JsonEvents& events);

// The same events, from a quick scan of JSON as the programs write it: objects, arrays, strings
// with the short escapes, true and false, a few levels deep. Returns false, having reported any
// number of events, for anything else (numbers, null, \u escapes, deep nesting, every fault),
// which only ScanJson reads as nlohmann does.
bool ScanPlainJson(std::string_view json, JsonEvents& events);
