#pragma once

#include "ui/FormPrompts.h"

#include <filesystem>
#include <optional>
#include <QDir>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <string>
#include <vector>

// Answers the form's prompts in memory and remembers what it was asked.
class RecordingPrompts final : public FormPrompts
{
public:
    std::optional<std::filesystem::path> AskSavePath() override;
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

    int saveQuestions = 0;
    std::vector<std::string> messages; // Windows-1251, in the order shown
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
    QTemporaryDir folder_;
};

// Reads the entries of the next popup menu from inside its modal loop, then chooses the one
// named `entry`.
class PopupMenuChooser final : public QObject
{
    Q_OBJECT

public:
    explicit PopupMenuChooser(QString entry);

    QStringList entries;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QString entry_;
};

class CReleaseFormDlg;

// A file of tests/gui/data.
QString TestDataPath(const QString& fileName);

// Types `text` into `widget` key by key, as a keyboard would: characters outside ASCII arrive as
// key events carrying their text, and a line break as Ctrl+Enter.
void TypeText(QWidget& widget, const QString& text);

// Enters a release file of the command-line renderer into the form as a user would: each field
// clicked into and typed, each array element one line, each option clicked to its state. Throws
// std::invalid_argument for a member the form has no control for.
void EnterReleaseFile(const CReleaseFormDlg& form, const QJsonObject& release);

// The bytes of a file, or nothing when it does not exist.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);
