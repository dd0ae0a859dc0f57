#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "settings/ArtistLinks.h"
#include "settings/BiographyList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each reference's URL is this byte and its index, and the byte is kept out of every name and the
// text, so a link that LinkArtistNames inserted is told apart from markup the text already held.
constexpr char kMark = '\x01';
constexpr std::string_view kOpen = "[url=";
constexpr std::string_view kClose = "[/url]";

// Names and text come from line slots and key lines, which hold neither NUL nor the mark.
std::string Clean(std::string_view bytes)
{
    std::string text(bytes);
    std::replace(text.begin(), text.end(), '\0', ' ');
    std::replace(text.begin(), text.end(), kMark, '_');
    return text;
}

struct Span
{
    std::size_t begin; // in the text as given
    std::size_t end;
};

// The result with the inserted links taken out again, and where each reference's links stood in
// the text that is left.
struct Unlinked
{
    std::string text;
    std::vector<std::vector<Span>> linksOf; // per reference
};

Unlinked Unlink(std::string_view linked, const std::vector<BiographyRef>& refs)
{
    Unlinked out;
    out.linksOf.resize(refs.size());
    std::size_t at = 0;
    while (at < linked.size()) {
        const std::string mark = std::string(kOpen) + kMark;
        if (linked.compare(at, mark.size(), mark) != 0) {
            out.text += linked[at++];
            continue;
        }
        const std::size_t urlEnd = linked.find(']', at + kOpen.size());
        Require(urlEnd != std::string_view::npos, "an inserted link has its URL closed");
        const std::string_view url = linked.substr(at + kOpen.size(), urlEnd - at - kOpen.size());
        const auto ref = std::find_if(refs.begin(), refs.end(),
                                      [url](const BiographyRef& r) { return r.url == url; });
        Require(ref != refs.end(), "an inserted link carries a reference's URL");
        const std::string_view name = ref->name;
        const std::size_t nameAt = urlEnd + 1;
        Require(linked.compare(nameAt, name.size(), name) == 0,
                "an inserted link holds its reference's name and no other link");
        Require(linked.compare(nameAt + name.size(), kClose.size(), kClose) == 0,
                "an inserted link closes right after its name");
        out.linksOf[static_cast<std::size_t>(ref - refs.begin())].push_back(
            {out.text.size(), out.text.size() + name.size()});
        out.text += name;
        at = nameAt + name.size() + kClose.size();
    }
    return out;
}

bool Overlaps(Span a, Span b)
{
    return a.begin < b.end && b.begin < a.end;
}

// Where the name first stands wholly outside the given links, if anywhere.
std::optional<std::size_t> FirstFreeOccurrence(std::string_view text, std::string_view name,
                                               const std::vector<Span>& links)
{
    for (std::size_t at = text.find(name); at != std::string_view::npos;
         at = text.find(name, at + 1)) {
        const Span occurrence{at, at + name.size()};
        if (std::none_of(links.begin(), links.end(),
                         [occurrence](Span link) { return Overlaps(link, occurrence); })) {
            return at;
        }
    }
    return std::nullopt;
}

} // namespace

// A list of references and a text, both from the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::size_t refCount = input.TakeByte() % 12;
    std::vector<BiographyRef> refs;
    CBiographyList list;
    for (std::size_t i = 0; i < refCount; ++i) {
        BiographyRef ref{Clean(input.TakeString(12)), kMark + std::to_string(i)};
        list.Append(ref);
        refs.push_back(std::move(ref));
    }
    const std::string text = Clean(input.TakeRest());

    const std::string linked = LinkArtistNames(list, text);
    const Unlinked unlinked = Unlink(linked, refs);
    Require(unlinked.text == text, "removing the inserted markup gives back the text");

    // In list order, each reference links the first occurrence of its name that lies wholly
    // outside the links of the references before it, and nothing when there is none.
    std::vector<Span> earlier;
    for (std::size_t i = 0; i < refs.size(); ++i) {
        const std::vector<Span>& links = unlinked.linksOf[i];
        Require(links.size() <= 1, "a reference links at most one occurrence");
        const auto expected =
            refs[i].name.empty() ? std::nullopt : FirstFreeOccurrence(text, refs[i].name, earlier);
        Require(links.empty() != expected.has_value(), "a reference links when its name is free");
        if (expected) {
            Require(links.front().begin == *expected,
                    "a reference links its first free occurrence");
            earlier.push_back(links.front());
        }
    }
    return 0;
}
