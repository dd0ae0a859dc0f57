/*
 * Runs a modal form that writes biography references through adder_, either adding them one after
 * another or changing a single one. Both entry points first open adder_ and clear the edits. Save
 * then hands the two texts to adder_ as Windows-1251, and the outcome it gives back decides the
 * message, the focus and whether anything was written. editedKey_ selects between adding and
 * changing, and a Save can switch from the first to the second.
 */
#include "ui/AddBiographyDlg.h"

#include "dialogs/BuiltInTemplates.h"
#include "dialogs/ProgramResources.h"
#include "ui/WindowPlacement.h"
#include "ui/Windows1251QString.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The name edit's text as the rules trim it: spaces only.
QString TrimmedOfSpaces(const QString& text)
{
    // Tabs and other white space stay, unlike with QString::trimmed. "  Ann " gives begin 2 and
    // end 5, so "Ann"; text of spaces alone gives an empty string.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' ')) {
        ++begin;
    }
    while (end > begin && text.at(end - 1) == QLatin1Char(' ')) {
        --end;
    }
    return text.mid(begin, end - begin);
}

} // namespace

CAddBiographyDlg::CAddBiographyDlg(std::filesystem::path programDirectory, FormPrompts& prompts,
                                   QWidget* owner)
    : QDialog(owner), programDirectory_(std::move(programDirectory)), prompts_(prompts),
      controls_(BuildDialog(*this, LoadDialogTemplate(kTemplateId)))
{
    Edit(ReferenceFocus::NameEdit)
        .setMaxLength(static_cast<int>(CBiographyReferenceAdder::kMaxName));
    Edit(ReferenceFocus::UrlEdit).setMaxLength(static_cast<int>(CBiographyReferenceAdder::kMaxUrl));
    connect(&controls_.Get<QPushButton>(kSaveButton), &QPushButton::clicked, this,
            &CAddBiographyDlg::OnOK);
    connect(&controls_.Get<QPushButton>(kExitButton), &QPushButton::clicked, this,
            &QDialog::reject);
    OpenCentred(*this);
}

int CAddBiographyDlg::DoModal()
{
    if (!OnInitDialog()) {
        return QDialog::Rejected;
    }
    return exec();
}

int CAddBiographyDlg::DoModalEdit(const QString& listedName)
{
    // The order matters: StartEditing searches the adder that OnInitDialog opens, and fills the
    // edits that it clears.
    if (!OnInitDialog() || !StartEditing(listedName)) {
        return QDialog::Rejected;
    }
    return exec();
}

bool CAddBiographyDlg::OnInitDialog()
{
    // Enter in an edit starts the hidden command, which is none.
    SetDefaultCommand(controls_, kDefaultCommandButton);
    if (!adder_.Open(programDirectory_, prompts_)) {
        return false;
    }
    Edit(ReferenceFocus::NameEdit).clear();
    Edit(ReferenceFocus::UrlEdit).clear();
    controls_.firstTabStop->setFocus();
    return true;
}

bool CAddBiographyDlg::StartEditing(const QString& listedName)
{
    const std::optional<BiographyRef> reference = adder_.Find(ToWindows1251(listedName));
    if (!reference) {
        prompts_.ShowText(MessageText(UnknownNameRefusal(ToWindows1251(listedName)), listedName));
        return false;
    }
    // The name as Find gave it, not its display form, since Change takes this key to tell which
    // reference to replace.
    editedKey_ = reference->name;
    setWindowTitle(LoadResourceString(kEditReferenceCaptionStringId));
    Edit(ReferenceFocus::NameEdit).setText(Windows1251ToQString(DisplayName(reference->name)));
    Edit(ReferenceFocus::UrlEdit).setText(Windows1251ToQString(reference->url));
    Edit(ReferenceFocus::NameEdit).setFocus();
    return true;
}

QString CAddBiographyDlg::MessageText(const ReferenceOutcome& outcome, const QString& name)
{
    const std::string_view message = outcome.message;
    if (outcome.nameAt == std::string::npos) {
        return Windows1251ToQString(message);
    }
    // nameAt and nameSize count Windows-1251 bytes, so the message is cut before it is converted.
    // With nameAt 5 and nameSize 3, bytes 0 to 4 come before `name` and those from 8 on after it.
    return Windows1251ToQString(message.substr(0, outcome.nameAt)) + name +
           Windows1251ToQString(message.substr(outcome.nameAt + outcome.nameSize));
}

QString CAddBiographyDlg::TypedName() const
{
    return TrimmedOfSpaces(Edit(ReferenceFocus::NameEdit).text());
}

void CAddBiographyDlg::OnOK()
{
    const Windows1251Text name = ToWindows1251Counted(Edit(ReferenceFocus::NameEdit).text());
    const std::string url = ToWindows1251(Edit(ReferenceFocus::UrlEdit).text());
    const ReferenceOutcome outcome =
        editedKey_ ? adder_.Change(*editedKey_, name, url) : adder_.Add(name, url);
    // A yes loads the stored reference over what was typed and leaves the dialog open, so the next
    // Save changes it and DoModal can then return Accepted. While editing, a known name only shows
    // its message.
    if (outcome.knownName && !editedKey_) {
        const QString question =
            LoadResourceString(kEditKnownQuestionStringId).arg(MessageText(outcome, TypedName()));
        if (prompts_.AskYesNo(question) && StartEditing(TypedName())) {
            return;
        }
    } else if (!outcome.message.empty()) {
        prompts_.ShowText(MessageText(outcome, TypedName()));
    }
    if (outcome.focus != ReferenceFocus::Unchanged) {
        Edit(outcome.focus).setFocus();
    }
    if (outcome.written) {
        OnWritten();
    }
}

void CAddBiographyDlg::OnWritten()
{
    // Taken before the edits are cleared below, as it is read from the name edit.
    writtenName_ = TypedName();
    if (editedKey_) {
        accept();
        return;
    }
    Edit(ReferenceFocus::NameEdit).clear();
    Edit(ReferenceFocus::UrlEdit).clear();
}

QLineEdit& CAddBiographyDlg::Edit(ReferenceFocus field) const
{
    // The enumerator's value is the control's id; OnOK rules out Unchanged before calling this.
    return controls_.Get<QLineEdit>(static_cast<int>(field));
}
