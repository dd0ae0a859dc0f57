#pragma once

#include "post/ExportCommand.h"
#include "release/ControlIds.h"
#include "release/ExportOptions.h"
#include "release/FieldCapture.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The form's edits as the user sees them now, before any capture: UTF-8, so that characters
// Windows-1251 cannot hold are still there to be found.
class FormTexts
{
public:
    virtual ~FormTexts() = default;

    // The whole text of a single-line edit, the link text edit included.
    virtual std::string FieldText(ControlId edit) const = 0;
    // The displayed lines of a multi-line box; Line gives UTF-8 of at most maxCount characters.
    virtual const DisplayedLines& BoxLines(ControlId box) const = 0;
};

struct SiteSectionState
{
    Site site;
    std::string section;
    bool present = false;
};

// What the settings file holds of the posts' layouts at this moment.
struct SettingsState
{
    bool fileFound = false;
    std::vector<SiteSectionState> sections; // only looked at when the file was found
};

// The settings file of the program directory as a Save would find it now, and whether it has the
// section of each site; shows nothing.
SettingsState ReadSettingsState(const std::filesystem::path& programDirectory);

enum class WarningCause
{
    SettingsFileMissing,
    SiteSectionMissing,
    NotWindows1251,
    UnclosedBrace,
    NotHttpUrl,
    BracketInTag,
    LineCut,
    LinesDropped,
};

// Something the user may want to mend before posting; it never stops a Save.
struct PostWarning
{
    WarningCause cause;
    std::optional<ControlId> field; // nothing for the settings file
    int line = 0;                   // displayed line of a box, from 1; 0 for a single-line edit
    std::string text;               // Windows-1251, naming the field and line

    friend bool operator==(const PostWarning&, const PostWarning&) = default;
};

// The warnings for the texts as they stand, in the form's order: the settings file first, then
// the fields from Album Title to the link text. The texts are captured the way the form captures
// them, into a record of the function's own.
std::vector<PostWarning> ComputeWarnings(const FormTexts& texts, const ExportOptions& options,
                                         const SettingsState& settings);
