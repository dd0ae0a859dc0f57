#pragma once

#include "release/ControlIds.h"
#include "settings/BiographyList.h"
#include "support/TempFolder.h"
#include "ui/FormPrompts.h"
#include "ui/ReleaseFormDlg.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <QDir>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

// Answers the form's prompts in memory and remembers what it was asked.
class RecordingPrompts final : public FormPrompts
{
public:
    std::optional<std::filesystem::path> AskSavePath() override;
    std::optional<std::filesystem::path> AskDraftSavePath() override;
    std::optional<std::filesystem::path> AskDraftOpenPath() override;
    bool ConfirmDiscardChanges() override;
    std::optional<std::filesystem::path> AskMusicFolder() override;
    std::vector<std::filesystem::path> AskMusicFiles() override;
    bool AskReplacePlayList() override;
    void ShowImportWarnings(std::span<const std::string> warnings) override;
    void ShowMessage(std::string_view text) override;
    bool AskYesNo(const QString& question) override;
    void ShowText(const QString& text) override;

    // What the next save-file question returns; nothing means the user cancelled.
    std::optional<std::filesystem::path> savePath;
    // The answers to the next Yes/No questions, first first; No once they run out.
    std::vector<bool> answers;
    std::vector<QString> questions;
    // Every message as shown, also those that ShowMessage shows in Windows-1251.
    std::vector<QString> texts;
    // What the draft dialogs return, and the answer to the question before changes are dropped.
    std::optional<std::filesystem::path> draftSavePath;
    std::optional<std::filesystem::path> draftOpenPath;
    bool discardChanges = true;

    int saveQuestions = 0;
    int draftSaveQuestions = 0;
    int draftOpenQuestions = 0;
    int discardQuestions = 0;

    // What the import's questions return, and how often each was asked.
    std::optional<std::filesystem::path> musicFolder;
    std::vector<std::filesystem::path> musicFiles;
    bool replacePlayList = false;
    int musicQuestions = 0;
    int replaceQuestions = 0;
    std::vector<std::vector<std::string>> importWarnings; // UTF-8, one list per message
    std::vector<std::string> messages;                    // Windows-1251, in the order shown
    // Whether some window of the program was visible as each message was shown.
    std::vector<bool> windowVisibleAtMessage;
    // The widget that had the keyboard focus as each message was shown.
    std::vector<QWidget*> focusAtMessage;

private:
    void RecordMessage(std::string_view text);
};

// A fresh temporary folder made the working directory for the object's lifetime, so that the form
// takes it as its program directory.
class WorkingFolder
{
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // Copies a settings file into the folder as Sleevescribe.ini.
    void AddSettingsFile(const QString& path) const;
    std::filesystem::path Path(const QString& fileName) const;

private:
    QString previous_;
    TempFolder folder_;
};

// Reads the entries of the next popup menu from inside its modal loop, then chooses the one
// named `entry`.
class PopupMenuChooser final : public QObject
{
    Q_OBJECT

public:
    explicit PopupMenuChooser(QString entry);

    QStringList entries;    // a separator is an empty text
    QStringList shortcuts;  // as Qt names them, in the order of the entries
    int shortcutsShown = 0; // commands, not separators, that show their shortcut

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QString entry_;
};

// A file of tests/gui/data.
QString TestDataPath(const QString& fileName);

// A release form started in a fresh working folder holding `settingsFile` as its settings file
// (none when empty), shown, with its window active.
class StartedForm
{
public:
    explicit StartedForm(
        const QString& settingsFile = TestDataPath(QStringLiteral("Sleevescribe.ini")));

    template <typename Widget> Widget& Control(int id) const
    {
        return form->controls().Get<Widget>(id);
    }
    template <typename Widget> Widget& Control(ControlId id) const
    {
        return Control<Widget>(static_cast<int>(id));
    }

    // Clicks into a field and types; the field is captured when the focus leaves it.
    void Enter(ControlId id, const QString& text) const;
    void Click(int buttonId) const;

    WorkingFolder folder;
    RecordingPrompts prompts;
    CBiographyList biographyList;
    std::unique_ptr<CReleaseFormDlg> form;
    bool active = false;
};

// Types `text` into `widget` key by key, as a keyboard would: characters outside ASCII arrive as
// key events carrying their text, and a line break as Ctrl+Enter.
void TypeText(QWidget& widget, const QString& text);

// Enters a release file of the command-line renderer into the form as a user would: each field
// clicked into and typed, each array element one line, each option clicked to its state. Throws
// std::invalid_argument for a member the form has no control for.
void EnterReleaseFile(const CReleaseFormDlg& form, const QJsonObject& release);

// The bytes of a file, or nothing when it does not exist.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);
