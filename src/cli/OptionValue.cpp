/*
 * Matches one argument against one option name; `next` moves only when the value is a separate
 * argument.
 */
#include "cli/OptionValue.h"

bool TakeOptionValue(std::string_view argument, std::string_view name,
                     std::span<const std::string_view> arguments, std::size_t& next,
                     std::optional<std::string_view>& value, std::string& error)
{
    if (!argument.starts_with(name)) {
        return false;
    }
    const std::string_view rest = argument.substr(name.size());
    // For "--site", "--sites" leaves "s" and is another option, while "--site=x" leaves "=x".
    if (!rest.empty() && rest.front() != '=') {
        return false;
    }
    if (value) {
        error = "option " + std::string(name) + " given more than once";
    } else if (!rest.empty()) {
        value = rest.substr(1);
    } else if (next < arguments.size()) {
        // Taken whatever it looks like, even with a leading "-".
        value = arguments[next++];
    }
    if (error.empty() && (!value || value->empty())) {
        error = "option " + std::string(name) + " needs a value";
    }
    return true;
}
