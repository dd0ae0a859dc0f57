#pragma once

#include <string_view>

// Where the core's messages to the user go: a modal box with a single OK button in the window,
// standard error in the command-line renderer, a list in tests.
class UserMessages
{
public:
    virtual ~UserMessages() = default;

    // `text` is Windows-1251; the call returns once the user has closed the message.
    virtual void ShowMessage(std::string_view text) = 0;
};

// For a caller that tells the user in its own way, or later, or not at all.
class NoMessages final : public UserMessages
{
public:
    void ShowMessage(std::string_view /*text*/) override {}
};
