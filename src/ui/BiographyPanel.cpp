/*
 * Runs a list box of biography references: it shows their names, answers mouse presses and tool
 * tips through an event filter, and offers copy, edit, delete and add as actions. The menu, the
 * Add button and the double-click timer lead to the same private handlers, which take the chosen
 * name from the selection. Adding, editing and deleting leave the model alone and rely on a reload
 * to refill it, after which the selection is put back by name or, failing that, by position.
 */
#include "ui/BiographyPanel.h"

#include "dialogs/DialogListBox.h"
#include "dialogs/ProgramResources.h"
#include "release/ControlIds.h"
#include "settings/BiographyLoaders.h"
#include "settings/BiographyReferenceAdder.h"
#include "ui/AddBiographyDlg.h"
#include "ui/Windows1251QString.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

namespace {

constexpr std::string_view kNoChoice = "No choice in Bio-list!";

} // namespace

// `list_` must stay declared ahead of `names_`, which is built from it and becomes its child. The
// list, the program directory and the prompts are kept by reference and must outlive the panel.
BiographyPanel::BiographyPanel(const DialogControls& controls, CBiographyList& biographyList,
                               const std::filesystem::path& programDirectory, FormPrompts& prompts)
    : list_(controls.Get<DialogListBox>(static_cast<int>(ControlId::BiographyListBox))),
      biographyList_(biographyList), programDirectory_(programDirectory), prompts_(prompts),
      names_(*new BiographyNamesModel(list_.sorts(), &list_)),
      copyAction_(MakeAction(kCopyNameStringId, &BiographyPanel::OnCopy)),
      editAction_(MakeAction(kEditReferenceStringId, &BiographyPanel::OnEdit)),
      deleteAction_(MakeAction(kDeleteReferenceStringId, &BiographyPanel::OnDelete)),
      addAction_(MakeAction(kAddReferenceStringId, &BiographyPanel::OnAdd)),
      copyTimer_(new QTimer(this))
{
    list_.setModel(&names_);
    copyTimer_->setSingleShot(true);
    copyTimer_->setInterval(0);
    connect(copyTimer_, &QTimer::timeout, this, &BiographyPanel::OnCopy);
    connect(&controls.Get<QPushButton>(kAddButton), &QPushButton::clicked, this,
            &BiographyPanel::OnAdd);
    // The Delete key deletes while the list box has the focus, as the menu's command does.
    deleteAction_->setShortcut(QKeySequence::Delete);
    // This context ties the shortcut to the widgets the action has been added to, so it does
    // nothing until `addAction` below.
    deleteAction_->setShortcutContext(Qt::WidgetShortcut);
    list_.addAction(deleteAction_);
    list_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&list_, &QWidget::customContextMenuRequested, this, &BiographyPanel::OnContextMenu);
    // Double-clicks anywhere in the box, presses below the last name, and tool tips.
    list_.viewport()->installEventFilter(this);
}

QAction* BiographyPanel::MakeAction(int textId, void (BiographyPanel::*command)())
{
    auto* action = new QAction(LoadResourceString(textId), this);
    connect(action, &QAction::triggered, this, command);
    return action;
}

void BiographyPanel::Reload(std::optional<PreloadedReferences> preloaded)
{
    ReloadBiographyList(biographyList_, programDirectory_, names_, prompts_, std::move(preloaded));
}

// A scroll area gets its mouse events on the viewport, so the filter sits there and event
// positions are already in the coordinates `indexAt` expects. Returning true keeps the event from
// the view.
bool BiographyPanel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonPress:
        return OnMouseEvent(*static_cast<QMouseEvent*>(event)) ||
               QObject::eventFilter(watched, event);
    case QEvent::ToolTip:
        ShowToolTip(*static_cast<QHelpEvent*>(event));
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool BiographyPanel::OnMouseEvent(const QMouseEvent& mouse)
{
    if (mouse.type() == QEvent::MouseButtonDblClick && mouse.button() == Qt::LeftButton) {
        copyTimer_->start();
    }
    // A list box keeps its selection on a click below its last name; the view would clear it.
    if (!list_.indexAt(mouse.position().toPoint()).isValid()) {
        list_.setFocus(Qt::MouseFocusReason);
        return true;
    }
    return false;
}

void BiographyPanel::ShowToolTip(const QHelpEvent& help)
{
    const QModelIndex index = list_.indexAt(help.pos());
    if (!index.isValid()) {
        QToolTip::hideText();
        return;
    }
    // The tip goes away once the cursor leaves the row's rectangle. A name without a URL gives an
    // empty text, which hides the tip.
    QToolTip::showText(help.globalPos(), UrlOf(names_.NameAt(index.row())), list_.viewport(),
                       list_.visualRect(index));
}

void BiographyPanel::OnContextMenu(const QPoint& at)
{
    const bool selected = !SelectedName().isEmpty();
    copyAction_->setEnabled(selected);
    editAction_->setEnabled(selected);
    deleteAction_->setEnabled(selected);
    QMenu menu(&list_);
    menu.addAction(copyAction_);
    menu.addAction(editAction_);
    menu.addAction(deleteAction_);
    menu.addSeparator();
    menu.addAction(addAction_);
    menu.exec(list_.viewport()->mapToGlobal(at));
    // A disabled action ignores its shortcut too, so without this the Delete key would stay dead
    // after a menu opened with nothing selected. `OnDelete` checks the selection itself.
    deleteAction_->setEnabled(true);
}

void BiographyPanel::OnAdd()
{
    CAddBiographyDlg dialog(programDirectory_, prompts_, list_.window());
    dialog.DoModal();
    // The selected name is read before the reload starts, so an empty `writtenName` keeps the
    // present selection.
    ReloadSelecting(dialog.writtenName().isEmpty() ? SelectedName() : dialog.writtenName());
}

void BiographyPanel::OnCopy()
{
    const QString name = SelectedName();
    if (name.isEmpty()) {
        // A double-click with nothing selected ends here; the menu disables its copy command in
        // that case.
        prompts_.ShowMessage(kNoChoice);
        return;
    }
    QGuiApplication::clipboard()->setText(name + QLatin1Char(' '));
}

void BiographyPanel::OnEdit()
{
    const QString name = SelectedName();
    if (name.isEmpty()) {
        return;
    }
    CAddBiographyDlg dialog(programDirectory_, prompts_, list_.window());
    dialog.DoModalEdit(name);
    ReloadSelecting(dialog.writtenName().isEmpty() ? name : dialog.writtenName());
}

void BiographyPanel::OnDelete()
{
    const QString name = SelectedName();
    if (name.isEmpty() ||
        !prompts_.AskYesNo(LoadResourceString(kDeleteQuestionStringId).arg(name))) {
        return;
    }
    CBiographyReferenceAdder references;
    if (!references.Open(programDirectory_, prompts_)) {
        Reload();
        return;
    }
    // The name is looked up afresh in the references just opened, which need not match the list on
    // show. A name no longer there takes the refusal's message instead of a removal.
    const std::optional<BiographyRef> reference = references.Find(ToWindows1251(name));
    const ReferenceOutcome outcome =
        reference ? references.Remove(reference->name) : UnknownNameRefusal(ToWindows1251(name));
    if (!outcome.message.empty()) {
        prompts_.ShowMessage(outcome.message);
    }
    ReloadSelecting(name);
}

void BiographyPanel::ReloadSelecting(const QString& name)
{
    // Must be read before the reload, since a model reset drops the current index. With five
    // names, deleting row 2 selects the new row 2, while deleting row 4 gives min(4, 3) = 3, the
    // new last row. An emptied list, or no current row, gives -1 and selects nothing.
    const int selectedRow = list_.currentIndex().row();
    Reload();
    const int found = names_.RowOf(name);
    const int row = found >= 0 ? found : std::min(selectedRow, names_.rowCount() - 1);
    if (!name.isEmpty() && row >= 0) {
        list_.selectionModel()->setCurrentIndex(names_.index(row),
                                                QItemSelectionModel::ClearAndSelect);
    }
}

// Returns text of its own, not a view of the model's bytes, so the result stays valid across a
// reload. Empty means nothing is selected.
QString BiographyPanel::SelectedName() const
{
    const QModelIndexList selected = list_.selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString()
                              : Windows1251ToQString(names_.NameAt(selected.first().row()));
}

QString BiographyPanel::UrlOf(std::string_view listed) const
{
    // Compares the raw Windows-1251 bytes; of records with the same name the first one's URL is
    // taken.
    for (std::size_t i = 0; i < biographyList_.count(); ++i) {
        if (biographyList_[i].name == listed) {
            return Windows1251ToQString(biographyList_[i].url);
        }
    }
    return {};
}
