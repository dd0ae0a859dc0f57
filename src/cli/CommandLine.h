#pragma once

#include "post/Site.h"
#include "settings/SettingsFile.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What one run of the renderer is asked to do.
struct RenderRequest
{
    Site site = Site::CorvidHall;
    std::optional<std::filesystem::path> settingsFile; // named Sleevescribe.ini
    std::optional<std::filesystem::path> outputFile;
    std::filesystem::path releaseFile;
};

struct ParsedCommandLine
{
    std::optional<RenderRequest> request;
    bool help = false;
    std::string error; // a usage error, when neither `request` nor `help` is set
};

// `arguments` leaves out the program's name.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments);

std::string_view UsageText();
