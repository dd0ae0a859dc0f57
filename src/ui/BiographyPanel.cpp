#include "ui/BiographyPanel.h"

#include "release/ControlIds.h"

BiographyPanel::BiographyPanel(const DialogControls& controls, CBiographyList& biographyList,
                               const std::filesystem::path& programDirectory, FormPrompts& prompts)
    : biographyList_(biographyList), programDirectory_(programDirectory), prompts_(prompts),
      listView_(controls.Get<QListWidget>(static_cast<int>(ControlId::BiographyListBox)))
{}

void BiographyPanel::Reload()
{
    ReloadBiographyList(biographyList_, programDirectory_, listView_, prompts_);
}
