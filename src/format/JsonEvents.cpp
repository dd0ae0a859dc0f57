/*
 * Turns nlohmann's SAX callbacks into JsonEvents calls, so that a JSON text is read as a stream
 * and no tree is built. ScanJson runs the parser over an adapter whose callbacks return true to
 * keep it going; a fault stops it, and the message kept then is what ScanJson returns.
 */
#include "format/JsonEvents.h"

#include "format/PrintableText.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

class SaxEvents final : public nlohmann::json_sax<Json>
{
public:
    explicit SaxEvents(JsonEvents& events) : events_(events) {}

    bool null() override { return Other(); }
    bool boolean(bool value) override
    {
        events_.Boolean(value);
        return true;
    }
    bool number_integer(number_integer_t /*value*/) override { return Other(); }
    bool number_unsigned(number_unsigned_t /*value*/) override { return Other(); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override
    {
        return Other();
    }
    bool string(string_t& value) override
    {
        events_.String(value);
        return true;
    }
    // JSON text holds no binary values.
    bool binary(binary_t& /*value*/) override { return Other(); }
    // The size is not known while JSON text is being read, so it is not passed on.
    bool start_object(std::size_t /*size*/) override
    {
        events_.StartObject();
        return true;
    }
    bool key(string_t& name) override
    {
        events_.Key(name);
        return true;
    }
    bool end_object() override
    {
        events_.EndObject();
        return true;
    }
    bool start_array(std::size_t /*size*/) override
    {
        events_.StartArray();
        return true;
    }
    bool end_array() override
    {
        events_.EndArray();
        return true;
    }
    // False ends the parse, so the first fault is the one kept.
    bool parse_error(std::size_t /*position*/, const std::string& /*last*/,
                     const nlohmann::detail::exception& error) override
    {
        error_ = Message(error.what());
        return false;
    }

    std::optional<std::string> Error() const { return error_; }

private:
    bool Other()
    {
        events_.OtherScalar();
        return true;
    }

    // nlohmann's messages start with an identifier such as "[json.exception.parse_error.101] ",
    // and show the bytes last read as they stand, but for controls below DEL.
    static std::string Message(std::string_view what)
    {
        // "[json.exception.parse_error.101] parse error" becomes "parse error". Without the "] "
        // the whole message is kept.
        const std::size_t end = what.find("] ");
        return PrintableText(end == std::string_view::npos ? what : what.substr(end + 2));
    }

    JsonEvents& events_;
    std::optional<std::string> error_;
};

} // namespace

std::optional<std::string> ScanJson(std::string_view json, JsonEvents& events)
{
    SaxEvents sax(events);
    // The result needs no check: only parse_error returns false, and it has set the message by
    // then.
    Json::sax_parse(json, &sax);
    return sax.Error();
}
