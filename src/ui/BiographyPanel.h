#pragma once

#include "settings/BiographyList.h"
#include "ui/DialogBuilder.h"
#include "ui/FormPrompts.h"
#include "ui/ListWidgetBiographyView.h"

#include <filesystem>

// The "Biography" group of the release form: the list box of reference names (1028), "Add" (5),
// "Use" (1030) and the hidden copy edit (1029), all made by the form's template.
class BiographyPanel
{
public:
    BiographyPanel(const DialogControls& controls, CBiographyList& biographyList,
                   const std::filesystem::path& programDirectory, FormPrompts& prompts);

    // Loads the list and the list box afresh from the settings file of the program directory.
    void Reload();

private:
    CBiographyList& biographyList_;
    const std::filesystem::path& programDirectory_;
    FormPrompts& prompts_;
    ListWidgetBiographyView listView_;
};
