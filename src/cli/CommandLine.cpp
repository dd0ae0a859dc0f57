/*
 * Turns the renderer's arguments into a request, a help flag or an error text, without touching
 * the file system. One Parser serves one call: Parse walks the arguments and keeps views of the
 * values it meets, then Request checks them and turns them into paths. The first error ends the
 * walk, and both steps report through the same error string. The views point into the caller's
 * arguments, which must outlive the Parser, while the finished request owns its paths.
 */
#include "cli/CommandLine.h"

#include "cli/OptionValue.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kUsage =
    "Usage: sleevescribe-render --site corvid-hall|lantern-square [--settings FILE]\n"
    "                           [--output FILE] RELEASE.json|-\n"
    "\n"
    "Writes the forum post of the release in RELEASE.json for one site, the way the\n"
    "Save buttons of Sleevescribe write it.\n"
    "\n"
    "  --site SITE       corvid-hall (section \"XXBB\") or lantern-square (\"UCOZ\")\n"
    "  --settings FILE   the settings file, which must be called Sleevescribe.ini;\n"
    "                    by default Sleevescribe.ini in the current directory\n"
    "  --output FILE     write the post into FILE, whole or not at all; by default\n"
    "                    the post goes to standard output\n"
    "  -                 read the release file from standard input\n"
    "  --help            show this text\n"
    "\n"
    "Exit status: 0 when the post was written, 1 when it could not be made or saved,\n"
    "2 for a usage error or a release file that cannot be read.\n";

// Built from kSites, the table Request searches, so the message for an unknown site names just the
// ones that are accepted.
std::string SiteNames()
{
    std::string names;
    for (const SiteTraits& site : kSites) {
        names.append(names.empty() ? "" : " or ").append(site.commandLineName);
    }
    return names;
}

class Parser
{
public:
    explicit Parser(std::span<const std::string_view> arguments) : arguments_(arguments) {}

    ParsedCommandLine Parse()
    {
        ParsedCommandLine parsed;
        bool optionsEnded = false;
        // No increment here: the body moves next_ on, and OptionValue moves it once more when it
        // takes a separate value.
        for (next_ = 0; next_ < arguments_.size() && error_.empty();) {
            const std::string_view argument = arguments_[next_++];
            // A lone "-" is a release file, not an option. After "--" an argument such as
            // "-x.json" is one too.
            if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
                if (release_) {
                    error_ = "more than one release file given";
                }
                release_ = argument;
            } else if (argument == "--") {
                optionsEnded = true;
            } else if (argument == "--help" || argument == "-h") {
                // Returns at once, so a missing --site or release file is no error when help is
                // asked for.
                parsed.help = true;
                return parsed;
            } else if (OptionValue(argument, "--site", site_) ||
                       OptionValue(argument, "--settings", settings_) ||
                       OptionValue(argument, "--output", output_)) {
                // The call has stored the value or set error_, and the loop's condition sees the
                // latter.
                continue;
            } else {
                error_ = "unknown option '" + std::string(argument) + "'";
            }
        }
        if (error_.empty()) {
            parsed.request = Request();
        }
        // Copied last, since Request may have set it too.
        parsed.error = error_;
        return parsed;
    }

private:
    bool OptionValue(std::string_view argument, std::string_view name,
                     std::optional<std::string_view>& value)
    {
        return TakeOptionValue(argument, name, arguments_, next_, value, error_);
    }

    // Runs only after a walk without errors. Each check sets error_ before it returns nothing, so
    // an empty request comes with a reason.
    std::optional<RenderRequest> Request()
    {
        RenderRequest request;
        if (!site_) {
            error_ = "option --site is required";
            return std::nullopt;
        }
        const auto* known = std::find_if(kSites.begin(), kSites.end(), [this](const SiteTraits& s) {
            return s.commandLineName == *site_;
        });
        if (known == kSites.end()) {
            error_ = "unknown site '" + std::string(*site_) + "' (use " + SiteNames() + ")";
            return std::nullopt;
        }
        request.site = known->site;
        if (settings_) {
            request.settingsFile = std::filesystem::path(*settings_);
            // Only the last part of the path counts: "conf/Sleevescribe.ini" passes and
            // "conf/my.ini" is refused.
            if (request.settingsFile->filename() != kSettingsFileName) {
                error_ = "the settings file must be called " + std::string(kSettingsFileName) +
                         ", not '" + std::string(*settings_) + "'";
                return std::nullopt;
            }
        }
        if (output_) {
            request.outputFile = std::filesystem::path(*output_);
        }
        if (!release_) {
            error_ = "no release file given";
            return std::nullopt;
        }
        request.releaseFile = std::filesystem::path(*release_);
        return request;
    }

    std::span<const std::string_view> arguments_;
    // The first argument not used yet.
    std::size_t next_ = 0;
    // These four stay empty until given, which is how a second use is noticed.
    std::optional<std::string_view> site_;
    std::optional<std::string_view> release_;
    std::optional<std::string_view> settings_;
    std::optional<std::string_view> output_;
    std::string error_;
};

} // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments)
{
    return Parser(arguments).Parse();
}

std::string_view UsageText()
{
    return kUsage;
}
