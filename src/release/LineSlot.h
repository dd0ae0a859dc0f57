#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

// A zero-terminated single-byte text of at most 199 characters in a 200-byte buffer.
class LineSlot
{
public:
    static constexpr std::size_t kSize = 200;
    static constexpr std::size_t kMaxLength = kSize - 1;

    LineSlot() = default;
    explicit LineSlot(std::string_view text) { Assign(text); }

    // Keeps the first 199 bytes; like any zero-terminated text, it ends at an embedded zero byte.
    void Assign(std::string_view text)
    {
        const std::size_t length = std::min(text.size(), kMaxLength);
        // An empty view may carry a null pointer, which memcpy must never be given.
        std::copy_n(text.data(), length, bytes_.data());
        bytes_[length] = '\0';
    }

    void Clear() { bytes_[0] = '\0'; }

    std::string_view Text() const { return {bytes_.data(), Length()}; }
    std::size_t Length() const { return ::strnlen(bytes_.data(), kMaxLength); }
    bool IsEmpty() const { return bytes_[0] == '\0'; }

    friend bool operator==(const LineSlot& a, const LineSlot& b) { return a.Text() == b.Text(); }

private:
    std::array<char, kSize> bytes_{};
};
