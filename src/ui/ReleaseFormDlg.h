#pragma once

#include "dialogs/DialogBuilder.h"
#include "post/ExportCommand.h"
#include "preview/FormPreview.h"
#include "release/ReleaseRecord.h"
#include "ui/BiographyPanel.h"
#include "ui/FormExportHost.h"
#include "ui/FormMusicImport.h"
#include "ui/FormPrompts.h"

#include <filesystem>
#include <future>
#include <optional>
#include <QAction>
#include <QDialog>
#include <QKeySequence>
#include <vector>

class CBiographyList;
class FormDrafts;
struct ReleaseDocument;

// The release form: the program's one main window, made from dialog template 102. It owns the
// release record, which field capture fills as the user leaves each field, and runs the two Saves.
class CReleaseFormDlg final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 102;
    static constexpr int kSaveLanternSquareButton = 1;
    static constexpr int kExitButton = 2;
    static constexpr int kDefaultCommandButton = 3;
    static constexpr int kSaveCorvidHallButton = 4;

    // Runs the start sequence: the message of a missing settings file shows before the form does.
    // The settings file is read from `programDirectory` (with its trailing separator), or from
    // the working folder when that is empty.
    CReleaseFormDlg(CBiographyList& biographyList, FormPrompts& prompts,
                    std::filesystem::path programDirectory = {});

    const ReleaseRecord& record() const { return record_; }
    const std::filesystem::path& programDirectory() const { return programDirectory_; }
    const DialogControls& controls() const { return controls_; }
    BiographyPanel& biographyPanel() { return biographyPanel_; }
    FormPreview& preview() { return preview_; }
    FormMusicImport& musicImport() { return musicImport_; }
    FormDrafts& drafts() { return *drafts_; }

    // Fills the form from the document as if the user had typed it: every value the document
    // sets goes into its control, the others stay, and every field is then captured.
    void EnterDocument(const ReleaseDocument& document);

Q_SIGNALS:
    // The About command of the form's context menu; the application opens the About box.
    void aboutRequested();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnInitDialog();
    void BindFieldCapture();
    void BindCommands();
    void AddAboutCommand();
    void BindMenu();
    QAction* MakeAction(const char* objectName, const QString& text, void (FormDrafts::*run)());

    void OnOK();
    void OnSaveCorvidHall();
    void OnRadioClicked(bool ExportOptions::*member);
    void UpdateRadioPairs();

    template <typename Widget> Widget& Control(ControlId id) const
    {
        return controls_.Get<Widget>(static_cast<int>(id));
    }

    FormPrompts& prompts_;
    CBiographyList& biographyList_;
    // The working folder when none is given.
    std::filesystem::path programDirectory_;
    // The biography list read on another thread while the window is built; taken by the first
    // load of the list box. Declared before the controls, so that it starts first.
    std::future<std::optional<PreloadedReferences>> preloaded_;
    DialogControls controls_;
    ReleaseRecord record_;
    // The options the radio pairs stand for; a click swaps a pair whatever the radios show.
    ExportOptions radioPairs_;
    FormExportHost exportHost_;
    BiographyPanel biographyPanel_;
    QAction* aboutAction_ = nullptr;
    FormPreview preview_;
    FormMusicImport musicImport_;
    FormDrafts* drafts_ = nullptr;

    // The context menu's commands in their order, each with its shortcut; a null action stands
    // for a separator.
    struct MenuCommand
    {
        QAction* action;
        QKeySequence shortcut;
    };
    std::vector<MenuCommand> menu_;
};
