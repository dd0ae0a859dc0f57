/*
 * Checks a release file's JSON as a stream of events and passes good values to a sink without
 * building a tree. One class tracks nesting and decides what each value belongs to; another
 * remembers, for each object, the order of its keys and the fault of each. Faults do not stop the
 * reading, because a later value of the same key may clear them, so the verdict comes only at the
 * end. Until then whatever the sink holds is provisional.
 */
#include "format/ReleaseValues.h"

#include "format/JsonEvents.h"
#include "format/PrintableText.h"
#include "format/ReleaseDocument.h"
#include "io/ByteSearch.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

// The 2 are the link text and the options object.
constexpr std::size_t kKeyCount = kSingleLineFields.size() + kMultiLineFields.size() + 2;

// The keys of a release file in one table: fields, boxes, link text, options.
constexpr std::array<ReleaseKey, kKeyCount> kReleaseKeys = [] {
    // A row's place here differs from its `index`, which counts within its own table: with 3
    // fields and 2 boxes, the second box is row 4 with index 1, and the link text is row 5.
    std::array<ReleaseKey, kKeyCount> keys{};
    std::size_t at = 0;
    for (std::size_t index = 0; index < kSingleLineFields.size(); ++index) {
        keys.at(at++) = {ReleaseKey::Kind::Field, index, kSingleLineFields.at(index).name};
    }
    for (std::size_t index = 0; index < kMultiLineFields.size(); ++index) {
        keys.at(at++) = {ReleaseKey::Kind::Box, index, kMultiLineFields.at(index).name};
    }
    keys.at(at++) = {ReleaseKey::Kind::LinkText, 0, kLinkTextKey};
    keys.at(at++) = {ReleaseKey::Kind::Options, 0, kOptionsKey};
    return keys;
}();

// The row named `name`, or none.
template <typename Table> std::optional<std::size_t> Find(const Table& table, std::string_view name)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const auto& row) { return row.name == name; });
    if (found == table.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - table.begin());
}

std::string Quoted(std::string_view field)
{
    // The name may come straight from the file, so it is made printable before it goes into a
    // message.
    return "field '" + PrintableText(field) + "'";
}

// The faults of one object's keys. A key given twice keeps the place it first had and the value
// it last had; the object's fault is that of its first key, in that order, that is wrong. Any
// unknown key is wrong whatever its value.
template <std::size_t Count> class KeyFaults
{
public:
    // The key's value starts: it has no fault yet.
    void Seen(std::size_t key)
    {
        Slot& slot = slots_.at(key);
        // A repeated key keeps its first place but loses its fault, so a bad value followed by a
        // good one passes.
        if (slot.place == kUnseen) {
            slot.place = next_++;
        }
        slot.fault.reset();
    }

    void Unknown(std::string fault)
    {
        // One slot is enough for all unknown keys: the first has the lowest place, and no later
        // value can clear its fault.
        if (!unknown_.fault) {
            unknown_ = {next_, std::move(fault)};
        }
        ++next_;
    }

    // The first fault of the key's value stands.
    void Fault(std::size_t key, const std::string& fault)
    {
        Slot& slot = slots_.at(key);
        if (!slot.fault) {
            slot.fault = fault;
        }
    }

    bool HasFault(std::size_t key) const { return slots_.at(key).fault.has_value(); }

    std::optional<std::string> First() const
    {
        // Places, not table rows, decide. If the file gives a good key, an unknown one and then a
        // faulty one, their places are 0, 1 and 2, and the unknown key is reported.
        const Slot* first = unknown_.fault ? &unknown_ : nullptr;
        for (const Slot& slot : slots_) {
            if (slot.fault && (first == nullptr || slot.place < first->place)) {
                first = &slot;
            }
        }
        return first == nullptr ? std::nullopt : first->fault;
    }

    // The keys seen, in the order of their places.
    std::vector<std::size_t> InOrder() const
    {
        std::vector<std::size_t> keys;
        for (std::size_t key = 0; key < Count; ++key) {
            if (slots_.at(key).place != kUnseen) {
                keys.push_back(key);
            }
        }
        std::sort(keys.begin(), keys.end(), [this](std::size_t a, std::size_t b) {
            return slots_.at(a).place < slots_.at(b).place;
        });
        return keys;
    }

private:
    // Larger than any place given out, so it cannot be mistaken for one.
    static constexpr std::size_t kUnseen = std::numeric_limits<std::size_t>::max();

    struct Slot
    {
        std::size_t place = kUnseen;
        std::optional<std::string> fault;
    };

    std::array<Slot, Count> slots_{};
    Slot unknown_;
    std::size_t next_ = 0;
};

// Checks the events against what a release file may hold and hands the good values on.
class ReleaseStructure final : public JsonEvents
{
public:
    explicit ReleaseStructure(ReleaseValueSink& sink) : sink_(sink) {}

    void StartObject() override
    {
        // The value is judged before the depth grows, so Value sees the depth of what contains it:
        // 0 for the top value, 1 for a key's value, 2 for an element or option.
        Value(Kind::Object);
        ++depth_;
    }
    void StartArray() override
    {
        Value(Kind::Array);
        ++depth_;
    }
    void EndObject() override { End(); }
    void EndArray() override { End(); }
    void Key(std::string_view utf8) override
    {
        // Keys of objects nested anywhere else are ignored; the value that holds them has been
        // faulted already or belongs to an unknown key.
        if (depth_ == 1 && topIsObject_) {
            TopKey(utf8);
        } else if (depth_ == 2 && role_ == Role::Options) {
            OptionKey(utf8);
        }
    }
    void String(std::string_view utf8) override { Value(Kind::String, utf8); }
    void Boolean(bool value) override { Value(Kind::Boolean, {}, value); }
    void OtherScalar() override { Value(Kind::Other); }

    ReleaseValuesRead Finish(const std::optional<std::string>& syntaxError) const
    {
        // The order of these checks is the order of precedence: broken JSON may have left the
        // other findings half done, and key faults mean something only within a top object.
        if (syntaxError) {
            return {"not valid JSON: " + *syntaxError, {}};
        }
        if (!topIsObject_) {
            return {"a release file must hold a JSON object", {}};
        }
        if (std::optional<std::string> fault = keys_.First()) {
            return {std::move(*fault), {}};
        }
        ReleaseValuesRead read;
        for (const std::size_t key : keys_.InOrder()) {
            read.keys.emplace_back(kReleaseKeys.at(key).name);
        }
        return read;
    }

private:
    enum class Kind
    {
        Object,
        Array,
        String,
        Boolean,
        Other
    };

    // What the open value of a top-level key is to the reader.
    enum class Role
    {
        // Also the role while no container is open; what lies inside a skipped value is neither
        // checked nor passed on.
        Skipped,
        Box,
        Options
    };

    void Value(Kind kind, std::string_view text = {}, bool flag = false)
    {
        if (depth_ == 0) {
            topIsObject_ = kind == Kind::Object;
        } else if (depth_ == 1 && topIsObject_ && key_) {
            // Values of unknown keys stop here, as `key_` is empty and the key itself was faulted.
            KeyValue(kind, text);
        } else if (depth_ == 2 && role_ == Role::Box) {
            ElementValue(kind, text);
        } else if (depth_ == 2 && role_ == Role::Options && option_) {
            OptionValue(kind, flag);
        }
    }

    void End()
    {
        --depth_;
        // Goes on only when the value of a known top-level key closes. An array inside a box
        // brings the depth to 2, and the end of the top object brings it to 0.
        if (depth_ != 1 || !key_) {
            return;
        }
        if (role_ == Role::Box) {
            sink_.EndBox(kReleaseKeys.at(*key_));
        } else if (role_ == Role::Options) {
            if (std::optional<std::string> fault = options_.First()) {
                // The whole object answers with its own first fault, which takes the place of the
                // options key among the top-level keys.
                keys_.Fault(*key_, *fault);
            }
        }
        // Otherwise the next key's nested value would be read as part of this box or these
        // options.
        role_ = Role::Skipped;
    }

    void TopKey(std::string_view name)
    {
        key_ = Find(kReleaseKeys, name);
        if (!key_) {
            keys_.Unknown("unknown " + Quoted(name));
            return;
        }
        // Both calls come before the value is seen, so that a repeated key drops its old fault and
        // its old value even if the new value turns out wrong.
        keys_.Seen(*key_);
        sink_.Begin(kReleaseKeys.at(*key_));
    }

    void OptionKey(std::string_view name)
    {
        option_ = Find(kExportOptionFields, name);
        if (!option_) {
            options_.Unknown("unknown " + OptionName(name));
            return;
        }
        options_.Seen(*option_);
    }

    void KeyValue(Kind kind, std::string_view text)
    {
        const ReleaseKey& key = kReleaseKeys.at(*key_);
        switch (key.kind) {
        case ReleaseKey::Kind::Field:
        case ReleaseKey::Kind::LinkText:
            // Text reaches the sink only after passing every check here. FindFirstOf returns the
            // size when it finds no line break.
            if (kind != Kind::String) {
                keys_.Fault(*key_, Quoted(key.name) + " must be a string");
            } else if (text.find('\0') != std::string_view::npos) {
                keys_.Fault(*key_, Quoted(key.name) + " holds a zero character");
            } else if (FindFirstOf<'\r', '\n'>(text, 0) != text.size()) {
                // A single-line edit cannot hold a line break, so a release file cannot either.
                keys_.Fault(*key_, Quoted(key.name) + " must be a single line");
            } else {
                sink_.Text(key, text);
            }
            break;
        case ReleaseKey::Kind::Box:
            if (kind == Kind::Array) {
                role_ = Role::Box;
                element_ = 0;
            } else {
                keys_.Fault(*key_, Quoted(key.name) + " must be an array of strings");
            }
            break;
        case ReleaseKey::Kind::Options:
            if (kind == Kind::Object) {
                role_ = Role::Options;
                // Faults and places of an earlier options object must not count against this one.
                options_ = {};
                option_.reset();
            } else {
                keys_.Fault(*key_, Quoted(key.name) + " must be an object");
            }
            break;
        }
    }

    void ElementValue(Kind kind, std::string_view text)
    {
        // Counts every element, so a message gives its zero-based place: the third is [2].
        const std::size_t index = element_++;
        // After a box's first fault its remaining elements are not worth checking, since only that
        // fault can be reported.
        if (keys_.HasFault(*key_)) {
            return;
        }
        const ReleaseKey& key = kReleaseKeys.at(*key_);
        // The element's name is made for a message only: a box may have a million lines.
        const auto elementName = [&key, index] {
            return Quoted(std::string(key.name) + "[" + std::to_string(index) + "]");
        };
        if (kind != Kind::String) {
            keys_.Fault(*key_, elementName() + " must be a string");
        } else if (text.find('\0') != std::string_view::npos) {
            keys_.Fault(*key_, elementName() + " holds a zero character");
        } else {
            sink_.Element(key, text);
        }
    }

    void OptionValue(Kind kind, bool flag)
    {
        if (kind == Kind::Boolean) {
            // Passed on at once; if another option is wrong, the error tells the caller to discard
            // them all.
            sink_.Option(*option_, flag);
        } else {
            options_.Fault(*option_, OptionName(kExportOptionFields.at(*option_).name) +
                                         " must be true or false");
        }
    }

    static std::string OptionName(std::string_view name)
    {
        return Quoted(std::string(kOptionsKey) + "." + std::string(name));
    }

    // Not owned; it must outlive this object.
    ReleaseValueSink& sink_;
    int depth_ = 0;
    bool topIsObject_ = false;
    std::optional<std::size_t> key_; // the top-level key being read; none when unknown
    Role role_ = Role::Skipped;
    std::size_t element_ = 0;
    std::optional<std::size_t> option_; // the option being read; none when unknown
    KeyFaults<kKeyCount> keys_;
    KeyFaults<kExportOptionFields.size()> options_;
};

} // namespace

ReleaseValuesRead ReadReleaseValues(std::string_view json, ReleaseValueSink& sink)
{
    // The plain scan is tried first. When it returns false it may already have sent events, so the
    // sink is reset and a new structure takes the full scan from the start; keeping either would
    // mix in values and key places from the abandoned pass.
    if (ReleaseStructure quick(sink); ScanPlainJson(json, quick)) {
        return quick.Finish(std::nullopt);
    }
    sink.Reset();
    ReleaseStructure structure(sink);
    const std::optional<std::string> syntaxError = ScanJson(json, structure);
    return structure.Finish(syntaxError);
}
