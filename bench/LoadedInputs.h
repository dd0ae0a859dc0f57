#pragma once

#include "format/ReleaseFile.h"
#include "io/UserMessages.h"
#include "settings/BiographyList.h"
#include "settings/BiographyLoaders.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The inputs read the way the program reads them, for the cases that run its code in-process.
// Each loader returns nothing, with the reason in `error`, when the input is not what
// sleevescribe-bench-inputs made.

// Stands in for the form's list box and message box: counts the names, keeps the last message.
class QuietForm final : public BiographyListView, public UserMessages
{
public:
    void Clear() override { names = 0; }
    void AddItem(std::string_view /*name*/) override { ++names; }
    void ShowMessage(std::string_view text) override { message = text; }

    std::size_t names = 0;
    std::string message;
};

// The maximal release, parsed from the release file.
std::optional<ReleaseFile> LoadBenchRelease(std::string& error);

// The list as the form holds it after it has started: display names from the settings file with
// that many references.
std::optional<CBiographyList> LoadDisplayList(int references, std::string& error);
