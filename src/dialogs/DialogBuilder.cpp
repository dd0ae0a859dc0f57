#include "dialogs/DialogBuilder.h"

#include "dialogs/DialogFont.h"
#include "dialogs/DialogListBox.h"
#include "dialogs/DialogTextEdit.h"
#include "dialogs/DialogUnits.h"
#include "dialogs/ProgramResources.h"

#include <array>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QWidget* MakeEdit(const ControlTemplate& control, QWidget& parent)
{
    auto* edit = new QLineEdit(control.text, &parent);
    edit->setFrame(control.styles.Has(ControlStyle::Border));
    // A Windows edit draws its text at the top, where the label beside it stands.
    edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return edit;
}

// A Windows multi-line edit wraps at its right edge unless it scrolls sideways; the vertical bar
// stays, so that the wrap width does not change as lines are added.
QWidget* MakeMultiLineEdit(const ControlTemplate& control, QWidget& parent)
{
    auto* edit = new DialogTextEdit(&parent);
    edit->setPlainText(control.text);
    const bool scrollsSideways = control.styles.Has(ControlStyle::AutoHorizontalScroll);
    edit->setLineWrapMode(scrollsSideways ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setVerticalScrollBarPolicy(control.styles.Has(ControlStyle::VerticalScroll)
                                         ? Qt::ScrollBarAlwaysOn
                                         : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!control.styles.Has(ControlStyle::Border)) {
        edit->setFrameShape(QFrame::NoFrame);
    }
    return edit;
}

QWidget* MakePushButton(const ControlTemplate& control, QWidget& parent)
{
    auto* button = new QPushButton(control.text, &parent);
    // A focused push button takes Enter, as in a Windows dialog.
    button->setAutoDefault(true);
    return button;
}

QWidget* MakeLabel(const ControlTemplate& control, QWidget& parent)
{
    auto* label = new QLabel(control.text, &parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const Qt::Alignment horizontal =
        control.styles.Has(ControlStyle::RightAligned) ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

// A Windows group box only draws a frame: the controls inside are its siblings, and it must not
// take their clicks.
QWidget* MakeGroupBox(const ControlTemplate& control, QWidget& parent)
{
    auto* group = new QGroupBox(control.text, &parent);
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    return group;
}

QWidget* MakeRadioButton(const ControlTemplate& control, QWidget& parent)
{
    auto* radio = new QRadioButton(control.text, &parent);
    radio->setAutoExclusive(false);
    return radio;
}

QWidget* MakeCheckBox(const ControlTemplate& control, QWidget& parent)
{
    return new QCheckBox(control.text, &parent);
}

QWidget* MakeListBox(const ControlTemplate& control, QWidget& parent)
{
    auto* list = new DialogListBox(control.styles.Has(ControlStyle::Sort), &parent);
    list->setVerticalScrollBarPolicy(control.styles.Has(ControlStyle::VerticalScroll)
                                         ? Qt::ScrollBarAsNeeded
                                         : Qt::ScrollBarAlwaysOff);
    if (!control.styles.Has(ControlStyle::Border)) {
        list->setFrameShape(QFrame::NoFrame);
    }
    return list;
}

// An icon control shows its icon at the icon's own size, whatever the template's size says.
constexpr int kIconSize = 32;

QWidget* MakeIcon(const ControlTemplate& control, QWidget& parent)
{
    auto* label = new QLabel(&parent);
    label->setPixmap(LoadIconResource(control.text.toInt()).pixmap(kIconSize, kIconSize));
    return label;
}

struct KindTraits
{
    ControlKind kind;
    const char* classSuffix; // object names end with their class
    bool focusable;
    QWidget* (*make)(const ControlTemplate&, QWidget&);
};

constexpr std::array<KindTraits, 9> kKindTraits = {{
    {ControlKind::Edit, "LineEdit", true, &MakeEdit},
    {ControlKind::MultiLineEdit, "TextEdit", true, &MakeMultiLineEdit},
    {ControlKind::PushButton, "PushButton", true, &MakePushButton},
    {ControlKind::Label, "Label", false, &MakeLabel},
    {ControlKind::GroupBox, "GroupBox", false, &MakeGroupBox},
    {ControlKind::RadioButton, "RadioButton", true, &MakeRadioButton},
    {ControlKind::CheckBox, "CheckBox", true, &MakeCheckBox},
    {ControlKind::ListBox, "ListView", true, &MakeListBox},
    {ControlKind::Icon, "Label", false, &MakeIcon},
}};

// One row per kind, in the kind's order, so that a kind is its row's index.
constexpr bool OneRowPerKindInOrder()
{
    for (std::size_t row = 0; row < kKindTraits.size(); ++row) {
        if (kKindTraits[row].kind != static_cast<ControlKind>(row)) {
            return false;
        }
    }
    return kKindTraits.size() == static_cast<std::size_t>(ControlKind::Icon) + 1;
}
static_assert(OneRowPerKindInOrder(), "kKindTraits lists every ControlKind once, in its order");

const KindTraits& TraitsOf(ControlKind kind)
{
    return kKindTraits.at(static_cast<std::size_t>(kind));
}

Qt::WindowFlags WindowFlagsOf(const StyleSet<WindowStyle>& styles)
{
    // A window of its own gets its own task-bar entry; a dialog rides on its owner's.
    Qt::WindowFlags flags = styles.Has(WindowStyle::AppWindow) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    if (styles.Has(WindowStyle::Caption)) {
        flags |= Qt::WindowTitleHint;
    }
    if (styles.Has(WindowStyle::SystemMenu)) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    return flags;
}

} // namespace

void DialogControls::Add(int id, QWidget& widget)
{
    widgets_[id] = &widget;
}

QWidget* DialogControls::Find(int id) const
{
    const auto found = widgets_.find(id);
    return found == widgets_.end() ? nullptr : found->second;
}

DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate)
{
    const QFont font = DialogFont(dialogTemplate.fontFamily, dialogTemplate.fontPointSize);
    const DialogUnits units(font);
    dialog.setWindowFlags(WindowFlagsOf(dialogTemplate.styles));
    dialog.setWindowTitle(dialogTemplate.caption);
    dialog.setFont(font);
    dialog.setFixedSize(units.MapSize(dialogTemplate.width, dialogTemplate.height));

    DialogControls controls;
    std::vector<QWidget*> groupBoxes;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        const KindTraits& traits = TraitsOf(control.kind);
        QWidget* widget = traits.make(control, dialog);
        widget->setObjectName(control.name + QLatin1String(traits.classSuffix));
        widget->setGeometry(units.MapRect(control.x, control.y, control.width, control.height));
        if (control.kind == ControlKind::Icon) {
            widget->resize(kIconSize, kIconSize);
        }
        const bool tabStop = control.styles.Has(ControlStyle::TabStop);
        widget->setFocusPolicy(!traits.focusable ? Qt::NoFocus
                               : tabStop         ? Qt::StrongFocus
                                                 : Qt::ClickFocus);
        const bool hidden = control.styles.Has(ControlStyle::Hidden);
        if (hidden) {
            widget->hide();
        }
        if (tabStop && !hidden && controls.firstTabStop == nullptr) {
            controls.firstTabStop = widget;
        }
        if (control.kind == ControlKind::GroupBox) {
            groupBoxes.push_back(widget);
        }
        if (control.id != ControlTemplate::kNoId) {
            controls.Add(control.id, *widget);
        }
    }
    // Frames lie beneath the controls they enclose, however the template orders them.
    for (QWidget* group : groupBoxes) {
        group->lower();
    }
    return controls;
}

void SetDefaultCommand(const DialogControls& controls, int id)
{
    controls.Get<QPushButton>(id).setDefault(true);
}
