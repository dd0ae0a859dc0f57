#pragma once

#include "app/StartCommandLine.h"

#include <filesystem>
#include <string>

// The folder a start of the form reads its settings file from, or why it cannot.
struct StartFolder
{
    // With its trailing separator; empty for the working folder, which the form works out itself.
    std::filesystem::path programDirectory;
    std::string error;   // the form cannot start with the folder asked for
    std::string warning; // it can, but the user should know something
};

// Checks a named folder, and finds and prepares the user's own (see UserFolder.h), reading
// XDG_CONFIG_HOME and HOME.
StartFolder ResolveStartFolder(const StartRequest& request,
                               const std::filesystem::path& exampleSettings);
