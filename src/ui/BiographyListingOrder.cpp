#include "ui/BiographyListingOrder.h"

#include "io/OwnThread.h"
#include "ui/Windows1251QString.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <QCollatorSortKey>
#include <QLocale>
#include <QString>
#include <QtEndian>
#include <stdexcept>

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

using Slice = BiographyListingOrder::CodePointKeys::Slice;

constexpr std::size_t kByteValues = 256;
// Counts of the names with each byte, or of those below each.
using ByteCounts = std::array<std::uint32_t, kByteValues>;

// A slice as four numbers in its order, the first the most significant: with a 32-bit position
// beside it, an entry of a sort takes 20 bytes.
struct SliceWords
{
    static SliceWords Of(const Slice& slice)
    {
        return {{qFromBigEndian<std::uint32_t>(slice.data()),
                 qFromBigEndian<std::uint32_t>(slice.data() + 4),
                 qFromBigEndian<std::uint32_t>(slice.data() + 8),
                 qFromBigEndian<std::uint32_t>(slice.data() + 12)}};
    }

    // Word by word: the library's comparison of the arrays would call memcmp for each, and the
    // runs of a sorted list are found by comparing every slice with its neighbour.
    friend bool operator==(const SliceWords& left, const SliceWords& right)
    {
        return ((left.words[0] ^ right.words[0]) | (left.words[1] ^ right.words[1]) |
                (left.words[2] ^ right.words[2]) | (left.words[3] ^ right.words[3])) == 0;
    }
    friend bool operator<(const SliceWords& left, const SliceWords& right)
    {
        for (std::size_t i = 0; i + 1 < left.words.size(); ++i) {
            if (left.words[i] != right.words[i]) {
                return left.words[i] < right.words[i];
            }
        }
        return left.words.back() < right.words.back();
    }

    std::array<std::uint32_t, 4> words;
};

struct KeyedPosition
{
    SliceWords slice;
    std::uint32_t position;
};

// Sorts by slice, the last byte first: each pass keeps the order of the last among equal bytes,
// and a byte every slice shares is passed over. One read counts the values of every byte. The
// passes move the entries back and forth between `keyed` and `scratch`, of the same size; gives
// the one that holds them sorted.
std::span<KeyedPosition> SortBySlices(std::span<KeyedPosition> keyed,
                                      std::span<KeyedPosition> scratch)
{
    constexpr std::size_t kBytes = std::tuple_size_v<Slice>;
    constexpr std::size_t kWordBytes = sizeof(std::uint32_t);
    const auto byteOf = [](const KeyedPosition& entry, std::size_t byte) {
        return entry.slice.words[byte / kWordBytes] >> (8 * (kWordBytes - 1 - byte % kWordBytes)) &
               (kByteValues - 1);
    };
    if (keyed.size() < 2) {
        return keyed;
    }
    // Counts below 2^32, as the positions are.
    std::array<ByteCounts, kBytes> starts{};
    for (const KeyedPosition& entry : keyed) {
        for (std::size_t byte = 0; byte < kBytes; ++byte) {
            ++starts[byte][byteOf(entry, byte)];
        }
    }
    for (std::size_t byte = kBytes; byte-- > 0;) {
        ByteCounts& next = starts[byte];
        if (next[byteOf(keyed.front(), byte)] == keyed.size()) {
            continue;
        }
        std::exclusive_scan(next.begin(), next.end(), next.begin(), std::uint32_t{0});
        for (const KeyedPosition& entry : keyed) {
            scratch[next[byteOf(entry, byte)]++] = entry;
        }
        std::swap(keyed, scratch);
    }
    return keyed;
}

// Sorts each run of entries with equal slices by the slices that follow, `from` on, until the
// keys differ or end; equal keys stay in the order of their positions.
void SortRuns(std::span<KeyedPosition> keyed, std::size_t from,
              const BiographyListingOrder::Names& names,
              const BiographyListingOrder::CodePointKeys& keys)
{
    for (auto run = keyed.begin(); run != keyed.end();) {
        const auto end = std::find_if(run + 1, keyed.end(), [&](const KeyedPosition& entry) {
            return entry.slice != run->slice;
        });
        // Keys that share a slice holding their end are as long as each other, and equal.
        if (end - run > 1 &&
            BiographyListingOrder::CodePointKeys::KeySize(names[run->position]) > from) {
            for (auto entry = run; entry != end; ++entry) {
                entry->slice = SliceWords::Of(keys.SliceOf(names[entry->position], from));
            }
            std::sort(run, end, [](const KeyedPosition& left, const KeyedPosition& right) {
                return left.slice != right.slice ? left.slice < right.slice
                                                 : left.position < right.position;
            });
            SortRuns(std::span(run, end), from + std::tuple_size_v<Slice>, names, keys);
        }
        run = end;
    }
}

// Lists at least this long sort in parts at once: past this the work of a part outweighs starting
// a thread for it many times over.
constexpr std::size_t kPartsFrom = 1U << 14U;
constexpr std::size_t kMostParts = 8;

struct FreeEntries
{
    void operator()(KeyedPosition* entries) const { std::free(entries); }
};

// Left uninitialised: the names' keys are written over them.
std::unique_ptr<KeyedPosition, FreeEntries> UninitialisedEntries(std::size_t count)
{
    std::unique_ptr<KeyedPosition, FreeEntries> entries(static_cast<KeyedPosition*>(
        std::malloc(std::max<std::size_t>(count, 1) * sizeof(KeyedPosition))));
    if (!entries) {
        throw std::bad_alloc();
    }
    return entries;
}

KeyedPosition KeyedName(const BiographyListingOrder::Names& names,
                        const BiographyListingOrder::CodePointKeys& keys, std::size_t position)
{
    return {SliceWords::Of(keys.SliceOf(names[position], 0)), static_cast<std::uint32_t>(position)};
}

// Sorts the keyed names and writes their positions to `listed` in listing order; `scratch` is as
// long as `keyed`.
void List(std::span<KeyedPosition> keyed, std::span<KeyedPosition> scratch,
          const BiographyListingOrder::Names& names,
          const BiographyListingOrder::CodePointKeys& keys, std::uint32_t* listed)
{
    const std::span<KeyedPosition> sorted = SortBySlices(keyed, scratch);
    SortRuns(sorted, std::tuple_size_v<Slice>, names, keys);
    std::transform(sorted.begin(), sorted.end(), listed,
                   [](const KeyedPosition& entry) { return entry.position; });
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

BiographyListingOrder::CodePointKeys::Slice
BiographyListingOrder::CodePointKeys::SliceOf(std::string_view name, std::size_t from) const
{
    Slice slice{};
    const std::size_t folded = from < name.size() ? std::min(name.size() - from, slice.size()) : 0;
    for (std::size_t i = 0; i < folded; ++i) {
        slice[i] = folded_[static_cast<unsigned char>(name[from + i])];
    }
    // A zero ends the folded part; the own part starts after it.
    const std::size_t at = from <= name.size() ? folded + 1 : 0;
    const std::size_t ownFrom = from <= name.size() ? 0 : from - name.size() - 1;
    if (at < slice.size() && ownFrom < name.size()) {
        const std::size_t own = std::min(name.size() - ownFrom, slice.size() - at);
        for (std::size_t i = 0; i < own; ++i) {
            slice[at + i] = own_[static_cast<unsigned char>(name[ownFrom + i])];
        }
    }
    return slice;
}

unsigned char BiographyListingOrder::CodePointKeys::FirstByteOf(std::string_view name) const
{
    // An empty name's key is the zero that ends its folded part.
    return name.empty() ? 0 : folded_[static_cast<unsigned char>(name.front())];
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

std::vector<std::uint32_t> BiographyListingOrder::Sorted(const Names& names) const
{
    if (names.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("more names than a listing order can hold");
    }
    return codePoints_ != nullptr ? SortedByCodePoints(names) : SortedByCollator(names);
}

// One sort key per name, compared as bytes: a list of thousands sorts in a fraction of the
// time the collator takes to compare the names pair by pair.
std::vector<std::uint32_t> BiographyListingOrder::SortedByCollator(const Names& names) const
{
    struct KeyedName
    {
        QCollatorSortKey key;
        QString name;
        std::uint32_t position;
    };
    const std::size_t count = names.size();
    std::vector<KeyedName> keyed;
    keyed.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        QString name = Windows1251ToQString(names[i]);
        // A braced list runs left to right: the key is made before the name moves.
        keyed.push_back({KeyOf(name), std::move(name), static_cast<std::uint32_t>(i)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const KeyedName& left, const KeyedName& right) {
        return ListsBefore(left.key.compare(right.key), left.name, right.name);
    });
    std::vector<std::uint32_t> order;
    order.reserve(keyed.size());
    for (const KeyedName& entry : keyed) {
        order.push_back(entry.position);
    }
    return order;
}

// Most names differ in their keys' first sixteen bytes, which a radix sort orders; only names
// that share them are sorted further.
std::vector<std::uint32_t> BiographyListingOrder::SortedByCodePoints(const Names& names) const
{
    const std::size_t count = names.size();
    std::vector<std::uint32_t> order(count);
    if (count >= kPartsFrom) {
        SortInParts(names, order);
        return order;
    }
    const auto entries = UninitialisedEntries(2 * count);
    const std::span<KeyedPosition> keyed(entries.get(), count);
    for (std::size_t i = 0; i < count; ++i) {
        keyed[i] = KeyedName(names, *codePoints_, i);
    }
    List(keyed, std::span(entries.get() + count, count), names, *codePoints_, order.data());
    return order;
}

// The names sorted by their keys' first bytes, then each first byte's names by the rest: cut by
// first byte into parts of about equal size, sorted at once.
void BiographyListingOrder::SortInParts(const Names& names, std::span<std::uint32_t> order) const
{
    const std::size_t count = order.size();
    std::vector<unsigned char> firsts(count);
    ByteCounts named{};
    for (std::size_t i = 0; i < count; ++i) {
        firsts[i] = codePoints_->FirstByteOf(names[i]);
        ++named[firsts[i]];
    }
    // The names whose keys start below each byte, and all of them last.
    std::array<std::uint32_t, kByteValues + 1> below{};
    std::partial_sum(named.begin(), named.end(), below.begin() + 1);
    // Part p holds the first bytes from cuts[p] to cuts[p + 1].
    std::vector<std::size_t> cuts{0};
    for (std::size_t byte = 1; byte < kByteValues && cuts.size() < kMostParts; ++byte) {
        if (below[byte] >= cuts.size() * count / kMostParts && below[byte] > below[cuts.back()]) {
            cuts.push_back(byte);
        }
    }
    cuts.push_back(kByteValues);
    // Each part's names keyed where the order holds them, beside room to sort them in.
    const auto entries = UninitialisedEntries(2 * count);
    RunInParts(cuts.size() - 1, [&](std::size_t part) {
        const std::size_t low = cuts[part];
        const std::size_t high = cuts[part + 1];
        // Keyed byte by byte, each byte's names in the order of their positions.
        std::array<std::uint32_t, kByteValues + 1> next = below;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t byte = firsts[i];
            if (byte >= low && byte < high) {
                entries.get()[next[byte]++] = KeyedName(names, *codePoints_, i);
            }
        }
        for (std::size_t byte = low; byte < high; ++byte) {
            const std::size_t at = below[byte];
            List(std::span(entries.get() + at, named[byte]),
                 std::span(entries.get() + count + at, named[byte]), names, *codePoints_,
                 order.data() + at);
        }
    });
}
