#pragma once

#include "io/UserMessages.h"

#include <filesystem>
#include <optional>

// The modal questions and messages of the release form, so that tests answer them in memory.
class FormPrompts : public UserMessages
{
public:
    // The file the user chose to save a post into, or nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> AskSavePath() = 0;
    // The draft file to write, or to read, or nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> AskDraftSavePath() = 0;
    virtual std::optional<std::filesystem::path> AskDraftOpenPath() = 0;
    // Whether the user lets go of changes that no draft or post keeps.
    virtual bool ConfirmDiscardChanges() = 0;
};
