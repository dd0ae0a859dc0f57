#include "io/WriteFailureMessage.h"

#include "io/Windows1251.h"

std::string CantBeWrittenMessage(const std::filesystem::path& path, std::string_view reason)
{
    // The path comes from the file system as UTF-8.
    return "The File " + EncodeWindows1251(path.string()).bytes +
           " can't be written: " + std::string(reason);
}
