/*
 * Gives tests a folder of their own and small helpers to write, read and inspect files in it. The
 * constructor creates the folder and the destructor removes it; the helpers for reading and
 * writing report trouble as a test failure and do not throw for it.
 */
#include "support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "sleevescribe-XXXXXX").string();
    // mkdtemp replaces the six X in place with a unique suffix, so the string must be writable and
    // is copied to path_ only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // The error_code overloads report failures here instead of throwing out of a destructor.
    std::error_code error;
    // Give back the write permission that a test took, or removal stops at that folder.
    for (auto it = fs::recursive_directory_iterator(path_, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // is_directory follows links, so without the symlink test the permissions of a folder
        // outside this one could be changed. Permissions are added before the increment, which is
        // what enters the folder.
        if (!it->is_symlink(error) && it->is_directory(error)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
        }
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

fs::path TempFolder::Write(std::string_view name, std::string_view bytes) const
{
    // The name is relative to the folder, and any subfolder in it must already exist, as opening a
    // file creates none.
    fs::path path = path_ / name;
    WriteBytes(path, bytes);
    return path;
}

std::vector<std::string> TempFolder::Names() const
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_)) {
        names.push_back(entry.path().lexically_relative(path_).string());
    }
    // Directory iteration has no set order; sorting lets a test compare with a fixed list such as
    // "a", "a/b.txt".
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // After a failed open this writes nothing, and the check below reports it.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        ADD_FAILURE() << "cannot write " << path;
    }
}

std::string ReadTestData(std::string_view name)
{
    return ReadBytes(fs::path(SLEEVESCRIBE_TEST_DATA) / name);
}

fs::perms ModeOf(const fs::path& path)
{
    return fs::status(path).permissions() & fs::perms::mask;
}

bool RunningAsRoot()
{
    // The effective user is the one that file permission checks go by.
    return ::geteuid() == 0;
}
