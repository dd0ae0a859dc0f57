/*
 * Turns artist names in a text into url tags. Link finds all matches in the original text, groups
 * them by name, and lets the records claim spans in list order, each taking its first match that
 * is still free. Only then is the result built, in one pass over the claimed spans, so offsets
 * stay those of the original text and no inserted tag is searched for names. InsertArtistLink does
 * no search and puts one link at a given position.
 */
#include "settings/ArtistLinks.h"

#include "settings/ArtistLinker.h"

#include <algorithm>

namespace {

constexpr std::string_view kLinkOpen = "[url=";
constexpr std::string_view kLinkMiddle = "]";
constexpr std::string_view kLinkClose = "[/url]";

// A span of the original text that became a record's link.
struct LinkedSpan
{
    // Byte offsets into the original text; `end` is one past the last byte.
    std::size_t begin;
    std::size_t end;
    std::uint32_t record;
};

void AppendLink(std::string& out, std::string_view url, std::string_view name)
{
    out.append(kLinkOpen).append(url).append(kLinkMiddle).append(name).append(kLinkClose);
}

// Inserts [begin, end) into `links` (sorted, disjoint) unless it overlaps one of them.
bool TryLink(std::vector<LinkedSpan>& links, LinkedSpan span)
{
    // Finds the first link that ends after the span begins; the links before it cannot overlap, so
    // one comparison is enough. With [0, 5) and [10, 14) taken, [5, 10) fits between them, while
    // [12, 16) is refused because 10 < 16.
    const auto after = std::upper_bound(
        links.begin(), links.end(), span.begin,
        [](std::size_t begin, const LinkedSpan& link) { return begin < link.end; });
    if (after != links.end() && after->begin < span.end) {
        return false;
    }
    // Inserting in front of `after` keeps the vector sorted, which both the next search and the
    // final pass in Link need.
    links.insert(after, span);
    return true;
}

} // namespace

ArtistLinker::ArtistLinker(const CBiographyList& list, std::span<const std::string_view> texts)
    : list_(&list), index_(list, texts)
{}

std::string ArtistLinker::Link(std::string_view text) const
{
    const CBiographyList& list = *list_;
    std::vector<NameMatcher::Match> matches;
    index_.Matcher().FindAll(text, matches);
    if (matches.empty()) {
        return std::string(text);
    }
    // A name has one length, so ordering by end has already put each name's matches by start.
    std::stable_sort(
        matches.begin(), matches.end(),
        [](const NameMatcher::Match& a, const NameMatcher::Match& b) { return a.name < b.name; });

    // Each record found, with the run of its name's matches, taken in list order.
    struct Found
    {
        std::uint32_t record;
        // The run is [first, last) in the sorted `matches`.
        std::size_t first;
        std::size_t last;
    };
    std::vector<Found> found;
    for (std::size_t first = 0; first < matches.size();) {
        std::size_t last = first + 1;
        while (last < matches.size() && matches[last].name == matches[first].name) {
            ++last;
        }
        // Records with the same name share one run, so the second of them gets the next free
        // occurrence: with "Ann" listed twice, "Ann and Ann" is linked at 0 and at 8.
        for (const std::uint32_t same : index_.Matcher().SameNames(matches[first].name)) {
            found.push_back({index_.Record(same), first, last});
        }
        first = last;
    }
    // The runs come in name order, which can give records 0, 3, 1 when 0 and 3 share a name. An
    // earlier record must claim its span first, since it wins any overlap.
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.record < b.record; });

    std::vector<LinkedSpan> links;
    for (const Found& f : found) {
        const std::size_t length = list[f.record].name.size();
        for (std::size_t m = f.first; m < f.last; ++m) {
            if (TryLink(links, {matches[m].start, matches[m].start + length, f.record})) {
                // One link for each record; if all its matches overlap earlier links, it gets
                // none.
                break;
            }
        }
    }

    // The names are already counted in the text, so a link adds only its tags and URL.
    std::size_t size = text.size();
    for (const LinkedSpan& link : links) {
        size += kLinkOpen.size() + list[link.record].url.size() + kLinkMiddle.size() +
                kLinkClose.size();
    }
    std::string result;
    result.reserve(size);
    std::size_t at = 0;
    for (const LinkedSpan& link : links) {
        result.append(text.substr(at, link.begin - at));
        AppendLink(result, list[link.record].url, text.substr(link.begin, link.end - link.begin));
        at = link.end;
    }
    result.append(text.substr(at));
    return result;
}

std::string LinkArtistNames(const CBiographyList& list, std::string_view text)
{
    if (list.count() == 0 || text.empty()) {
        return std::string(text);
    }
    return ArtistLinker(list, {&text, 1}).Link(text);
}

std::string InsertArtistLink(std::string_view text, BiographyRefView record, std::size_t position)
{
    // Both ends are clamped to the text: for 10 bytes and a name of 5, position 8 replaces [8,
    // 10), and position 20 gives the empty span [10, 10).
    const std::size_t left = std::min(position, text.size());
    const std::size_t right = std::min(left + record.name.size(), text.size());
    std::string result(text.substr(0, left));
    AppendLink(result, record.url, record.name);
    result.append(text.substr(right));
    return result;
}
