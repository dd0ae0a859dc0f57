// Built into every test program of the windows: each run gets a home, configuration and state
// folder of its own before anything starts, so that no test reads or writes the user's files or
// those of another test running beside it.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

class TemporaryUserFolders
{
public:
    TemporaryUserFolders()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sleevescribe-home-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary home folder");
        }
        home_ = pattern;
        ::setenv("HOME", home_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home_ / ".config").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (home_ / ".local" / "state").c_str(), 1);
    }
    ~TemporaryUserFolders()
    {
        std::error_code error;
        std::filesystem::remove_all(home_, error);
    }
    TemporaryUserFolders(const TemporaryUserFolders&) = delete;
    TemporaryUserFolders& operator=(const TemporaryUserFolders&) = delete;
    TemporaryUserFolders(TemporaryUserFolders&&) = delete;
    TemporaryUserFolders& operator=(TemporaryUserFolders&&) = delete;

private:
    std::filesystem::path home_;
};

const TemporaryUserFolders kUserFolders;

} // namespace
