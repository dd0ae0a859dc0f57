#pragma once

#include "io/UserMessages.h"
#include "post/Site.h"
#include "release/ControlIds.h"
#include "release/ExportOptions.h"
#include "release/ReleaseRecord.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CBiographyList;
struct SettingsSnapshot;

// What a Save asks of the form: every question to the user and every read of a control.
class ExportHost : public UserMessages
{
public:
    // The file the user chose, or nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> AskSavePath() = 0;
    // Called after the message that explains why has been closed.
    virtual void MoveFocus(ControlId control) = 0;
    // The option controls as they stand now, with the link text whole as typed (Windows-1251);
    // the command cuts it to the site's length.
    virtual ExportOptions ReadExportOptions() = 0;
};

// Why no post could be made: the message the user is shown and, for an incomplete release, the
// control that gets the focus once the message is closed.
struct ExportFailure
{
    std::string message; // Windows-1251
    std::optional<ControlId> focus;

    friend bool operator==(const ExportFailure&, const ExportFailure&) = default;
};

struct ComposedPost
{
    std::string bytes; // the whole post file, CR LF line ends; empty when `failure` is set
    std::optional<ExportFailure> failure;
    std::vector<std::size_t> lineBreaks; // the layout's own "<BR>" in `bytes`, as WrittenPost's
};

// What a Save would write at this moment, built the way a Save builds it: the release validation,
// the settings file read afresh, the site's template set, the options read after the settings file
// was found, and the site's writer. Shows nothing and writes nothing.
ComposedPost ComposePost(Site site, const ReleaseRecord& record,
                         const std::filesystem::path& programDirectory,
                         const CBiographyList& biographyList,
                         const std::function<ExportOptions()>& readOptions);

// The same with the settings file read before, for a caller that reads it once for everything.
ComposedPost ComposePost(Site site, const ReleaseRecord& record, const SettingsSnapshot& settings,
                         const CBiographyList& biographyList,
                         const std::function<ExportOptions()>& readOptions);

// One Save, from the save-file question to the complete post file. Writes nothing unless every
// step before the write succeeded, and replaces the file only with the complete post. True once
// the post is written.
bool RunExport(Site site, const ReleaseRecord& record,
               const std::filesystem::path& programDirectory, const CBiographyList& biographyList,
               ExportHost& host);
