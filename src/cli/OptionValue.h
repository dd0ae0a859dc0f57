#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Takes the value of option `name` when `argument` is it, as "--name VALUE" or "--name=VALUE";
// false when `argument` is another option. `next` is the index of the argument after it and moves
// past a separate value. A second use of the option and a missing or empty value set `error`.
bool TakeOptionValue(std::string_view argument, std::string_view name,
                     std::span<const std::string_view> arguments, std::size_t& next,
                     std::optional<std::string_view>& value, std::string& error);
