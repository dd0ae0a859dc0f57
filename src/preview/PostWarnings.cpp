/*
 * Turns a captured release, the export options and the settings file's state into a list of
 * readable warnings. ComputeWarnings starts with the settings file and then walks the field table,
 * passing each captured field to the check for a single-line edit, a multi-line box or the link
 * text. The checks combine the counts that capture reported with the text that ended up in the
 * record's slots, and append to one shared list, so the order of the calls is the order of the
 * warnings. ReadSettingsState supplies the settings state beforehand, which keeps file access out
 * of the checks.
 */
#include "preview/PostWarnings.h"

#include "io/UserMessages.h"
#include "io/Windows1251.h"
#include "post/BraceEmphasis.h"
#include "release/ReleaseFields.h"
#include "release/ReleaseRecord.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// Ties a control to the name its warnings use. A control without a row is never visited by
// ComputeWarnings, so a new field needs one here to be checked.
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

// Gives an empty label for a control that has no row. The view points at a string literal, so it
// may be kept.
std::string_view FieldLabel(ControlId field)
{
    const auto found = std::find_if(kFieldRows.begin(), kFieldRows.end(),
                                    [field](const FieldRow& row) { return row.control == field; });
    return found == kFieldRows.end() ? std::string_view() : found->label;
}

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

    // Moves the warnings out, so it has to be the last call on the list.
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

// The field table holds a pointer to a member of ExportOptions, null for a box that has no
// emphasis option; the null test must precede its use.
bool EmphasisApplies(const MultiLineField& box, const ExportOptions& options)
{
    return box.emphasis != nullptr && options.*box.emphasis;
}

constexpr std::string_view kHttpText = "the URL does not start with http:// or https://";
// The number is spelled out in the text, so it has to change together with LineSlot::kMaxLength.
constexpr std::string_view kCutText = "only its first 199 characters are kept";
constexpr std::string_view kBracketText =
    "'[' or ']' inside a tag's URL or text may end the tag early on the forum";

// URLs and the link text stand inside [img], [url=...] and [url]...[/url] in both posts.
bool HoldsBracket(std::string_view text)
{
    return text.find_first_of("[]") != std::string_view::npos;
}

// The two tests are independent, so one line can give both warnings.
void CheckLine(ControlId field, const LineReport& line, WarningList& list)
{
    if (line.replaced != 0) {
        list.Add(WarningCause::NotWindows1251, field, line.line, UnencodableText(line.replaced));
    }
    if (line.cut) {
        list.Add(WarningCause::LineCut, field, line.line, kCutText);
    }
}

// Needs a report with at least one line, as CaptureRelease makes it. The URL tests read the slot,
// that is, the text after encoding and cutting, not what was typed.
void CheckSingleLine(const SingleLineField& field, const FieldReport& report,
                     const ReleaseRecord& record, WarningList& list)
{
    CheckLine(field.control, report.captured.lines.front(), list);
    if (report.pastedCharactersCut != 0) {
        const std::size_t cut = report.pastedCharactersCut;
        list.Add(WarningCause::PasteCut, field.control, 0,
                 std::to_string(cut) +
                     (cut == 1 ? " character of the pasted text is"
                               : " characters of the pasted text are") +
                     " left out: the field holds " + std::to_string(field.inputLimit));
    }
    const LineSlot& slot = record.*field.slot;
    // An empty cover URL gives no warning, though IsHttpUrl would reject it.
    if (field.control == ControlId::CoverUrlEdit && !slot.IsEmpty() && !IsHttpUrl(slot.Text())) {
        list.Add(WarningCause::NotHttpUrl, field.control, 0, kHttpText);
    }
    if (field.control == ControlId::CoverUrlEdit && HoldsBracket(slot.Text())) {
        list.Add(WarningCause::BracketInTag, field.control, 0, kBracketText);
    }
}

void CheckBox(const MultiLineField& field, const FieldReport& report, ReleaseRecord& record,
              const ExportOptions& options, WarningList& list)
{
    const std::span<const LineSlot> slots = field.slots(record);
    const auto written = static_cast<std::size_t>(UsedSlotCount(slots));
    const LinesReport& captured = report.captured;
    for (std::size_t k = 0; k < captured.lines.size(); ++k) {
        const LineReport& line = captured.lines[k];
        CheckLine(field.control, line, list);
        // Braces are checked only when this box's emphasis option is on, since otherwise they have
        // no special meaning to warn about.
        if (EmphasisApplies(field, options) && FindBracePairs(slots[k].Text()).unclosed) {
            list.Add(WarningCause::UnclosedBrace, field.control, line.line,
                     "a '{' with no '}' after it is written as typed, not as bold");
        }
        // Captured lines at or past UsedSlotCount are not tested as URLs; an empty one there would
        // otherwise fail IsHttpUrl.
        if (field.control == ControlId::ArchiveUrlBox && k < written &&
            !IsHttpUrl(slots[k].Text())) {
            list.Add(WarningCause::NotHttpUrl, field.control, line.line, kHttpText);
        }
        if (field.control == ControlId::ArchiveUrlBox && k < written &&
            HoldsBracket(slots[k].Text())) {
            list.Add(WarningCause::BracketInTag, field.control, line.line, kBracketText);
        }
    }
    if (captured.firstDropped != 0) {
        std::string what =
            captured.firstDropped == captured.lastDropped
                ? "this line is"
                : "this line and those up to line " + std::to_string(captured.lastDropped) + " are";
        what += " left out: the post holds " + std::to_string(slots.size()) +
                " lines from the first one with text";
        list.Add(WarningCause::LinesDropped, field.control, captured.firstDropped, what);
    }
}

// A missing file gives a single warning and ends the check, so the sections are not reported on
// top of it.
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

// Null tells the caller that the control belongs to the other table or to neither; otherwise the
// result points into the table itself.
template <typename Field> const Field* FindField(std::span<const Field> fields, ControlId control)
{
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [control](const Field& f) { return f.control == control; });
    return found == fields.end() ? nullptr : &*found;
}

} // namespace

// Opens the settings afresh on each call, so a changed file is noticed. NoMessages takes the
// messages that LocateSettingsFile may give. When the file is not found, sections stays empty.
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

std::vector<PostWarning> ComputeWarnings(const CapturedRelease& captured,
                                         const ExportOptions& options,
                                         const SettingsState& settings)
{
    WarningList list;
    CheckSettings(settings, list);
    for (const FieldRow& row : kFieldRows) {
        const FieldReport* report = captured.Find(row.control);
        if (report == nullptr) {
            continue;
        }
        if (const auto* single = FindField<SingleLineField>(kSingleLineFields, row.control)) {
            CheckSingleLine(*single, *report, *captured.record, list);
        } else if (const auto* box = FindField<MultiLineField>(kMultiLineFields, row.control)) {
            CheckBox(*box, *report, *captured.record, options, list);
        } else {
            // The link text, which the options hold.
            CheckLine(row.control, report->captured.lines.front(), list);
            // The brackets are looked for in the options' text because the record has no slot for
            // the link text.
            if (HoldsBracket(options.linkText)) {
                list.Add(WarningCause::BracketInTag, row.control, 0, kBracketText);
            }
        }
    }
    return list.Take();
}
