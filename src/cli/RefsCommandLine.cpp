/*
 * Turns the program's arguments into a request, a call for help or an error text; it runs no
 * command itself. Parse sorts the arguments into options and positional words and stops at the
 * first error. Check then looks up the first positional word in kCommands and tests the rest
 * against the row it finds. Both report through error_, which must be empty for a request to be
 * handed out. A Parser gathers its results in its members, so ParseRefsCommandLine makes a new one
 * for each call.
 */
#include "cli/RefsCommandLine.h"

#include "cli/CommandLine.h"
#include "cli/OptionValue.h"

#include <algorithm>
#include <array>

namespace {

// One row of the command table: `arguments` is the exact count of words after the command, options
// left out, and `usage` is the tail of the message shown when the count differs.
struct CommandShape
{
    std::string_view name;
    RefsCommand command;
    std::size_t arguments;
    std::string_view usage;
};

constexpr std::array<CommandShape, 7> kCommands = {{
    {"list", RefsCommand::List, 0, "list"},
    {"export", RefsCommand::Export, 0, "export"},
    {"add", RefsCommand::Add, 2, "add NAME URL"},
    {"set", RefsCommand::Set, 2, "set NAME URL"},
    {"remove", RefsCommand::Remove, 1, "remove NAME"},
    {"rename", RefsCommand::Rename, 2, "rename OLD NEW"},
    {"import", RefsCommand::Import, 1, "import [--replace] [--skip-bad] FILE.csv|FILE.tsv|-"},
}};

// Written out apart from kCommands, so a command added or changed there needs the same change
// here.
constexpr std::string_view kUsage =
    "Usage: sleevescribe-refs [--settings FILE] COMMAND\n"
    "\n"
    "Lists and changes the biography references of the settings file (section\n"
    "\"Personnel\"), by the rules of the Add Biography Reference dialog.\n"
    "\n"
    "  list                    print Name<TAB>URL lines, in file order\n"
    "  export                  print the references as CSV (name, URL)\n"
    "  add NAME URL            add a reference; a known name is refused\n"
    "  set NAME URL            add a reference, or replace the URL of a known name\n"
    "  remove NAME             remove a reference\n"
    "  rename OLD NEW          rename a reference, keeping its URL and its place\n"
    "  import [--replace] [--skip-bad] FILE.csv|FILE.tsv|-\n"
    "                          add the references of a file of two columns, name and\n"
    "                          URL, in one write; --replace replaces the URLs of known\n"
    "                          names, --skip-bad leaves bad rows out; - reads CSV from\n"
    "                          standard input\n"
    "\n"
    "  --settings FILE         the settings file, which must be called Sleevescribe.ini;\n"
    "                          by default Sleevescribe.ini in the current directory\n"
    "  --help                  show this text\n"
    "\n"
    "Names are written as the form shows them, with spaces. Exit status: 0 when done,\n"
    "1 when refused or the file could not be written, 2 for a usage error.\n";

// Folds only `text`, and only A to Z, so `end` must be given in lower case: "refs.TSV" ends in
// ".tsv". The size test comes first because the subtraction would otherwise step before the start
// of a shorter text.
bool EndsWithIgnoringCase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) {
                          return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : b);
                      });
}

class Parser
{
public:
    explicit Parser(std::span<const std::string_view> arguments) : arguments_(arguments) {}

    ParsedRefsCommandLine Parse()
    {
        ParsedRefsCommandLine parsed;
        bool optionsEnded = false;
        // The body moves `next`, not the loop header, as --settings takes a further argument for
        // its value.
        for (std::size_t next = 0; next < arguments_.size() && error_.empty();) {
            const std::string_view argument = arguments_[next++];
            // A lone - is a word, import's sign for standard input; after -- even a word such as
            // -x is one, so it can be a reference's name.
            if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
                positional_.emplace_back(argument);
            } else if (argument == "--") {
                optionsEnded = true;
            } else if (argument == "--help" || argument == "-h") {
                // Help wins over whatever follows it and needs no command, but an error before it
                // has already ended the loop.
                parsed.help = true;
                return parsed;
            } else if (argument == "--replace") {
                request_.replace = true;
            } else if (argument == "--skip-bad") {
                request_.skipBad = true;
            } else if (TakeOptionValue(argument, "--settings", arguments_, next, settings_,
                                       error_)) {
                if (error_.empty()) {
                    TakeSettingsFile();
                }
            } else {
                error_ = "unknown option '" + std::string(argument) + "'";
            }
        }
        if (error_.empty()) {
            Check();
        }
        if (error_.empty()) {
            parsed.request = request_;
        }
        parsed.error = error_;
        return parsed;
    }

private:
    // Compares the last component of the path only, and exactly. A path that ends in a separator
    // has an empty last component and is refused.
    void TakeSettingsFile()
    {
        if (std::filesystem::path(*settings_).filename() != kSettingsFileName) {
            error_ = "the settings file must be called " + std::string(kSettingsFileName) +
                     ", not '" + std::string(*settings_) + "'";
        } else {
            request_.settingsFile = std::filesystem::path(*settings_);
        }
    }

    void Check()
    {
        if (positional_.empty()) {
            error_ = "no command given";
            return;
        }
        const auto* shape =
            std::find_if(kCommands.begin(), kCommands.end(),
                         [this](const CommandShape& s) { return s.name == positional_.front(); });
        if (shape == kCommands.end()) {
            error_ = "unknown command '" + positional_.front() + "'";
            return;
        }
        request_.command = shape->command;
        request_.arguments.assign(positional_.begin() + 1, positional_.end());
        // The exact count also lets the import branch below call front() without a test of its
        // own.
        if (request_.arguments.size() != shape->arguments) {
            error_ = "usage: sleevescribe-refs " + std::string(shape->usage);
            return;
        }
        if ((request_.replace || request_.skipBad) && shape->command != RefsCommand::Import) {
            error_ = "--replace and --skip-bad belong to import";
            return;
        }
        // A .tsv name changes the separator to a tab; .csv and - keep the comma that the request
        // starts with.
        if (shape->command == RefsCommand::Import) {
            const std::string& file = request_.arguments.front();
            if (EndsWithIgnoringCase(file, ".tsv")) {
                request_.separator = '\t';
            } else if (file != "-" && !EndsWithIgnoringCase(file, ".csv")) {
                error_ = "the file to import must end in .csv or .tsv, or be - for CSV on "
                         "standard input";
            }
        }
    }

    std::span<const std::string_view> arguments_;
    std::vector<std::string> positional_;
    // A view into the caller's arguments; what leaves the parser is copied into strings and a
    // path.
    std::optional<std::string_view> settings_;
    RefsRequest request_;
    std::string error_;
};

} // namespace

ParsedRefsCommandLine ParseRefsCommandLine(std::span<const std::string_view> arguments)
{
    return Parser(arguments).Parse();
}

std::string_view RefsUsageText()
{
    return kUsage;
}
