#pragma once

// The Preview's warnings speak of the form's fields by their labels and control ids, so they
// belong to the Preview; they are standard C++ like the core, so GoogleTest checks them without
// a window.

#include "post/Site.h"
#include "release/CaptureReport.h"
#include "release/ControlIds.h"
#include "release/ExportOptions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
    PasteCut,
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

// The warnings for the release as captured from the texts as they stand, in the form's order: the
// settings file first, then the fields from Album Title to the link text.
std::vector<PostWarning> ComputeWarnings(const CapturedRelease& captured,
                                         const ExportOptions& options,
                                         const SettingsState& settings);
