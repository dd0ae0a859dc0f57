/*
 * Turns the choice made on the command line into the folder the form starts with. A named folder
 * is only checked, while the user's own is worked out from the environment and may be created on
 * the way. Failures found here come back as text in the result, so a caller tests error before it
 * uses programDirectory.
 */
#include "app/StartFolder.h"

#include "app/UserFolder.h"

#include <cstdlib>
#include <system_error>

namespace {

StartFolder Refused(std::string error)
{
    StartFolder folder;
    folder.error = std::move(error);
    return folder;
}

StartFolder Usable(std::filesystem::path programDirectory, std::string warning = {})
{
    StartFolder folder;
    folder.programDirectory = std::move(programDirectory);
    folder.warning = std::move(warning);
    return folder;
}

StartFolder NamedFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    // The status is that of a symbolic link's target, so a link to a folder passes.
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (!std::filesystem::exists(status)) {
        return Refused("the folder '" + folder.string() + "' does not exist");
    }
    if (!std::filesystem::is_directory(status)) {
        return Refused("'" + folder.string() + "' is not a folder");
    }
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    if (error) {
        return Refused("can't use the folder '" + folder.string() + "': " + error.message());
    }
    // Appending an empty path ends the result with a separator, unless it has one: notes, given in
    // /home/a, becomes /home/a/notes/.
    return Usable(absolute.lexically_normal() / "");
}

StartFolder UserFolder(const std::filesystem::path& exampleSettings)
{
    const auto folder = UserSettingsFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (!folder) {
        return Refused("neither XDG_CONFIG_HOME nor HOME names an absolute folder, so there is "
                       "no user settings folder");
    }
    PreparedUserFolder prepared = PrepareUserFolder(*folder, exampleSettings);
    if (!prepared.error.empty()) {
        return Refused(std::move(prepared.error));
    }
    return Usable(*folder, std::move(prepared.warning));
}

} // namespace

StartFolder ResolveStartFolder(const StartRequest& request,
                               const std::filesystem::path& exampleSettings)
{
    switch (request.folder) {
    case SettingsFolder::Named:
        return NamedFolder(request.namedFolder);
    case SettingsFolder::User:
        return UserFolder(exampleSettings);
    case SettingsFolder::Working:
        break;
    }
    // The example settings play no part here or for a named folder: only the user's own is seeded.
    return {};
}
