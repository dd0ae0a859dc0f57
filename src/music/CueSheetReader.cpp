#include "music/CueSheetReader.h"

#include "io/Utf8.h"
#include "io/Windows1251.h"

#include <fstream>
#include <memory>
#include <mutex>
#include <system_error>

extern "C" {
#include <libcue.h>
}

namespace {

// A sheet is a page of text; anything larger is not one, and is not read whole.
constexpr std::uintmax_t kMaxSheetBytes = 1 << 20;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// libcue parses with a flex/bison parser that keeps its state in globals.
std::mutex& ParserMutex()
{
    static std::mutex mutex;
    return mutex;
}

struct CdDeleter
{
    void operator()(Cd* cd) const { cd_delete(cd); }
};

// libcue keeps about a kilobyte of a text, cuts it at a byte, which may fall inside a character,
// and after some broken sheets hands over a few bytes beyond its buffer. The sheet reached it as
// UTF-8, so of each text we keep the first kilobyte's whole characters and nothing after the
// first byte that is not one.
constexpr std::size_t kMostTextBytes = 1000;

std::string Text(const char* value)
{
    if (value == nullptr) {
        return {};
    }
    const std::string_view text = std::string_view(value).substr(0, kMostTextBytes);
    std::size_t whole = 0;
    while (whole < text.size()) {
        const std::size_t length = DecodeUtf8(text.substr(whole)).length;
        if (length == 0) {
            break;
        }
        whole += length;
    }
    return std::string(text.substr(0, whole));
}

std::string CdText(Pti field, Cdtext* text)
{
    return text != nullptr ? Text(cdtext_get(field, text)) : std::string();
}

std::string AsUtf8(std::string_view text)
{
    if (text.starts_with(kUtf8Bom)) {
        text.remove_prefix(kUtf8Bom.size());
    }
    return IsValidUtf8(text) ? std::string(text) : DecodeWindows1251(text);
}

// libcue's scanner keeps its start condition from one parse to the next, so a sheet that broke
// off after a keyword (a TITLE without its text, a REM line cut short) would make the next sheet's
// first line read as that keyword's text. A CATALOG line with an empty text ends every such
// condition; from a clean start it is a statement of its own, and the catalog is never read.
constexpr std::string_view kScannerReset = "CATALOG \"\"\n";

// libcue turns only the first end of its input into a line break, and not reliably from one
// parse to the next: a sheet whose last line has no line break would fail by turns.
std::string ParserInput(std::string_view utf8)
{
    std::string input;
    input.reserve(kScannerReset.size() + utf8.size() + 1);
    input.append(kScannerReset).append(utf8);
    if (!input.ends_with('\n')) {
        input.push_back('\n');
    }
    return input;
}

} // namespace

CueSheetResult ParseCueSheet(std::string_view text)
{
    const std::string utf8 = AsUtf8(text);
    if (utf8.find('\0') != std::string::npos) {
        return {std::nullopt, "it is not a CUE sheet (it holds binary data)"};
    }
    std::unique_ptr<Cd, CdDeleter> cd;
    {
        const std::scoped_lock lock(ParserMutex());
        cd.reset(cue_parse_string(ParserInput(utf8).c_str()));
    }
    if (!cd) {
        return {std::nullopt, "libcue cannot parse it as a CUE sheet"};
    }
    const int count = cd_get_ntrack(cd.get());
    if (count <= 0) {
        return {std::nullopt, "the sheet lists no tracks"};
    }
    CueSheet sheet;
    Cdtext* cdText = cd_get_cdtext(cd.get());
    sheet.title = CdText(PTI_TITLE, cdText);
    sheet.performer = CdText(PTI_PERFORMER, cdText);
    sheet.date = Text(rem_get(REM_DATE, cd_get_rem(cd.get())));
    for (int i = 1; i <= count; ++i) {
        const Track* track = cd_get_track(cd.get(), i);
        const std::string name = Text(track_get_filename(track));
        if (i == 1) {
            sheet.imageName = name;
        } else if (name != sheet.imageName) {
            return {std::nullopt, "the sheet names more than one audio file"};
        }
        CueTrack entry;
        Cdtext* trackText = track_get_cdtext(track);
        entry.title = CdText(PTI_TITLE, trackText);
        entry.performer = CdText(PTI_PERFORMER, trackText);
        if (entry.performer.empty()) {
            entry.performer = sheet.performer;
        }
        const long index1 = track_get_index(track, 1);
        entry.startFrames = index1 >= 0 ? index1 : track_get_start(track);
        sheet.tracks.push_back(std::move(entry));
    }
    if (sheet.imageName.empty()) {
        return {std::nullopt, "the sheet names no audio file"};
    }
    return {std::move(sheet), {}};
}

CueSheetResult ReadCueSheet(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return {std::nullopt, error.message()};
    }
    if (size > kMaxSheetBytes) {
        return {std::nullopt, "it is too large to be a CUE sheet"};
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        return {std::nullopt, "it cannot be read"};
    }
    return ParseCueSheet(text);
}
