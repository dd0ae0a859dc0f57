/*
 * Lists, exports and changes the name and URL references of the settings file, one command a run.
 * RefsMain parses the arguments and RunRefs hands the request to a RefsRun, which sets the
 * settings path before any command reads or edits through it. Add, Set, Remove and Rename read
 * their typed arguments first and then change the file's bytes in a callback given to Commit,
 * which turns the outcome into a message and a status. Import tests its whole file before its own
 * edit, and Summarize reports the result.
 */
#include "cli/RefsCommand.h"

#include "cli/ProgramMain.h"
#include "cli/ReferenceImport.h"
#include "cli/TypedReference.h"
#include "format/DelimitedText.h"
#include "io/FileDescriptor.h"
#include "io/LargePages.h"
#include "io/LeasedMapping.h"
#include "io/Windows1251.h"
#include "settings/BiographyList.h"
#include "settings/ReferenceEdits.h"
#include "settings/SettingsFile.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <istream>
#include <limits>
#include <ostream>
#include <sys/stat.h>
#include <system_error>

namespace {

constexpr std::string_view kProgramName = "sleevescribe-refs";
// Bad rows named one by one before the rest are only counted.
constexpr std::size_t kBadRowsNamed = 20;

void Report(std::ostream& err, std::string_view utf8)
{
    err << kProgramName << ": " << utf8 << '\n';
}

// The whole input, or nothing with the reason in `error`.
std::optional<std::string> ReadAll(std::istream& stream, std::string_view name, std::string& error,
                                   std::size_t expectedSize = 0)
{
    std::string bytes;
    bytes.reserve(expectedSize); // a file read in one buffer instead of one doubled up to it
    // Comes after the reserve, so that it is given the buffer the appends fill.
    AdviseLargePages(bytes.data(), bytes.capacity());
    std::array<char, 65536> chunk{};
    // The last, short read fails the stream but still delivers bytes, so gcount() is asked too. An
    // input of 70000 bytes comes as 65536, then 4464, and the next read, with 0, ends the loop.
    while (stream.read(chunk.data(), chunk.size()) || stream.gcount() > 0) {
        bytes.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
    }
    // Reaching the end sets eof and fail, which is normal here; only bad() tells of a read that
    // went wrong.
    if (stream.bad()) {
        error = "can't read " + std::string(name);
        return std::nullopt;
    }
    return bytes;
}

// An import file's bytes: mapped where it is a regular file, read as they come otherwise.
struct ImportFile
{
    // When this is set, `read` stays empty.
    std::optional<LeasedMapping> mapped;
    std::string read;

    // Points into this object's mapping or string, so the view must not outlive the object or be
    // kept while it is moved.
    std::string_view View() const { return mapped ? mapped->View() : std::string_view(read); }
};

// Takes standard input for "-", maps a regular file, and reads anything else as a stream. The
// stream also serves a regular file that could not be opened or mapped above it. An empty result
// comes with `error` set.
std::optional<ImportFile> ReadImportFile(const std::string& name, std::istream& in,
                                         std::string& error)
{
    const auto read = [&error](std::istream& stream, std::string_view shownName,
                               std::size_t expectedSize) -> std::optional<ImportFile> {
        std::optional<std::string> bytes = ReadAll(stream, shownName, error, expectedSize);
        if (!bytes) {
            return std::nullopt;
        }
        return ImportFile{std::nullopt, std::move(*bytes)};
    };
    if (name == "-") {
        return read(in, "standard input", 0);
    }
    struct stat status
    {};
    // Follows symbolic links, so a link to a regular file is mapped as well. A failure is not
    // reported here but left to the opening of the stream below.
    const bool found = ::stat(name.c_str(), &status) == 0;
    // Refused by name, since a folder can be opened for reading and then fail only at the first
    // read.
    if (found && S_ISDIR(status.st_mode)) {
        error = "can't read " + name + ": it is a folder";
        return std::nullopt;
    }
    // The rows are read once and let go, so a regular file is mapped rather than copied. A pipe
    // is never opened here: an open and a close would end the writer waiting on it.
    const bool regular = found && S_ISREG(status.st_mode);
    if (regular) {
        // Should a pipe take the file's place after the stat, O_NONBLOCK keeps the open from
        // waiting for a writer. O_NOCTTY keeps a terminal from becoming the controlling one, and
        // O_CLOEXEC keeps the descriptor from programs started later.
        FileDescriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (file.Valid()) {
            if (std::optional<LeasedMapping> mapped =
                    LeasedMapping::Map(file, std::numeric_limits<std::uintmax_t>::max())) {
                return ImportFile{std::move(mapped), {}};
            }
        }
    }
    std::ifstream stream(name, std::ios::binary);
    if (!stream) {
        error = "can't read " + name + ": " + std::generic_category().message(errno);
        return std::nullopt;
    }
    // A pipe or device is read as it comes.
    return read(stream, name, regular ? static_cast<std::size_t>(status.st_size) : 0);
}

// One run of one command. The request and the streams are held by reference and must outlive it.
class RefsRun
{
public:
    RefsRun(const RefsRequest& request, std::istream& in, std::ostream& out, std::ostream& err)
        : request_(request), in_(in), out_(out), err_(err)
    {}

    int Run()
    {
        const std::filesystem::path path =
            request_.settingsFile.value_or(GetProgramDirectory() / kSettingsFileName);
        if (!settings_.SetPath(path)) {
            Report(err_, "The File Sleevescribe.ini not found!");
            return kExitFailure;
        }
        switch (request_.command) {
        case RefsCommand::List:
            return List();
        case RefsCommand::Export:
            return Export();
        case RefsCommand::Add:
        // Set shares Add's code; Add() asks the request again which of the two it is.
        case RefsCommand::Set:
            return Add();
        case RefsCommand::Remove:
            return Remove();
        case RefsCommand::Rename:
            return Rename();
        case RefsCommand::Import:
            return Import();
        }
        return kExitUsage;
    }

private:
    // Relies on the parsed request holding enough arguments for its command; at() throws on a
    // missing one instead of reading past the end.
    const std::string& Argument(std::size_t index) const { return request_.arguments.at(index); }

    // The references as the form's list holds them.
    std::vector<IniEntry> References() const
    {
        return settings_.ReadSection(kPersonnelSection, BiographyRef::kMaxUrl);
    }

    // Ends the commands that print. The flush comes first because a buffered write may fail only
    // there, and a cut-off list must not end with success.
    int Written()
    {
        out_.flush();
        if (!out_) {
            Report(err_, "can't write to standard output");
            return kExitFailure;
        }
        return kExitSuccess;
    }

    // The stored bytes are Windows-1251. DisplayName works on the key in that form, and only its
    // result is decoded to UTF-8.
    int List()
    {
        for (const IniEntry& entry : References()) {
            out_ << DecodeWindows1251(DisplayName(entry.key)) << '\t'
                 << DecodeWindows1251(entry.value) << '\n';
        }
        return Written();
    }

    // Writes the two columns ReadImportRows expects, name and URL, with a comma between them.
    int Export()
    {
        std::string text;
        for (const IniEntry& entry : References()) {
            const std::string name = DecodeWindows1251(DisplayName(entry.key));
            const std::string url = DecodeWindows1251(entry.value);
            // Views of the two strings above, which must live until the record is appended.
            const std::array<std::string_view, 2> fields{name, url};
            AppendDelimitedRecord(text, fields, ',');
        }
        out_ << text;
        return Written();
    }

    // Commits `edit` of the file's bytes; the outcome's message, or the commit's reason, on
    // failure. The edit may set which typed name its message names.
    template <typename EditBytes> int Commit(const std::string_view& typedName, EditBytes edit)
    {
        ReferenceOutcome outcome;
        // The outcome is kept outside the callback because its message is needed after Edit has
        // returned.
        const bool committed = settings_.Edit([&](std::string& bytes, std::string& /*error*/) {
            outcome = edit(bytes);
            return outcome.written;
        });
        // Tested before `committed`: a refused edit has a reason of its own, which the general
        // write error would hide.
        if (!outcome.message.empty()) {
            Report(err_, MessageText(outcome, typedName));
            return kExitFailure;
        }
        if (!committed) {
            Report(err_, "The File " + settings_.path.string() +
                             " can't be written: " + DecodeWindows1251(settings_.WriteError()));
            return kExitFailure;
        }
        return kExitSuccess;
    }

    // Ends a command before Commit, so the settings file is not edited.
    int Refused(const TypedReference& typed)
    {
        Report(err_, MessageText(typed.refusal, typed.typedName));
        return kExitFailure;
    }

    int Add()
    {
        const TypedReference typed = ReadTypedReference(Argument(0), Argument(1));
        if (!typed.refusal.message.empty()) {
            return Refused(typed);
        }
        const KnownName known =
            request_.command == RefsCommand::Set ? KnownName::Replace : KnownName::Refuse;
        return Commit(typed.typedName, [&](std::string& bytes) {
            return AddReference(bytes, typed.name, typed.url, known);
        });
    }

    // The key the list shows as the typed name, or a refusal.
    static std::optional<std::string> KeyOf(std::string_view bytes, const TypedReference& typed,
                                            ReferenceOutcome& refusal)
    {
        // Looked up in the bytes being edited rather than in a list read earlier, so the key fits
        // the contents the edit changes.
        std::optional<std::string> key = FindReferenceKey(bytes, typed.name.name);
        if (!key) {
            refusal = UnknownNameRefusal(typed.name.name);
        }
        return key;
    }

    int Remove()
    {
        const TypedReference typed = ReadTypedName(Argument(0));
        // Only an empty name stops here. A name that was read but carries a refusal still goes on
        // to the lookup, unlike in Add.
        if (typed.name.name.empty()) {
            return Refused(typed);
        }
        return Commit(typed.typedName, [&](std::string& bytes) {
            ReferenceOutcome outcome;
            const std::optional<std::string> key = KeyOf(bytes, typed, outcome);
            // Without a key, `outcome` holds the refusal KeyOf put there.
            return key ? RemoveReference(bytes, *key) : outcome;
        });
    }

    int Rename()
    {
        const TypedReference old = ReadTypedName(Argument(0));
        const TypedReference renamed = ReadTypedName(Argument(1));
        // The old name only has to be readable, as it is looked up; the new one is to be stored
        // and must pass without any refusal.
        if (old.name.name.empty()) {
            return Refused(old);
        }
        if (!renamed.refusal.message.empty()) {
            return Refused(renamed);
        }
        // Not const, because the callback may point it at the old name. Commit holds a reference
        // to this view, so its message then names the one that was not found.
        std::string_view typedName = renamed.typedName;
        return Commit(typedName, [&](std::string& bytes) {
            ReferenceOutcome outcome;
            const std::optional<std::string> key = KeyOf(bytes, old, outcome);
            if (!key) {
                typedName = old.typedName;
                return outcome;
            }
            // Read from the same bytes, so the renamed entry keeps the URL it has at that moment.
            const std::string url = ReferenceUrl(bytes, *key).value_or("");
            return ChangeReference(bytes, *key, renamed.name, url);
        });
    }

    // Reads and tests all rows before the edit begins, so an unreadable or malformed file ends the
    // run with the settings untouched.
    int Import()
    {
        const std::string& name = Argument(0);
        std::string error;
        std::optional<ImportFile> file = ReadImportFile(name, in_, error);
        if (!file) {
            Report(err_, error);
            return kExitFailure;
        }
        const ImportRows rows = ReadImportRows(file->View(), request_.separator);
        file.reset(); // the rows hold all the batch needs
        // Stops the import even with --skip-bad: the rows end at a malformed record, so what
        // follows it is unknown.
        if (rows.malformed) {
            Report(err_, name + ": line " + std::to_string(rows.malformed->line) + ": " +
                             rows.malformed->reason + "; nothing imported");
            return kExitFailure;
        }
        ImportReport report;
        const ImportOptions options{request_.replace, request_.skipBad};
        // The report is filled inside the callback but declared outside, since Summarize needs its
        // counts afterwards.
        const bool committed = settings_.Edit([&](std::string& bytes, std::string& /*error*/) {
            report = ImportReferences(bytes, rows, options);
            return report.written;
        });
        return Summarize(name, report, committed);
    }

    int Summarize(const std::string& name, const ImportReport& report, bool committed)
    {
        for (std::size_t i = 0; i < report.bad.size() && i < kBadRowsNamed; ++i) {
            Report(err_, name + ": line " + std::to_string(report.bad[i].line) + ": " +
                             report.bad[i].reason);
        }
        // Of 25 bad rows, the first 20 are named and this line counts the other 5.
        if (report.bad.size() > kBadRowsNamed) {
            Report(err_, name + ": " + std::to_string(report.bad.size() - kBadRowsNamed) +
                             " more bad rows");
        }
        if (!report.written) {
            // No bad row explains the failure, so the reason is taken from settings_.
            if (report.bad.empty()) {
                Report(err_, "The File " + settings_.path.string() +
                                 " can't be written: " + DecodeWindows1251(settings_.WriteError()));
            } else {
                Report(err_, "bad rows: " + std::to_string(report.bad.size()) +
                                 "; nothing imported (--skip-bad leaves them out)");
            }
            return kExitFailure;
        }
        // `written` only says that the new contents were made; `committed` says whether the edit
        // as a whole went through.
        if (!committed) {
            Report(err_, "The File " + settings_.path.string() + " can't be written: " +
                             DecodeWindows1251(settings_.WriteError()) + "; nothing imported");
            return kExitFailure;
        }
        // "skipped" is the sum of the three counts in brackets: 2 kept, 1 already as given and 3
        // bad rows make 6. Without --replace a known name counts as kept even when its URL is the
        // same.
        out_ << "added " << report.added << ", replaced " << report.replaced << ", skipped "
             << report.kept + report.unchanged + report.bad.size()
             << " (known names kept: " << report.kept << ", already as given: " << report.unchanged
             << ", bad rows: " << report.bad.size() << ")\n";
        return Written();
    }

    const RefsRequest& request_;
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    CSettingsFile settings_;
};

} // namespace

int RunRefs(const RefsRequest& request, std::istream& in, std::ostream& out, std::ostream& err)
{
    return RefsRun(request, in, out, err).Run();
}

int RefsMain(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
             std::ostream& err)
{
    const ParsedRefsCommandLine parsed = ParseRefsCommandLine(arguments);
    if (parsed.help) {
        out << RefsUsageText();
        return out ? kExitSuccess : kExitFailure;
    }
    // A bad command line ends here, before any settings file is looked for.
    if (!parsed.request) {
        Report(err, parsed.error);
        err << "Run '" << kProgramName << " --help' for the commands.\n";
        return kExitUsage;
    }
    return RunRefs(*parsed.request, in, out, err);
}
