#pragma once

#include "support/TempFolder.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// Tags as TagLib's unified names spell them ("TITLE", "TRACKNUMBER", ...), values in UTF-8.
using Tags = std::map<std::string, std::string>;

// A release folder in a temporary folder, made of copies of the silent files in
// tests/data/music/ with tags that TagLib writes into them.
class MusicFolder
{
public:
    const std::filesystem::path& Path() const { return folder_.Path(); }

    // Copies the fixture to `name` (sub-folders made as needed) and tags it; the new file's path.
    std::filesystem::path Add(std::string_view fixture, std::string_view name,
                              const Tags& tags = {}) const;
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const;

private:
    TempFolder folder_;
};

std::filesystem::path MusicFixture(std::string_view name);

// The tags of track `number` of the album the import tests fill the form with.
Tags AlbumTrack(std::string number, std::string title);
