#include "ui/BiographyPanel.h"

#include "release/ControlIds.h"
#include "settings/BiographyLoaders.h"
#include "ui/AddBiographyDlg.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace {

constexpr std::string_view kNoChoice = "No choice in Bio-list!";

} // namespace

BiographyPanel::BiographyPanel(const DialogControls& controls, CBiographyList& biographyList,
                               const std::filesystem::path& programDirectory, FormPrompts& prompts)
    : list_(controls.Get<QListWidget>(static_cast<int>(ControlId::BiographyListBox))),
      biographyList_(biographyList), programDirectory_(programDirectory), prompts_(prompts),
      listView_(list_)
{
    connect(&controls.Get<QPushButton>(kAddButton), &QPushButton::clicked, this,
            &BiographyPanel::OnAdd);
    // A double-click anywhere in the box counts, on an item or below the last one.
    list_.viewport()->installEventFilter(this);
}

void BiographyPanel::Reload()
{
    ReloadBiographyList(biographyList_, programDirectory_, listView_, prompts_);
}

bool BiographyPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        OnCopy();
    }
    return QObject::eventFilter(watched, event);
}

void BiographyPanel::OnAdd()
{
    CAddBiographyDlg dialog(programDirectory_, prompts_, list_.window());
    dialog.DoModal();
    Reload();
}

void BiographyPanel::OnCopy()
{
    const QList<QListWidgetItem*> selected = list_.selectedItems();
    if (selected.isEmpty()) {
        prompts_.ShowMessage(kNoChoice);
        return;
    }
    QGuiApplication::clipboard()->setText(selected.first()->text() + QLatin1Char(' '));
}
