/*
 * Builds the benchmark inputs from fixed tables and arithmetic, with nothing random, so that runs
 * can be compared with each other. FillLine repeats small pieces of text into lines of an exact
 * length; MaximalRelease gathers such lines into a record, ReleaseFileText turns the record into
 * JSON, and LargeReleaseFileText parses that JSON again and swells it. The settings files take
 * their keys from ReferenceKey or from one run-together name, and AppendTemplates ends both kinds.
 * The functions at the end only build paths and touch no file.
 */
#include "BenchInputs.h"

#include "post/ExportCommand.h"
#include "post/TemplateSet.h"
#include "release/LineSlot.h"
#include "release/ReleaseFields.h"
#include "release/ReleaseRecord.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <span>

namespace {

constexpr std::array<std::string_view, 32> kFirstNames = {
    "Ann",    "Ben",  "Cleo",   "Dmitri", "Elena",  "Frank",   "Greta", "Hugo",
    "Irina",  "Jack", "Kira",   "Leon",   "Maria",  "Nikolai", "Olga",  "Pablo",
    "Quincy", "Rosa", "Sergei", "Tania",  "Ulrich", "Vera",    "Wes",   "Xenia",
    "Yuri",   "Zoe",  "Art",    "Bill",   "Chet",   "Dizzy",   "Ella",  "Miles"};
constexpr std::array<std::string_view, 32> kLastNames = {
    "Smith",   "Brown",      "Ivanov",   "Petrova", "Davis",   "Evans",  "Parker",  "Coltrane",
    "Mingus",  "Monk",       "Rollins",  "Hancock", "Shorter", "Corea",  "Jarrett", "Metheny",
    "Sokolov", "Kuznetsova", "Novak",    "Horvat",  "Garcia",  "Rossi",  "Muller",  "Dubois",
    "Jensen",  "Nilsson",    "Kowalski", "Tanaka",  "Silva",   "Murphy", "Byrne",   "Walsh"};
constexpr std::array<std::string_view, 8> kInstruments = {
    "piano",   "double bass", "drums",      "tenor saxophone",
    "trumpet", "guitar",      "vibraphone", "alto saxophone"};

constexpr int kBaseNames = static_cast<int>(kFirstNames.size() * kLastNames.size());
// The names the release mentions exist in every settings file, the smallest included.
constexpr int kMentionedNames = kReferenceCounts.front();

// Unique for every index: "Ann_Smith", ..., then "Ann_Smith_2" and so on.
std::string ReferenceKey(int index)
{
    // The literal 32 is the length of both name arrays and must change with them. The first name
    // turns fastest: index 1 gives "Ben_Smith", 33 gives "Ben_Brown", 1023 gives "Miles_Walsh",
    // and 1024 starts over as "Ann_Smith_2".
    const auto first = static_cast<std::size_t>(index % 32);
    const auto last = static_cast<std::size_t>((index / 32) % 32);
    std::string key = std::string(kFirstNames[first]) + "_" + std::string(kLastNames[last]);
    if (index >= kBaseNames) {
        key.append("_").append(std::to_string(index / kBaseNames + 1));
    }
    return key;
}

// The key as it reads in running text: "Ann_Smith" becomes "Ann Smith". The two must stay
// convertible this way, since the settings files hold the key and the release holds the display
// name.
std::string DisplayName(int index)
{
    std::string name = ReferenceKey(index);
    for (char& c : name) {
        if (c == '_') {
            c = ' ';
        }
    }
    return name;
}

// Repeats the pieces, from `first` on, until the line is `length` characters long, and ends it
// in something other than a blank so that capture keeps every character.
std::string FillLine(std::span<const std::string> pieces, std::size_t first, std::size_t length)
{
    std::string line;
    // The pieces must hold some text, or the line never grows, and the length must be above zero,
    // because the last character is looked at below. The loop may overshoot by part of a piece,
    // which the resize cuts off.
    for (std::size_t i = first; line.size() < length; ++i) {
        line += pieces[i % pieces.size()];
    }
    line.resize(length);
    if (line.back() == ' ') {
        line.back() = '.';
    }
    return line;
}

std::vector<std::string> Pieces(std::initializer_list<std::string_view> texts)
{
    return {texts.begin(), texts.end()};
}

std::vector<std::string> PersonnelPieces()
{
    std::vector<std::string> pieces;
    for (int i = 0; i < 64; ++i) {
        // Steps of 37 spread the names over the whole range: piece 27 takes name 999 and piece 28
        // wraps from 1036 to 36. As 37 and 1000 share no factor, the 64 pieces name 64 different
        // people.
        const int name = (i * 37) % kMentionedNames;
        const std::string_view instrument =
            kInstruments[static_cast<std::size_t>(i) % kInstruments.size()];
        std::string piece(1, '{');
        piece.append(DisplayName(name)).append("} - {").append(instrument).append("}; ");
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::vector<std::string> ArtistPieces()
{
    constexpr int kArtists = 8;
    std::vector<std::string> pieces;
    pieces.reserve(kArtists);
    for (int i = 0; i < kArtists; ++i) {
        // Steps of 101 change both halves of the name: index 101 is first name 5 and last name 3,
        // "Frank Petrova". The eight indexes run from 0 to 707.
        pieces.push_back(DisplayName(i * 101 % kMentionedNames).append(" & "));
    }
    return pieces;
}

struct FieldText
{
    std::string_view name;
    std::vector<std::string> pieces;
};

// The filling of each single-line field, looked up by name in MaximalRelease. The order here has
// no effect on the release, which follows kSingleLineFields.
std::vector<FieldText> FieldTexts()
{
    return {
        {"password", Pieces({"x7Kq2pLm9Z", "rT4vW8sN1b", "Hc6Yd3Fj0G"})},
        {"albumTitle", Pieces({"Kind of Blue (Legacy Edition, remastered) ", "2CD 1959/2009 "})},
        {"coverUrl", Pieces({"https://covers.example.org/images/2009/legacy/", "kind-of-blue-"})},
        {"artist", ArtistPieces()},
        {"albumName", Pieces({"Kind of Blue: The Complete Sessions ", "and Alternate Takes "})},
        {"recDate",
         Pieces({"March 2, 1959 and April 22, 1959, ", "Columbia 30th Street Studio, "})},
        {"issueDate", Pieces({"August 17, 1959; remastered 1997, 2009; ", "50th anniversary "})},
        {"label", Pieces({"Columbia / Legacy / Sony Music Entertainment ", "CL 1355, CS 8163 "})},
        {"format", Pieces({"FLAC (image + .cue), 24 bit / 96 kHz, ", "log, scans 600 dpi "})},
        {"archiveSize", Pieces({"1.24 GB (2 parts of 640 MB), ", "3% recovery record "})},
        {"from", Pieces({"https://shop.example.org/hi-res/jazz/", "miles-davis/kind-of-blue/"})},
    };
}

std::vector<std::string> ListPieces(std::string_view name)
{
    if (name == "review") {
        return Pieces({"{Recorded} in {two} {sessions}, ", "{the} {album} {is} {modal}; ",
                       "{its} {pianist} {wrote} {the} {notes} ", "{and} {the} {tunes} {stay}. "});
    }
    if (name == "trackList") {
        return Pieces({"{So What} {9:22}; ", "{Freddie Freeloader} {9:46}; ",
                       "{Blue in Green} {5:37}; ", "{All Blues} {11:33}; ",
                       "{Flamenco Sketches} {9:26}; "});
    }
    if (name == "personnel") {
        return PersonnelPieces();
    }
    // Every name not matched above ends here, so a list added to kMultiLineFields is filled with
    // link text until it gets a branch of its own.
    return Pieces({"https://files.example.org/releases/4f1c9e07a2b3d5c8/kind-of-blue.part",
                   "-token=9d8c7b6a5f4e3d2c1b0a", "-mirror=eu-central-1"});
}

} // namespace

BenchRelease MaximalRelease()
{
    BenchRelease release;
    const std::vector<FieldText> texts = FieldTexts();
    for (const SingleLineField& field : kSingleLineFields) {
        // An input limit of 0 means that the field has none of its own, and the slot's maximum
        // length applies.
        const auto limit = field.inputLimit != 0 ? static_cast<std::size_t>(field.inputLimit)
                                                 : LineSlot::kMaxLength;
        for (const FieldText& text : texts) {
            // A field whose name has no entry in FieldTexts is left out of the release without any
            // error, so a renamed field must be renamed in both tables.
            if (text.name == field.name) {
                release.fields.push_back({field.name, FillLine(text.pieces, 0, limit)});
            }
        }
    }

    // Stays empty: it is only there to be asked how many slots each list has, so the line counts
    // follow ReleaseRecord by themselves.
    ReleaseRecord record;
    for (const MultiLineField& field : kMultiLineFields) {
        const std::vector<std::string> pieces = ListPieces(field.name);
        BenchRelease::Lines list{field.name, {}};
        for (std::size_t slot = 0; slot < field.slots(record).size(); ++slot) {
            // Starting one piece later in each slot makes neighbouring lines differ. The lines
            // repeat once the pieces are used up: with the 64 personnel pieces, slot 64 reads as
            // slot 0 does.
            list.lines.push_back(FillLine(pieces, slot, LineSlot::kMaxLength));
        }
        release.lists.push_back(std::move(list));
    }

    // The piece is 38 characters long, so 98 hold it twice and then its first 22 characters,
    // ending in the "f" of "from".
    release.linkText = FillLine(Pieces({"Download the archive from the mirror, "}), 0, 98);
    return release;
}

std::string ReleaseFileText(const BenchRelease& release)
{
    // The ordered kind keeps the keys in the order they are added; plain nlohmann::json would sort
    // them by name.
    nlohmann::ordered_json json;
    for (const BenchRelease::Field& field : release.fields) {
        json[std::string(field.name)] = field.text;
    }
    for (const BenchRelease::Lines& list : release.lists) {
        json[std::string(list.name)] = list.lines;
    }
    json["linkText"] = release.linkText;
    // A braced list made up only of pairs that start with a string becomes a JSON object, not an
    // array of arrays.
    json["options"] = {{"emphasizeReview", true},    {"emphasizeTrackList", true},
                       {"emphasizePersonnel", true}, {"trackListFirst", true},
                       {"urlsHorizontal", true},     {"autolinkArtists", true}};
    return json.dump(2) + "\n";
}

namespace {

// The templates of both sites after the "Personnel" section.
void AppendTemplates(std::string& bytes)
{
    struct SiteLook
    {
        Site site;
        std::string_view open;
        std::string_view close;
    };
    static constexpr std::array<SiteLook, 2> kSiteLooks = {{
        {Site::CorvidHall, "[color=#336699]", "[/color]"},
        {Site::LanternSquare, "[color=#993366]", "[/color]"},
    }};
    for (const SiteLook& site : kSiteLooks) {
        // The text so far must end in a line break, as both callers leave it; the CR LF written
        // first then makes a blank line before the section.
        bytes.append("\r\n[").append(SiteSection(site.site)).append("]\r\n");
        for (const TemplateKey& key : kTemplateKeys) {
            // Each pair of keys opens and closes a block; the two headings are words.
            std::string_view value = key.name.ends_with("Beg") ? site.open : site.close;
            // The headings are told by the member they fill, not by their name, and replace the
            // tag chosen above.
            if (key.value == &TemplateSet::trackListWord) {
                value = "Tracks:";
            } else if (key.value == &TemplateSet::personnelWord) {
                value = "Musicians:";
            }
            bytes.append(key.name).append("=").append(value).append("\r\n");
        }
    }
}

} // namespace

std::string SettingsFileBytes(int references)
{
    // With 0 references the section header still stands, followed directly by the templates.
    std::string bytes = "[Personnel]\r\n";
    for (int index = 0; index < references; ++index) {
        const std::string key = ReferenceKey(index);
        bytes.append(key).append("=https://biographies.example.org/artists/");
        bytes.append(key).append(".html\r\n");
    }
    AppendTemplates(bytes);
    return bytes;
}

std::string LongKeySettingsFileBytes()
{
    // Names run together, underscores and all, as a pasted list would make one.
    constexpr std::string_view kNames = "Ann_Smith_Ben_Brown_Cleo_Ivanov_";
    std::string bytes = "[Personnel]\r\n";
    const std::size_t keyStart = bytes.size();
    while (bytes.size() - keyStart < kLongKeyBytes) {
        bytes.append(kNames);
    }
    // Cuts what the last round added beyond the wanted length. The names are 32 bytes long and fit
    // 100,000,000 exactly 3,125,000 times, so the cut matters only when either number changes.
    bytes.resize(keyStart + kLongKeyBytes);
    bytes.append("=https://biographies.example.org/artists/long.html\r\n");
    AppendTemplates(bytes);
    return bytes;
}

std::string LargeReleaseFileText(LargeRelease shape)
{
    // The maximal release's file, with its review replaced by the filling.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(ReleaseFileText(MaximalRelease()));
    // What is left of 16 MiB after the maximal release and the final line break. The sizes are
    // unsigned, so that release must stay smaller than 16 MiB or the difference wraps around.
    const std::size_t rest = kLargeReleaseBytes - json.dump(2).size() - 1;
    if (shape == LargeRelease::ManyLines) {
        // Each line "x" costs 10 bytes as dump(2) writes it in an array: 6 blanks, "x", a comma
        // and a line break.
        json["review"] = std::vector<std::string>(rest / 10, "x");
    } else {
        json["review"] = std::vector<std::string>{std::string(rest - 16, 'x')};
    }
    std::string text = json.dump(2);
    // Blanks after the closing brace are valid JSON and bring the file up to its exact size,
    // taking up what the division and the replaced review left over. The min keeps the unsigned
    // count from wrapping: a text already long enough gets no blanks.
    text.append(kLargeReleaseBytes - 1 - std::min(text.size(), kLargeReleaseBytes - 1), ' ');
    return text + "\n";
}

// Part of both the file name, as in "release-16mib-lines.json", and the case names that
// Baselines.cpp registers and Comparisons.cpp looks up, so one change here reaches all of them.
std::string_view LargeReleaseName(LargeRelease shape)
{
    return shape == LargeRelease::ManyLines ? "lines" : "text";
}

std::filesystem::path ReleaseFilePath(const std::filesystem::path& inputs)
{
    return inputs / "release.json";
}

std::filesystem::path LargeReleaseFilePath(const std::filesystem::path& inputs, LargeRelease shape)
{
    return inputs / ("release-16mib-" + std::string(LargeReleaseName(shape)) + ".json");
}

std::filesystem::path LongKeySettingsFolder(const std::filesystem::path& inputs)
{
    return inputs / "long-key";
}

std::filesystem::path LongKeySettingsFilePath(const std::filesystem::path& inputs)
{
    return LongKeySettingsFolder(inputs) / "Sleevescribe.ini";
}

// The settings file has the same name in every variant, so the folder alone tells them apart, as
// in "references-1000".
std::filesystem::path SettingsFolder(const std::filesystem::path& inputs, int references)
{
    return inputs / ("references-" + std::to_string(references));
}

std::filesystem::path SettingsFilePath(const std::filesystem::path& inputs, int references)
{
    return SettingsFolder(inputs, references) / "Sleevescribe.ini";
}
