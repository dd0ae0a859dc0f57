#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A key of a release file's object.
struct ReleaseKey
{
    enum class Kind
    {
        Field,    // a single-line field, `index` in kSingleLineFields
        Box,      // `index` in kMultiLineFields
        LinkText, // the link text
        Options   // the options object
    };

    Kind kind;
    std::size_t index;
    std::string_view name;
};

// Takes a release file's values as its reader checks them, in the file's order, so that each
// reader keeps only what it needs of them.
class ReleaseValueSink
{
public:
    virtual ~ReleaseValueSink() = default;

    // The reading starts over: forget every value.
    virtual void Reset() = 0;
    // The key's value follows; a value the key had before (a key given twice) is replaced.
    virtual void Begin(const ReleaseKey& key) = 0;
    // The text of a single-line field or the link text: one line without a zero character.
    virtual void Text(const ReleaseKey& key, std::string_view utf8) = 0;
    // The box's next element, without a zero character.
    virtual void Element(const ReleaseKey& key, std::string_view utf8) = 0;
    // The box's elements are complete.
    virtual void EndBox(const ReleaseKey& key) = 0;
    // An option of the options object, `index` in kExportOptionFields.
    virtual void Option(std::size_t index, bool value) = 0;
};

struct ReleaseValuesRead
{
    std::string error; // empty when every value is good: else the first fault in the file
    // The file's keys in the order it first gives them.
    std::vector<std::string> keys;
};

// Reads `json`, the UTF-8 text of a release file (a byte order mark may lead it), into the sink.
// The values are good only when the error is empty. A fault in the JSON comes before every
// other; then the first key, in the order the file first gives it, whose last value is wrong.
ReleaseValuesRead ReadReleaseValues(std::string_view json, ReleaseValueSink& sink);
