#pragma once

#include "dialogs/DialogBuilder.h"
#include "settings/BiographyList.h"
#include "ui/FormPrompts.h"
#include "ui/ListWidgetBiographyView.h"

#include <filesystem>
#include <QObject>

class QListWidget;

// The "Biography" group of the release form: the list box of reference names (1028), "Add" (5),
// "Use" (1030) and the hidden copy edit (1029), all made by the form's template. "Use" needs no
// handler; a Save reads it.
class BiographyPanel final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kAddButton = 5;

    BiographyPanel(const DialogControls& controls, CBiographyList& biographyList,
                   const std::filesystem::path& programDirectory, FormPrompts& prompts);

    // Loads the list and the list box afresh from the settings file of the program directory.
    void Reload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnAdd();
    void OnCopy();

    QListWidget& list_;
    CBiographyList& biographyList_;
    const std::filesystem::path& programDirectory_;
    FormPrompts& prompts_;
    ListWidgetBiographyView listView_;
};
