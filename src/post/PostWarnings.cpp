/*
 * Finds what a post would lose or spoil by running the form's texts through capture and comparing
 * the result with what was typed. ComputeWarnings checks the settings state, then walks kFieldRows
 * and sends a row to the single-line, box or link text check. The checks append to one
 * WarningList, so the order of the calls is the order of the result. Texts arrive as UTF-8 because
 * a character lost in encoding becomes '?', which looks the same as a typed one.
 */
#include "post/PostWarnings.h"

#include "io/Windows1251.h"
#include "post/BraceEmphasis.h"
#include "release/ReleaseFields.h"
#include "release/ReleaseRecord.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

namespace {

struct FieldRow
{
    ControlId control;
    std::string_view label;
};

// In the form's reading order, which is the order of the list.
constexpr std::array<FieldRow, 16> kFieldRows = {{
    {ControlId::AlbumTitleEdit, "Album Title"},
    {ControlId::CoverUrlEdit, "Cover URL"},
    {ControlId::ArtistEdit, "Artist"},
    {ControlId::AlbumNameEdit, "Album Name"},
    {ControlId::RecDateEdit, "Rec. Date"},
    {ControlId::IssueDateEdit, "Issue Date"},
    {ControlId::LabelEdit, "Label"},
    {ControlId::FormatEdit, "Format"},
    {ControlId::ArchiveSizeEdit, "Archive Size"},
    {ControlId::FromEdit, "From"},
    {ControlId::ReviewBox, "Review"},
    {ControlId::TrackListBox, "Play List"},
    {ControlId::PersonnelBox, "Personnel"},
    {ControlId::ArchiveUrlBox, "Archive URL"},
    {ControlId::PasswordEdit, "Password (if exist)"},
    {ControlId::LinkTextEdit, "The visual Text of Reference"},
}};

std::string_view FieldLabel(ControlId field)
{
    const auto found = std::find_if(kFieldRows.begin(), kFieldRows.end(),
                                    [field](const FieldRow& row) { return row.control == field; });
    return found == kFieldRows.end() ? std::string_view() : found->label;
}

// The box's lines as capture sees them: Windows-1251, one byte per character.
class Windows1251Lines final : public DisplayedLines
{
public:
    explicit Windows1251Lines(const DisplayedLines& utf8) : utf8_(utf8) {}

    int LineCount() const override { return utf8_.LineCount(); }
    std::string Line(int index, std::size_t maxCount) const override
    {
        // Encoding comes before the clamp: maxCount counts characters on the way in and bytes on
        // the way out, which agree while one character becomes one byte.
        return EncodeWindows1251(utf8_.Line(index, maxCount)).bytes.substr(0, maxCount);
    }

private:
    const DisplayedLines& utf8_;
};

class WarningList
{
public:
    void Add(WarningCause cause, std::optional<ControlId> field, int line, std::string_view what)
    {
        std::string text(field ? FieldLabel(*field) : kSettingsFileName);
        if (line > 0) {
            text += ", line " + std::to_string(line);
        }
        text += ": ";
        text += what;
        warnings_.push_back({cause, field, line, std::move(text)});
    }

    std::vector<PostWarning> Take() { return std::move(warnings_); }

private:
    std::vector<PostWarning> warnings_;
};

std::string UnencodableText(std::size_t count)
{
    return count == 1 ? "1 character that Windows-1251 cannot hold is written as '?'"
                      : std::to_string(count) +
                            " characters that Windows-1251 cannot hold are written as '?'";
}

bool IsHttpUrl(std::string_view url)
{
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() >= scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char s, char u) {
                   return s == (u >= 'A' && u <= 'Z' ? static_cast<char>(u - 'A' + 'a') : u);
               });
    };
    return startsWith("http://") || startsWith("https://");
}

// Only the space counts as blank: a tab is text, and an empty line is blank because nothing is
// found in it.
bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

bool EmphasisApplies(const MultiLineField& box, const ExportOptions& options)
{
    return box.emphasis != nullptr && options.*box.emphasis;
}

constexpr std::string_view kHttpText = "the URL does not start with http:// or https://";
constexpr std::string_view kBracketText =
    "'[' or ']' inside a tag's URL or text may end the tag early on the forum";

// URLs and the link text stand inside [img], [url=...] and [url]...[/url] in both posts.
bool HoldsBracket(std::string_view text)
{
    return text.find_first_of("[]") != std::string_view::npos;
}
constexpr std::string_view kCutText = "only its first 199 characters are kept";

void CheckSingleLine(const SingleLineField& field, std::string_view utf8, WarningList& list)
{
    const Windows1251Text encoded = EncodeWindows1251(utf8);
    if (encoded.replaced != 0) {
        list.Add(WarningCause::NotWindows1251, field.control, 0, UnencodableText(encoded.replaced));
    }
    // Measured after encoding and trimming, so a Cyrillic letter of two UTF-8 bytes counts once
    // and trimmed spaces cause no warning.
    if (Trim(encoded.bytes).size() > LineSlot::kMaxLength) {
        list.Add(WarningCause::LineCut, field.control, 0, kCutText);
    }
    // The URL checks look at the captured slot rather than the typed text, so they judge what the
    // post would use. An empty cover URL gets no warning.
    LineSlot slot;
    CaptureField(slot, encoded.bytes);
    if (field.control == ControlId::CoverUrlEdit && !slot.IsEmpty() && !IsHttpUrl(slot.Text())) {
        list.Add(WarningCause::NotHttpUrl, field.control, 0, kHttpText);
    }
    if (field.control == ControlId::CoverUrlEdit && HoldsBracket(slot.Text())) {
        list.Add(WarningCause::BracketInTag, field.control, 0, kBracketText);
    }
}

// The link text edit, which no field table holds.
void CheckLinkText(ControlId control, std::string_view utf8, WarningList& list)
{
    if (const std::size_t replaced = EncodeWindows1251(utf8).replaced; replaced != 0) {
        list.Add(WarningCause::NotWindows1251, control, 0, UnencodableText(replaced));
    }
    // Searching the UTF-8 is enough, as '[' and ']' are single ASCII bytes that never occur inside
    // a longer UTF-8 sequence.
    if (HoldsBracket(utf8)) {
        list.Add(WarningCause::BracketInTag, control, 0, kBracketText);
    }
}

// index counts displayed lines from 0, the warning from 1. slot is what capture made of that line;
// written tells whether it lies within the used slots, and the URL checks skip those past them.
void CheckCapturedLine(const MultiLineField& field, const DisplayedLines& utf8, int index,
                       const LineSlot& slot, bool written, const ExportOptions& options,
                       WarningList& list)
{
    const ControlId box = field.control;
    const int line = index + 1;
    // Lost characters are counted only in the part within the length limit; text beyond it falls
    // under the cut warning instead.
    const std::string kept = utf8.Line(index, LineSlot::kMaxLength);
    if (const std::size_t replaced = EncodeWindows1251(kept).replaced; replaced != 0) {
        list.Add(WarningCause::NotWindows1251, box, line, UnencodableText(replaced));
    }
    // npos asks for the line without a limit. kept is the start of the same UTF-8 text, so its
    // byte size marks where the lost tail begins; a tail of spaces is not reported.
    const std::string whole = utf8.Line(index, std::string::npos);
    if (whole.size() > kept.size() && !IsBlank(std::string_view(whole).substr(kept.size()))) {
        list.Add(WarningCause::LineCut, box, line, kCutText);
    }
    if (EmphasisApplies(field, options) && FindBracePairs(slot.Text()).unclosed) {
        list.Add(WarningCause::UnclosedBrace, box, line,
                 "a '{' with no '}' after it is written as typed, not as bold");
    }
    if (box == ControlId::ArchiveUrlBox && written && !IsHttpUrl(slot.Text())) {
        list.Add(WarningCause::NotHttpUrl, box, line, kHttpText);
    }
    if (box == ControlId::ArchiveUrlBox && written && HoldsBracket(slot.Text())) {
        list.Add(WarningCause::BracketInTag, box, line, kBracketText);
    }
}

void CheckDroppedLines(ControlId box, const DisplayedLines& lines, int firstDropped,
                       std::size_t capacity, WarningList& list)
{
    int firstText = -1;
    int lastText = -1;
    for (int i = firstDropped; i < lines.LineCount(); ++i) {
        if (!IsBlank(lines.Line(i, LineSlot::kMaxLength))) {
            firstText = firstText < 0 ? i : firstText;
            lastText = i;
        }
    }
    if (firstText < 0) {
        return;
    }
    std::string what = firstText == lastText ? "this line is"
                                             : "this line and those up to line " +
                                                   std::to_string(lastText + 1) + " are";
    what += " left out: the post holds " + std::to_string(capacity) +
            " lines from the first one with text";
    list.Add(WarningCause::LinesDropped, box, firstText + 1, what);
}

// Slot k belongs to displayed line first + k, where first is the first line with text. With 40
// lines, first 2 and 30 slots, indexes 2 to 31 are checked one by one and CheckDroppedLines starts
// at 32. A box without text gives no warnings.
void CheckBox(const MultiLineField& field, const DisplayedLines& utf8, ReleaseRecord& scratch,
              const ExportOptions& options, WarningList& list)
{
    // Capture reads these encoded lines, while CheckCapturedLine gets the UTF-8 ones, where lost
    // characters can still be counted.
    const Windows1251Lines lines(utf8);
    const std::span<LineSlot> slots = field.slots(scratch);
    CaptureLines(lines, slots);
    const int first = FirstNonBlankLine(lines);
    if (first < 0) {
        return;
    }
    const std::size_t captured =
        std::min(static_cast<std::size_t>(lines.LineCount() - first), slots.size());
    const auto written = static_cast<std::size_t>(UsedSlotCount(slots));
    for (std::size_t k = 0; k < captured; ++k) {
        CheckCapturedLine(field, utf8, first + static_cast<int>(k), slots[k], k < written, options,
                          list);
    }
    CheckDroppedLines(field.control, lines, first + static_cast<int>(slots.size()), slots.size(),
                      list);
}

// Without the file, one warning stands for everything: sections is not looked at and may be empty.
void CheckSettings(const SettingsState& settings, WarningList& list)
{
    if (!settings.fileFound) {
        list.Add(WarningCause::SettingsFileMissing, std::nullopt, 0,
                 "not found, so neither post can be made");
        return;
    }
    for (const SiteSectionState& section : settings.sections) {
        if (!section.present) {
            list.Add(WarningCause::SiteSectionMissing, std::nullopt, 0,
                     "no section [" + section.section + "], so the " +
                         std::string(TraitsOf(section.site).displayName) +
                         " post has only its built-in labels and tags");
        }
    }
}

// Returns a pointer into the table behind the span, or null when the control is not in it;
// ComputeWarnings uses the null to tell the kinds of field apart.
template <typename Field> const Field* FindField(std::span<const Field> fields, ControlId control)
{
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [control](const Field& f) { return f.control == control; });
    return found == fields.end() ? nullptr : &*found;
}

// The warning list says it instead of a message box.
class NoMessages final : public UserMessages
{
public:
    void ShowMessage(std::string_view /*text*/) override {}
};

} // namespace

SettingsState ReadSettingsState(const std::filesystem::path& programDirectory)
{
    CSettingsFile settings;
    NoMessages silent;
    SettingsState state;
    state.fileFound = LocateSettingsFile(settings, programDirectory, silent);
    if (!state.fileFound) {
        return state;
    }
    for (const SiteTraits& site : kSites) {
        state.sections.push_back(
            {site.site, std::string(site.section), settings.HasSection(site.section)});
    }
    return state;
}

std::vector<PostWarning> ComputeWarnings(const FormTexts& texts, const ExportOptions& options,
                                         const SettingsState& settings)
{
    WarningList list;
    CheckSettings(settings, list);
    const auto scratch = std::make_unique<ReleaseRecord>();
    for (const FieldRow& row : kFieldRows) {
        if (const auto* single = FindField<SingleLineField>(kSingleLineFields, row.control)) {
            CheckSingleLine(*single, texts.FieldText(row.control), list);
        } else if (const auto* box = FindField<MultiLineField>(kMultiLineFields, row.control)) {
            CheckBox(*box, texts.BoxLines(row.control), *scratch, options, list);
        } else {
            // A row found in neither table is taken for the link text, so a new field needs an
            // entry in one of them as well as in kFieldRows.
            CheckLinkText(row.control, texts.FieldText(row.control), list);
        }
    }
    return list.Take();
}
