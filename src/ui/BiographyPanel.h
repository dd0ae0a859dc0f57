#pragma once

#include "dialogs/DialogBuilder.h"
#include "settings/BiographyList.h"
#include "settings/BiographyLoaders.h"
#include "ui/BiographyNamesModel.h"
#include "ui/FormPrompts.h"

#include <filesystem>
#include <optional>
#include <QObject>
#include <QString>

class QAction;
class QHelpEvent;
class DialogListBox;
class QMouseEvent;
class QPoint;
class QTimer;

// The "Biography" group of the release form: the list box of reference names (1028), "Add" (5),
// "Use" (1030) and the hidden copy edit (1029), all made by the form's template. "Use" needs no
// handler; a Save reads it. The list box's context menu copies, edits and deletes the selected
// reference and adds new ones; each name's tool tip is its URL.
class BiographyPanel final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kAddButton = 5;

    BiographyPanel(const DialogControls& controls, CBiographyList& biographyList,
                   const std::filesystem::path& programDirectory, FormPrompts& prompts);

    // Loads the list and the list box afresh from the settings file of the program directory;
    // `preloaded` stands in for the read when it was made of the file found.
    void Reload(std::optional<PreloadedReferences> preloaded = std::nullopt);

    // The commands of the list box's context menu, in its order: Copy Name, Edit Reference...,
    // Delete Reference, Add....
    QAction& copyAction() const { return *copyAction_; }
    QAction& editAction() const { return *editAction_; }
    QAction& deleteAction() const { return *deleteAction_; }
    QAction& addAction() const { return *addAction_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* MakeAction(int textId, void (BiographyPanel::*command)());
    // True when the event is handled here and goes no further.
    bool OnMouseEvent(const QMouseEvent& mouse);
    void ShowToolTip(const QHelpEvent& help);
    void OnContextMenu(const QPoint& at);
    void OnAdd();
    void OnCopy();
    void OnEdit();
    void OnDelete();
    // Reload, then the selection on the row listing `name`, or, when it is gone, on the row
    // that took the place of the selected one.
    void ReloadSelecting(const QString& name);
    QString SelectedName() const;
    QString UrlOf(std::string_view listed) const;

    DialogListBox& list_;
    CBiographyList& biographyList_;
    const std::filesystem::path& programDirectory_;
    FormPrompts& prompts_;
    // The box's model; the box owns it.
    BiographyNamesModel& names_;
    QAction* copyAction_;
    QAction* editAction_;
    QAction* deleteAction_;
    QAction* addAction_;
    // A double-click's copy runs from here, once the event that asked for it has been handled:
    // its message is modal.
    QTimer* copyTimer_;
};
