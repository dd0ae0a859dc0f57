#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <QCollator>
#include <QCollatorSortKey>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The order in which a sorting biography list box lists its names (Windows-1251 bytes):
// alphabetically in the user's language (the default locale when the order is made) and without
// regard to case, names that differ only in case side by side in one order whatever the locale.
class BiographyListingOrder
{
public:
    BiographyListingOrder();

    // Names to sort, by position: read where they are kept, without a list of views of them.
    class Names
    {
    public:
        virtual ~Names() = default;
        virtual std::size_t size() const = 0;
        // `position` below size().
        virtual std::string_view operator[](std::size_t position) const = 0;
    };

    // True when `left` lists before `right`.
    bool Before(std::string_view left, std::string_view right) const;
    // The positions of `names` in listing order, each name's key made once; fewer than 2^32
    // names.
    std::vector<std::uint32_t> Sorted(const Names& names) const;

    // The C and POSIX locales collate by code points: there a name's key comes from a table of
    // its bytes, with no text made.
    class CodePointKeys;

private:
    QCollatorSortKey KeyOf(const QString& name) const;
    std::vector<std::uint32_t> SortedByCollator(const Names& names) const;
    std::vector<std::uint32_t> SortedByCodePoints(const Names& names) const;
    void SortInParts(const Names& names, std::span<std::uint32_t> order) const;

    QCollator collator_;
    // Null outside the C locale, and when a byte does not fold to one character.
    const CodePointKeys* codePoints_;
};

class BiographyListingOrder::CodePointKeys
{
public:
    // The table of Windows-1251, or null when it cannot be made.
    static const CodePointKeys* Windows1251();

    // A name's key is its bytes' folded ranks, a zero, then their own ranks; keys compare as byte
    // strings (shorter first) in the order the C locale's collator gives the names folded to one
    // case, then the names themselves.
    // Below, equal or above zero as the key of `left` compares with that of `right`.
    int Compare(std::string_view left, std::string_view right) const;
    // Sixteen bytes of the key from `from` on, zeros past its end: keys compare as their slices
    // at 0, 16, 32, ... do, and keys with all slices equal are equal.
    using Slice = std::array<unsigned char, 16>;
    Slice SliceOf(std::string_view name, std::size_t from) const;
    // The first byte of the key: names whose first bytes differ list in their order.
    unsigned char FirstByteOf(std::string_view name) const;
    static std::size_t KeySize(std::string_view name) { return 2 * name.size() + 1; }

private:
    // For each byte, the rank of its folded code point among all bytes' (1 up, so that 0 ends
    // the folded part) and the rank of its own (0 up).
    std::array<unsigned char, 256> folded_{};
    std::array<unsigned char, 256> own_{};
};
