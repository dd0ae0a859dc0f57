#pragma once

#include "io/UserMessages.h"

#include <filesystem>
#include <optional>
#include <QString>
#include <span>
#include <string>
#include <vector>

// The modal questions and messages of the release form, so that tests answer them in memory.
class FormPrompts : public UserMessages
{
public:
    // The file the user chose to save a post into, or nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> AskSavePath() = 0;
    // A question with Yes and No buttons; true for Yes.
    virtual bool AskYesNo(const QString& question) = 0;
    // A message like ShowMessage's, in Qt's text, for what Windows-1251 cannot hold.
    virtual void ShowText(const QString& text) = 0;
    // The draft file to write, or to read, or nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> AskDraftSavePath() = 0;
    virtual std::optional<std::filesystem::path> AskDraftOpenPath() = 0;
    // Whether the user lets go of changes that no draft or post keeps.
    virtual bool ConfirmDiscardChanges() = 0;
    // The folder of a release to import, or nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> AskMusicFolder() = 0;
    // A CUE sheet or audio files to import; none when the dialog was cancelled.
    virtual std::vector<std::filesystem::path> AskMusicFiles() = 0;
    // Whether the Play List, which holds text, may be replaced by the imported lines.
    virtual bool AskReplacePlayList() = 0;
    // The warnings of one import, all in one message; UTF-8, since they name characters that
    // Windows-1251 lacks.
    virtual void ShowImportWarnings(std::span<const std::string> warnings) = 0;
};
