#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Splits one fuzz input into the pieces a target needs: short length-prefixed strings first, the
// rest last. Every byte sequence splits somehow, so no input is wasted.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size)
    {}

    bool Empty() const { return bytes_.empty(); }

    std::uint8_t TakeByte()
    {
        if (bytes_.empty()) {
            return 0;
        }
        const auto byte = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return byte;
    }

    // A string of at most `maxLength` bytes, its length taken from the next byte.
    std::string_view TakeString(std::size_t maxLength)
    {
        const std::size_t wanted = std::min<std::size_t>(TakeByte() % (maxLength + 1), maxLength);
        const std::string_view taken = bytes_.substr(0, std::min(wanted, bytes_.size()));
        bytes_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view TakeRest()
    {
        const std::string_view rest = bytes_;
        bytes_ = {};
        return rest;
    }

private:
    std::string_view bytes_;
};
