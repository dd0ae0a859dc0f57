#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class RefsCommand
{
    List,
    Export,
    Add,
    Set,
    Remove,
    Rename,
    Import,
};

// What one run of sleevescribe-refs is asked to do.
struct RefsRequest
{
    RefsCommand command = RefsCommand::List;
    std::optional<std::filesystem::path> settingsFile; // named Sleevescribe.ini
    std::vector<std::string> arguments;                // the command's, UTF-8
    bool replace = false;                              // import
    bool skipBad = false;                              // import
    char separator = ',';                              // import: ',' for CSV, '\t' for TSV
};

struct ParsedRefsCommandLine
{
    std::optional<RefsRequest> request;
    bool help = false;
    std::string error; // a usage error, when neither `request` nor `help` is set
};

// `arguments` leaves out the program's name.
ParsedRefsCommandLine ParseRefsCommandLine(std::span<const std::string_view> arguments);

std::string_view RefsUsageText();
