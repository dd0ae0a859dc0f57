#pragma once

#include "io/UserMessages.h"

#include <filesystem>
#include <optional>
#include <QString>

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
};
