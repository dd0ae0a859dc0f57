#include "ui/BiographyListingOrder.h"

#include "ui/Windows1251QString.h"

#include <algorithm>
#include <functional>
#include <numeric>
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

struct KeyedPosition
{
    BiographyListingOrder::CodePointKeys::Head head;
    std::size_t position;
};

// Sorts by head, the last digit of `DigitBytes` bytes first: each pass keeps the order of the
// last among equal digits, and a digit every head shares is passed over.
template <std::size_t DigitBytes> void SortByHeads(std::vector<KeyedPosition>& keyed)
{
    std::vector<std::size_t> starts(std::size_t{1} << (8 * DigitBytes));
    std::vector<KeyedPosition> sorted(keyed.size());
    for (std::size_t end = std::tuple_size_v<BiographyListingOrder::CodePointKeys::Head>; end > 0;
         end -= DigitBytes) {
        const auto digitOf = [end](const KeyedPosition& entry) {
            std::size_t digit = 0;
            for (std::size_t i = end - DigitBytes; i < end; ++i) {
                digit = digit << 8U | entry.head[i];
            }
            return digit;
        };
        std::fill(starts.begin(), starts.end(), 0);
        for (const KeyedPosition& entry : keyed) {
            ++starts[digitOf(entry)];
        }
        if (starts[digitOf(keyed.front())] == keyed.size()) {
            continue;
        }
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), std::size_t{0});
        for (const KeyedPosition& entry : keyed) {
            sorted[starts[digitOf(entry)]++] = entry;
        }
        keyed.swap(sorted);
    }
}

// Lists at least this long sort by digits of two bytes, shorter ones by bytes: a wide digit
// takes half the passes, but each pass clears a count for every value it can have.
constexpr std::size_t kWideDigitsFrom = 1U << 14U;

void SortByHeads(std::vector<KeyedPosition>& keyed)
{
    if (keyed.size() >= kWideDigitsFrom) {
        SortByHeads<2>(keyed);
    } else if (keyed.size() > 1) {
        SortByHeads<1>(keyed);
    }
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

int BiographyListingOrder::CodePointKeys::Compare(std::string_view left,
                                                  std::string_view right) const
{
    // Equal bytes have equal ranks; names whose folded ranks are equal are as long as each other,
    // and their own ranks decide.
    const std::size_t common = std::min(left.size(), right.size());
    const std::size_t from = static_cast<std::size_t>(
        std::mismatch(left.begin(), left.begin() + common, right.begin()).first - left.begin());
    for (const std::array<unsigned char, 256>* ranks : {&folded_, &own_}) {
        for (std::size_t i = from; i < common; ++i) {
            const int order = (*ranks)[static_cast<unsigned char>(left[i])] -
                              (*ranks)[static_cast<unsigned char>(right[i])];
            if (order != 0) {
                return order;
            }
        }
        if (left.size() != right.size()) {
            return left.size() < right.size() ? -1 : 1;
        }
    }
    return 0;
}

BiographyListingOrder::CodePointKeys::Head
BiographyListingOrder::CodePointKeys::HeadOf(std::string_view name) const
{
    Head head{};
    const std::size_t folded = std::min(name.size(), head.size());
    for (std::size_t i = 0; i < folded; ++i) {
        head[i] = folded_[static_cast<unsigned char>(name[i])];
    }
    // A zero ends the folded part.
    for (std::size_t i = 0, at = name.size() + 1; i < name.size() && at < head.size(); ++i, ++at) {
        head[at] = own_[static_cast<unsigned char>(name[i])];
    }
    return head;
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
        return codePoints_->Compare(left, right) < 0;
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

// Most names differ in their keys' first sixteen bytes, which sort as numbers; only names that
// share them are compared whole.
std::vector<std::size_t>
BiographyListingOrder::SortedByCodePoints(std::span<const std::string_view> names) const
{
    std::vector<KeyedPosition> keyed;
    keyed.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        keyed.push_back({codePoints_->HeadOf(names[i]), i});
    }
    SortByHeads(keyed);
    const auto sameHead = [](const KeyedPosition& left, const KeyedPosition& right) {
        return left.head == right.head;
    };
    for (auto run = keyed.begin(); run != keyed.end();) {
        const auto runEnd = std::adjacent_find(run, keyed.end(), std::not_fn(sameHead));
        const auto end = runEnd == keyed.end() ? runEnd : runEnd + 1;
        std::sort(run, end, [&](const KeyedPosition& left, const KeyedPosition& right) {
            const int order = codePoints_->Compare(names[left.position], names[right.position]);
            return order != 0 ? order < 0 : left.position < right.position;
        });
        run = end;
    }
    std::vector<std::size_t> order;
    order.reserve(keyed.size());
    for (const KeyedPosition& entry : keyed) {
        order.push_back(entry.position);
    }
    return order;
}
