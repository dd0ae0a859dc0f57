#include "ui/BiographyListingOrder.h"

#include "ui/Windows1251QString.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <QCollatorSortKey>
#include <QLocale>
#include <QString>

namespace {

// Names that differ only in case keep one order between them, whatever the locale.
bool ListsBefore(int collatedOrder, const QString& left, const QString& right)
{
    return collatedOrder != 0 ? collatedOrder < 0 : left < right;
}

// The ranks of `codes` among themselves, from `first` up; nullopt when they do not fit a byte.
std::optional<std::array<unsigned char, 256>> Ranks(const std::array<char16_t, 256>& codes,
                                                    unsigned first)
{
    std::vector<char16_t> distinct(codes.begin(), codes.end());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (first + distinct.size() > 256) {
        return std::nullopt;
    }
    std::array<unsigned char, 256> ranks{};
    for (std::size_t byte = 0; byte < codes.size(); ++byte) {
        const auto at = std::lower_bound(distinct.begin(), distinct.end(), codes[byte]);
        ranks[byte] = static_cast<unsigned char>(first + (at - distinct.begin()));
    }
    return ranks;
}

// The first sixteen bytes of a key as two numbers, in the keys' order; shorter keys end in zeros.
using KeyHead = std::array<std::uint64_t, 2>;

KeyHead HeadOf(std::string_view key)
{
    std::array<unsigned char, 16> head{};
    std::memcpy(head.data(), key.data(), std::min(key.size(), head.size()));
    KeyHead words{};
    for (std::size_t i = 0; i < head.size(); ++i) {
        words[i / 8] = words[i / 8] << 8U | head[i];
    }
    return words;
}

} // namespace

const BiographyListingOrder::CodePointKeys* BiographyListingOrder::CodePointKeys::Windows1251()
{
    static const std::optional<CodePointKeys> table = []() -> std::optional<CodePointKeys> {
        std::array<char16_t, 256> own{};
        std::array<char16_t, 256> folded{};
        for (std::size_t byte = 0; byte < own.size(); ++byte) {
            const QString text = Windows1251ToQString(std::string(1, static_cast<char>(byte)));
            const QString foldedText = text.toCaseFolded();
            // Code-point order is UTF-16 order only outside the surrogates.
            if (text.size() != 1 || foldedText.size() != 1 || text.front().isSurrogate() ||
                foldedText.front().isSurrogate()) {
                return std::nullopt;
            }
            own[byte] = text.front().unicode();
            folded[byte] = foldedText.front().unicode();
        }
        const auto foldedRanks = Ranks(folded, 1);
        const auto ownRanks = Ranks(own, 0);
        if (!foldedRanks || !ownRanks) {
            return std::nullopt;
        }
        CodePointKeys keys;
        keys.folded_ = *foldedRanks;
        keys.own_ = *ownRanks;
        return keys;
    }();
    return table ? &*table : nullptr;
}

std::size_t BiographyListingOrder::CodePointKeys::KeySize(std::string_view name)
{
    return 2 * name.size() + 1;
}

char* BiographyListingOrder::CodePointKeys::WriteKey(std::string_view name, char* out) const
{
    for (const char byte : name) {
        *out++ = static_cast<char>(folded_[static_cast<unsigned char>(byte)]);
    }
    *out++ = '\0';
    for (const char byte : name) {
        *out++ = static_cast<char>(own_[static_cast<unsigned char>(byte)]);
    }
    return out;
}

std::string BiographyListingOrder::CodePointKeys::KeyOf(std::string_view name) const
{
    std::string key(KeySize(name), '\0');
    WriteKey(name, key.data());
    return key;
}

BiographyListingOrder::BiographyListingOrder()
    : codePoints_(QLocale().language() == QLocale::C ? CodePointKeys::Windows1251() : nullptr)
{
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

// The key of the name folded to one case: in the C and POSIX locales a key ignores the
// collator's case setting, so the folding is what sorts without regard to case in every locale,
// and the bulk load and a single insert compare the same keys.
QCollatorSortKey BiographyListingOrder::KeyOf(const QString& name) const
{
    return collator_.sortKey(name.toCaseFolded());
}

bool BiographyListingOrder::Before(std::string_view left, std::string_view right) const
{
    if (codePoints_ != nullptr) {
        return codePoints_->KeyOf(left) < codePoints_->KeyOf(right);
    }
    const QString leftText = Windows1251ToQString(left);
    const QString rightText = Windows1251ToQString(right);
    return ListsBefore(KeyOf(leftText).compare(KeyOf(rightText)), leftText, rightText);
}

std::vector<std::size_t>
BiographyListingOrder::Sorted(std::span<const std::string_view> names) const
{
    return codePoints_ != nullptr ? SortedByCodePoints(names) : SortedByCollator(names);
}

// One sort key per name, compared as bytes: a list of thousands sorts in a fraction of the
// time the collator takes to compare the names pair by pair.
std::vector<std::size_t>
BiographyListingOrder::SortedByCollator(std::span<const std::string_view> names) const
{
    struct KeyedName
    {
        QCollatorSortKey key;
        QString name;
        std::size_t position;
    };
    std::vector<KeyedName> keyed;
    keyed.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        QString name = Windows1251ToQString(names[i]);
        // A braced list runs left to right: the key is made before the name moves.
        keyed.push_back({KeyOf(name), std::move(name), i});
    }
    std::sort(keyed.begin(), keyed.end(), [](const KeyedName& left, const KeyedName& right) {
        return ListsBefore(left.key.compare(right.key), left.name, right.name);
    });
    std::vector<std::size_t> order;
    order.reserve(keyed.size());
    for (const KeyedName& entry : keyed) {
        order.push_back(entry.position);
    }
    return order;
}

// All keys in one block, and their first bytes beside each position: most comparisons end there.
std::vector<std::size_t>
BiographyListingOrder::SortedByCodePoints(std::span<const std::string_view> names) const
{
    std::vector<std::size_t> ends;
    ends.reserve(names.size());
    std::size_t size = 0;
    for (const std::string_view name : names) {
        size += CodePointKeys::KeySize(name);
        ends.push_back(size);
    }
    std::string keys(size, '\0');
    char* out = keys.data();
    for (const std::string_view name : names) {
        out = codePoints_->WriteKey(name, out);
    }
    const auto keyOf = [&](std::size_t position) {
        const std::size_t begin = position == 0 ? 0 : ends[position - 1];
        return std::string_view(keys).substr(begin, ends[position] - begin);
    };
    struct KeyedPosition
    {
        KeyHead head;
        std::size_t position;
    };
    std::vector<KeyedPosition> keyed;
    keyed.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        keyed.push_back({HeadOf(keyOf(i)), i});
    }
    std::sort(keyed.begin(), keyed.end(),
              [&](const KeyedPosition& left, const KeyedPosition& right) {
                  if (left.head != right.head) {
                      return left.head < right.head;
                  }
                  return keyOf(left.position) < keyOf(right.position);
              });
    std::vector<std::size_t> order;
    order.reserve(keyed.size());
    for (const KeyedPosition& entry : keyed) {
        order.push_back(entry.position);
    }
    return order;
}
