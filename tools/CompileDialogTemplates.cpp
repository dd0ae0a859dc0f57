// sleevescribe-dialog-templates OUTPUT TEMPLATE.json...
// Writes the templates read from the JSON files as the C++ tables of dialogs/BuiltInTemplates.h
// to OUTPUT, which it replaces only once every template has been read. A template that does not
// read, or a number two templates share, fails the build with the file and the reason.
#include "dialogs/DialogTemplate.h"
#include "dialogs/Utf16Literal.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Formats style bits as an unsigned C++ literal: 31 becomes "0x1FU" and 0 becomes "0x0U". The
// longest result, "0xFFFFFFFFU", takes 12 characters with its terminator and so fits the buffer.
std::string Hex(std::uint32_t bits)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "0x%XU", static_cast<unsigned>(bits));
    return text.data();
}

// Writes one array per dialog, with the dialog's position in its name: three controls at index 0
// give an array of size 3 called kControls0. WriteDialog builds the same name from the same index,
// so the two must stay in step.
void WriteControls(std::ostream& out, std::size_t index, const DialogTemplate& dialog)
{
    out << "constexpr std::array<CompiledControl, " << dialog.controls.size() << "> kControls"
        << index << " = {{\n";
    for (const ControlTemplate& control : dialog.controls) {
        // The kind goes out as its number and is cast back in the generated source, so no table of
        // enumerator names is needed here. The values are positional and must follow the member
        // order of CompiledControl.
        out << "    {static_cast<ControlKind>(" << static_cast<int>(control.kind) << "), "
            << control.id << ", " << Utf16Literal(control.name) << ", "
            << Utf16Literal(control.text) << ", " << control.x << ", " << control.y << ", "
            << control.width << ", " << control.height << ", StyleSet<ControlStyle>::FromBits("
            << Hex(control.styles.Bits()) << ")},\n";
    }
    out << "}};\n\n";
}

void WriteDialog(std::ostream& out, std::size_t index, const DialogTemplate& dialog)
{
    out << "    {" << dialog.id << ", " << Utf16Literal(dialog.caption) << ", "
        << Utf16Literal(dialog.fontFamily) << ", " << dialog.fontPointSize << ", " << dialog.width
        << ", " << dialog.height << ", StyleSet<WindowStyle>::FromBits("
        << Hex(dialog.styles.Bits()) << "), kControls" << index << "},\n";
}

// Builds the whole generated source in memory, in two passes over the same order of dialogs. The
// control arrays come first because each dialog row refers to its array by name, which must be
// declared before it is used.
std::string Tables(const std::vector<DialogTemplate>& dialogs)
{
    std::ostringstream out;
    out << "// Made by sleevescribe-dialog-templates from the templates of res/dialogs; do not "
           "edit.\n#include \"dialogs/BuiltInTemplates.h\"\n\n#include <array>\n\nnamespace {\n\n";
    for (std::size_t index = 0; index < dialogs.size(); ++index) {
        WriteControls(out, index, dialogs[index]);
    }
    out << "constexpr std::array<CompiledDialog, " << dialogs.size() << "> kDialogs = {{\n";
    for (std::size_t index = 0; index < dialogs.size(); ++index) {
        WriteDialog(out, index, dialogs[index]);
    }
    // The span is written after the unnamed namespace closes, because a name inside it could not
    // be linked from other sources.
    out << "}};\n\n} // namespace\n\nconst std::span<const CompiledDialog> kCompiledDialogs = "
           "kDialogs;\n";
    return out.str();
}

DialogTemplate ReadTemplate(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // The message leaves out the file name, since main prints it in front of every error from
        // here.
        throw std::runtime_error("cannot open it");
    }
    const std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ParseDialogTemplate(QByteArray::fromStdString(json));
}

// Writes to a neighbouring file and renames it over the output, so a failed write leaves the
// previous output untouched. With the output "a.cpp" the text goes to "a.cpp.partial" first.
void Replace(const std::filesystem::path& output, const std::string& text)
{
    std::filesystem::path partial = output;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffered text, so the check below also catches a write that fails
        // only at that point, such as on a full disk.
        out.close();
        if (!out) {
            throw std::runtime_error("cannot write " + partial.string());
        }
    }
    std::filesystem::rename(partial, output);
}

} // namespace

// Reads and checks every template before touching the output. Returns 2 for wrong usage and 1 for
// a template or output that fails, either of which stops a build that checks the exit code.
int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2) {
        std::cerr << "usage: sleevescribe-dialog-templates OUTPUT TEMPLATE.json...\n";
        return 2;
    }
    std::vector<DialogTemplate> dialogs;
    std::set<int> ids;
    // The first argument is the output, so templates start at the second. Their order on the
    // command line becomes their order in the tables.
    for (auto file = arguments.begin() + 1; file != arguments.end(); ++file) {
        try {
            dialogs.push_back(ReadTemplate(*file));
        } catch (const std::exception& error) {
            std::cerr << "sleevescribe-dialog-templates: " << *file << ": " << error.what() << '\n';
            return 1;
        }
        // insert reports false for a number already in the set: with 100, 101, 100 the third file
        // is the one named in the message.
        if (!ids.insert(dialogs.back().id).second) {
            std::cerr << "sleevescribe-dialog-templates: " << *file << ": template "
                      << dialogs.back().id << " is there twice\n";
            return 1;
        }
    }
    try {
        Replace(arguments.front(), Tables(dialogs));
    } catch (const std::exception& error) {
        std::cerr << "sleevescribe-dialog-templates: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
