#pragma once

#include "dialogs/DialogBuilder.h"
#include "post/ExportCommand.h"
#include "ui/FormPrompts.h"

// What a Save asks of the release form: the prompts answer the modal questions, the form's
// controls the focus moves and the option states.
class FormExportHost final : public ExportHost
{
public:
    FormExportHost(const DialogControls& controls, FormPrompts& prompts);

    std::optional<std::filesystem::path> AskSavePath() override;
    void ShowMessage(std::string_view text) override;
    void MoveFocus(ControlId control) override;
    ExportOptions ReadExportOptions() override;

private:
    const DialogControls& controls_;
    FormPrompts& prompts_;
};
