#pragma once

#include "io/UserMessages.h"

#include <string>
#include <vector>

// Keeps every message shown, in order, so that a test sees what the user would.
class RecordedMessages final : public UserMessages
{
public:
    void ShowMessage(std::string_view text) override { shown.emplace_back(text); }

    std::vector<std::string> shown;
};
