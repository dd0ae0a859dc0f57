/*
 * Puts ready-made music files where a test can import them. A silent fixture is copied into the
 * test's temporary folder, TagLib writes the wanted tags into that copy, and the path comes back.
 * The fixture itself is never written to, so tests can share it.
 */
#include "music/MusicFixtures.h"

#include <gtest/gtest.h>
#include <taglib/taglib.h>
#include <taglib/tstring.h>
#include <utility>
// After taglib.h, whose macros these use.
#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

namespace fs = std::filesystem;

fs::path MusicFixture(std::string_view name)
{
    return fs::path(SLEEVESCRIBE_TEST_DATA) / "music" / name;
}

fs::path MusicFolder::Add(std::string_view fixture, std::string_view name, const Tags& tags) const
{
    fs::path target = folder_.Path() / name;
    fs::create_directories(target.parent_path());
    fs::copy_file(MusicFixture(fixture), target, fs::copy_options::overwrite_existing);
    // Without tags the copy keeps the fixture's own bytes, for tests of untagged files.
    if (tags.empty()) {
        return target;
    }
    TagLib::FileRef file(target.c_str());
    EXPECT_FALSE(file.isNull()) << target;
    // EXPECT_FALSE records the failure but does not leave the function, and file.file() below
    // needs an open file.
    if (file.isNull()) {
        return target;
    }
    TagLib::PropertyMap properties;
    for (const auto& [key, value] : tags) {
        properties.insert(key, TagLib::StringList(TagLib::String(value, TagLib::String::UTF8)));
    }
    // setProperties returns the tags that the format could not store. One left here would make a
    // test run with fewer tags than it asked for.
    const TagLib::PropertyMap refused = file.file()->setProperties(properties);
    EXPECT_TRUE(refused.isEmpty()) << target << ": " << refused.toString().to8Bit(true);
    EXPECT_TRUE(file.save()) << target;
    return target;
}

fs::path MusicFolder::Write(std::string_view name, std::string_view bytes) const
{
    fs::path target = folder_.Path() / name;
    fs::create_directories(target.parent_path());
    WriteBytes(target, bytes);
    return target;
}

Tags AlbumTrack(std::string number, std::string title)
{
    return {{"TRACKNUMBER", std::move(number)},
            {"TITLE", std::move(title)},
            {"ARTIST", "Bill Evans Trio"},
            {"ALBUM", "Sunday at the Village Vanguard"},
            {"DATE", "1961"},
            {"LABEL", "Riverside"}};
}
