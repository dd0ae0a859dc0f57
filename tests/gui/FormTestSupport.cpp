/*
 * Drives the release form as a user at keyboard and mouse would, and stands in for that user where
 * the form asks something. A started form moves the process into a fresh working folder, copies in
 * a settings file, and only then builds the form on prompts that answer from preset values and
 * record each call. Text goes in as key events, options as mouse clicks, and a JSON release is
 * split over those two paths by its member names. The working directory belongs to the whole
 * process, so nested working folders must end in the reverse order of their making.
 */
#include "FormTestSupport.h"

#include "release/ReleaseFields.h"
#include "settings/SettingsFile.h"
#include "ui/ReleaseFormDlg.h"
#include "ui/Windows1251QString.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimerEvent>
#include <stdexcept>

namespace {

QString QtPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

} // namespace

std::optional<std::filesystem::path> RecordingPrompts::AskSavePath()
{
    ++saveQuestions;
    return savePath;
}

bool RecordingPrompts::AskYesNo(const QString& question)
{
    questions.push_back(question);
    if (answers.empty()) {
        return false;
    }
    const bool answer = answers.front();
    // Each answer serves one question: with {true, false} the first gets Yes, the second No, and a
    // third finds the list empty and gets No as well.
    answers.erase(answers.begin());
    return answer;
}

void RecordingPrompts::ShowText(const QString& text)
{
    texts.push_back(text);
    RecordMessage(ToWindows1251(text));
}

std::optional<std::filesystem::path> RecordingPrompts::AskDraftSavePath()
{
    ++draftSaveQuestions;
    return draftSavePath;
}

std::optional<std::filesystem::path> RecordingPrompts::AskDraftOpenPath()
{
    ++draftOpenQuestions;
    return draftOpenPath;
}

bool RecordingPrompts::ConfirmDiscardChanges()
{
    ++discardQuestions;
    return discardChanges;
}

std::optional<std::filesystem::path> RecordingPrompts::AskMusicFolder()
{
    ++musicQuestions;
    return musicFolder;
}

std::vector<std::filesystem::path> RecordingPrompts::AskMusicFiles()
{
    ++musicQuestions;
    return musicFiles;
}

bool RecordingPrompts::AskReplacePlayList()
{
    ++replaceQuestions;
    return replacePlayList;
}

void RecordingPrompts::ShowImportWarnings(std::span<const std::string> warnings)
{
    importWarnings.emplace_back(warnings.begin(), warnings.end());
}

void RecordingPrompts::ShowMessage(std::string_view text)
{
    texts.push_back(Windows1251ToQString(text));
    RecordMessage(text);
}

// Adds one entry to each of three lists, so the same index in messages, windowVisibleAtMessage and
// focusAtMessage speaks of the same message. The focus entry is null when no widget has the focus,
// and can be used only while its widget lives.
void RecordingPrompts::RecordMessage(std::string_view text)
{
    messages.emplace_back(text);
    bool visible = false;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        visible = visible || window->isVisible();
    }
    windowVisibleAtMessage.push_back(visible);
    focusAtMessage.push_back(QApplication::focusWidget());
}

WorkingFolder::WorkingFolder() : previous_(QDir::currentPath())
{
    if (!QDir::setCurrent(QtPath(folder_.Path()))) {
        throw std::runtime_error("cannot make a temporary working folder");
    }
}

WorkingFolder::~WorkingFolder()
{
    // Runs before folder_ is destroyed, so the process has left the temporary folder by then.
    QDir::setCurrent(previous_);
}

QString TestDataPath(const QString& fileName)
{
    return QStringLiteral(SLEEVESCRIBE_GUI_TEST_DATA "/") + fileName;
}

StartedForm::StartedForm(const QString& settingsFile)
{
    if (!settingsFile.isEmpty()) {
        folder.AddSettingsFile(settingsFile);
    }
    // Built only once the settings file is in the working folder. The form is declared after
    // prompts and biographyList, so it is destroyed before them.
    form = std::make_unique<CReleaseFormDlg>(biographyList, prompts);
    form->show();
    active = QTest::qWaitForWindowActive(form.get());
}

void StartedForm::Enter(ControlId id, const QString& text) const
{
    auto& widget = Control<QWidget>(id);
    // With the mouse as reason a line edit does not select its content, as it would after Tab, so
    // what is typed joins the text already there instead of replacing it.
    widget.setFocus(Qt::MouseFocusReason);
    TypeText(widget, text);
}

void StartedForm::Click(int buttonId) const
{
    QTest::mouseClick(&Control<QPushButton>(buttonId), Qt::LeftButton);
}

void WorkingFolder::AddSettingsFile(const QString& source) const
{
    // QFile::copy does not overwrite, so a second settings file for the same folder ends in the
    // exception.
    if (!QFile::copy(source, QtPath(folder_.Path() / kSettingsFileName))) {
        throw std::runtime_error("cannot copy " + source.toStdString());
    }
}

std::filesystem::path WorkingFolder::Path(const QString& fileName) const
{
    return folder_.Path() / QFile::encodeName(fileName).toStdString();
}

void TypeText(QWidget& widget, const QString& text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text.at(at);
        if (character == QLatin1Char('\n')) {
            QTest::keyClick(&widget, Qt::Key_Return, Qt::ControlModifier);
        } else if (character.unicode() < 0x80) {
            QTest::keyClick(&widget, character.toLatin1());
        } else {
            // A character beyond the basic plane takes two UTF-16 units, and both must travel in
            // one event: for 😀 length is 2, mid() takes the pair, and the index moves one extra so
            // that the low half is not sent again.
            const qsizetype length = character.isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, text.mid(at, length),
                                Qt::NoModifier);
            at += length - 1;
        }
    }
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that is there but cannot be opened also counts as nothing, while an empty file gives
    // an empty string.
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

namespace {

QString Name(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

struct OptionButton
{
    const char* option;
    ControlId whenOn;  // the control that shows the option on
    ControlId whenOff; // the control clicked to turn it off
};

// A check box is clicked to change its own state; a radio pair by clicking the other radio.
constexpr std::array<OptionButton, 6> kOptionButtons = {{
    {"emphasizeReview", ControlId::EmphasizeReviewCheck, ControlId::EmphasizeReviewCheck},
    {"emphasizeTrackList", ControlId::EmphasizeTrackListCheck, ControlId::EmphasizeTrackListCheck},
    {"emphasizePersonnel", ControlId::EmphasizePersonnelCheck, ControlId::EmphasizePersonnelCheck},
    {"trackListFirst", ControlId::FirstTracklistRadio, ControlId::FirstPersonnelRadio},
    {"urlsHorizontal", ControlId::HorizontallyRadio, ControlId::VerticallyRadio},
    {"autolinkArtists", ControlId::AutolinkCheck, ControlId::AutolinkCheck},
}};

QWidget& ControlOf(const CReleaseFormDlg& form, ControlId id)
{
    return form.controls().Get<QWidget>(static_cast<int>(id));
}

void TypeInto(const CReleaseFormDlg& form, ControlId id, const QString& text)
{
    QWidget& widget = ControlOf(form, id);
    widget.setFocus(Qt::MouseFocusReason);
    TypeText(widget, text);
}

// Options the object leaves out keep the state the form has. A value that is not a boolean reads
// as false.
void SetOptions(const CReleaseFormDlg& form, const QJsonObject& options)
{
    for (auto member = options.begin(); member != options.end(); ++member) {
        const auto* button = std::find_if(kOptionButtons.begin(), kOptionButtons.end(),
                                          [&member](const OptionButton& entry) {
                                              return member.key() == QLatin1String(entry.option);
                                          });
        if (button == kOptionButtons.end()) {
            throw std::invalid_argument("no control for the option " + member.key().toStdString());
        }
        const bool on =
            form.controls().Get<QAbstractButton>(static_cast<int>(button->whenOn)).isChecked();
        // Clicks only on a difference, since a click on a check box that is already right would
        // flip it. With trackListFirst on and false wanted, the click goes to FirstPersonnelRadio.
        if (on != member.value().toBool()) {
            QTest::mouseClick(&ControlOf(form, on ? button->whenOff : button->whenOn),
                              Qt::LeftButton);
        }
    }
}

} // namespace

void EnterReleaseFile(const CReleaseFormDlg& form, const QJsonObject& release)
{
    // QJsonObject runs through its keys in sorted order, so the fields are filled in that order
    // and not in the file's. Members before an unknown one have already been entered when the
    // exception comes.
    for (auto member = release.begin(); member != release.end(); ++member) {
        const QString& key = member.key();
        const auto* single =
            std::find_if(kSingleLineFields.begin(), kSingleLineFields.end(),
                         [&key](const SingleLineField& field) { return key == Name(field.name); });
        const auto* multi =
            std::find_if(kMultiLineFields.begin(), kMultiLineFields.end(),
                         [&key](const MultiLineField& field) { return key == Name(field.name); });
        if (single != kSingleLineFields.end()) {
            TypeInto(form, single->control, member.value().toString());
        } else if (multi != kMultiLineFields.end()) {
            QStringList lines;
            for (const auto& line : member.value().toArray()) {
                lines << line.toString();
            }
            TypeInto(form, multi->control, lines.join(QLatin1Char('\n')));
        } else if (key == QLatin1String("linkText")) {
            // Emptied first because typing adds to what is there; the other text fields are typed
            // into as they stand.
            form.controls().Get<QLineEdit>(static_cast<int>(ControlId::LinkTextEdit)).clear();
            TypeInto(form, ControlId::LinkTextEdit, member.value().toString());
        } else if (key == QLatin1String("options")) {
            SetOptions(form, member.value().toObject());
        } else {
            throw std::invalid_argument("no control for the release member " + key.toStdString());
        }
    }
}

PopupMenuChooser::PopupMenuChooser(QString entry) : entry_(std::move(entry))
{
    // A zero timer fires whenever the event loop has nothing else to do, and the menu's own loop
    // delivers it too. That lets the handler run while the code that opened the menu is still
    // waiting.
    startTimer(0);
}

void PopupMenuChooser::timerEvent(QTimerEvent* event)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return;
    }
    killTimer(event->timerId());
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
        entries << action->text();
        shortcuts << action->shortcut().toString();
        shortcutsShown +=
            !action->isSeparator() && action->isShortcutVisibleInContextMenu() ? 1 : 0;
        // When two entries carry the same text the last one is chosen; with no match the pointer
        // stays null and the menu is just closed.
        chosen = action->text() == entry_ ? action : chosen;
    }
    // Closed before the command runs, so that whatever it starts does not find the popup still
    // open.
    menu->close();
    if (chosen != nullptr) {
        chosen->trigger();
    }
}
