// Tracks as rips carry them: a cover picture of a few hundred kilobytes in the tag, with tags
// before and after it, and a different picture size from track to track.
#include "music/MusicFixtures.h"
#include "music/MusicImport.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <taglib/taglib.h>
#include <taglib/tstring.h>
#include <vector>
// After taglib.h, whose macros these use.
#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>
#include <taglib/xiphcomment.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::string_view kPictureStart = "\xFF\xD8\xFF\xE0picture";

std::string Picture(std::size_t size, unsigned seed)
{
    std::string picture(kPictureStart);
    std::mt19937 random(seed);
    while (picture.size() < size) {
        picture.push_back(static_cast<char>(random()));
    }
    return picture;
}

TagLib::ByteVector Bytes(const std::string& text)
{
    return {text.data(), static_cast<unsigned int>(text.size())};
}

TagLib::StringList Values(const std::string& value)
{
    return {TagLib::String(value, TagLib::String::UTF8)};
}

// `before` in frames ahead of the picture frame, `after` in frames behind it.
void TagMp3(const fs::path& file, const Tags& before, const std::string& picture, const Tags& after)
{
    TagLib::MPEG::File mp3(file.c_str());
    TagLib::ID3v2::Tag* tag = mp3.ID3v2Tag(true);
    const auto addFrames = [tag](const Tags& tags) {
        for (const auto& [key, value] : tags) {
            tag->addFrame(TagLib::ID3v2::Frame::createTextualFrame(key, Values(value)));
        }
    };
    addFrames(before);
    auto* cover = new TagLib::ID3v2::AttachedPictureFrame;
    cover->setMimeType("image/jpeg");
    cover->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
    cover->setPicture(Bytes(picture));
    tag->addFrame(cover);
    addFrames(after);
    EXPECT_TRUE(mp3.save(TagLib::MPEG::File::ID3v2)) << file;
}

// TagLib 1.13 writes a FLAC's comment block ahead of its pictures, where other programs may put it
// behind them: the blocks are put in that order here, so that the comment is read after the
// pictures. Each block is a byte of last-block flag and type, three bytes of length and its data.
void MoveCommentBehindPictures(const fs::path& file)
{
    constexpr char kVorbisComment = 4;
    const std::string bytes = ReadBytes(file);
    std::vector<std::string> blocks;
    std::size_t at = 4; // after "fLaC"
    for (bool last = false; !last && at + 4 <= bytes.size();) {
        last = (bytes[at] & 0x80) != 0;
        std::size_t length = 0;
        for (std::size_t i = 1; i <= 3; ++i) {
            length = length << 8 | static_cast<unsigned char>(bytes[at + i]);
        }
        blocks.push_back(bytes.substr(at, 4 + length));
        at += 4 + length;
    }
    std::stable_partition(blocks.begin(), blocks.end(), [](const std::string& block) {
        return (block[0] & 0x7F) != kVorbisComment;
    });
    std::string reordered = bytes.substr(0, 4);
    for (std::string& block : blocks) {
        block[0] = static_cast<char>(block[0] & 0x7F);
        if (&block == &blocks.back()) {
            block[0] = static_cast<char>(block[0] | 0x80);
        }
        reordered += block;
    }
    WriteBytes(file, reordered + bytes.substr(at));
}

// A second, smaller picture follows the cover. FLAC keeps all its tags in one comment block, so
// `before` and `after` go in it together.
void TagFlac(const fs::path& file, const Tags& before, const std::string& picture,
             const Tags& after)
{
    {
        TagLib::FLAC::File flac(file.c_str());
        for (const std::string& data : {picture, picture.substr(0, picture.size() / 2)}) {
            auto* block = new TagLib::FLAC::Picture;
            block->setMimeType("image/jpeg");
            block->setType(TagLib::FLAC::Picture::FrontCover);
            block->setData(Bytes(data));
            flac.addPicture(block);
        }
        TagLib::PropertyMap tags;
        for (const Tags* part : {&before, &after}) {
            for (const auto& [key, value] : *part) {
                tags.insert(key, Values(value));
            }
        }
        flac.xiphComment(true)->setProperties(tags);
        EXPECT_TRUE(flac.save()) << file;
    }
    MoveCommentBehindPictures(file);
}

struct Format
{
    const char* name;
    const char* fixture;
    const char* extension;
    std::function<void(const fs::path&, const Tags&, const std::string&, const Tags&)> tag;
    const char* length;
    const char* format;
};

class CoverPictureImport : public testing::TestWithParam<Format>
{};

} // namespace

// The kept memory of the import shrinks for the second track and grows for the third; each
// track's tags, those written before its picture and those after it, are its own.
TEST_P(CoverPictureImport, TagsAroundThePictureAreRead)
{
    const Format& format = GetParam();
    const std::vector<std::pair<std::string, std::size_t>> tracks = {
        {"Gloria's Step", 300 * kKiB}, {"My Man's Gone Now", 120 * kKiB}, {"Solar", 450 * kKiB}};
    MusicFolder folder;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        const fs::path file = folder.Add(format.fixture, number + format.extension);
        const std::string picture = Picture(tracks[i].second, static_cast<unsigned>(i));
        format.tag(file, {{"TITLE", tracks[i].first}, {"ARTIST", "Bill Evans Trio"}}, picture,
                   {{"ALBUM", "Sunday at the Village Vanguard"},
                    {"DATE", "1961-06-25"},
                    {"LABEL", "Riverside"},
                    {"TRACKNUMBER", number}});
        const std::string bytes = ReadBytes(file);
        const std::size_t pictureAt = bytes.find(kPictureStart);
        ASSERT_NE(pictureAt, std::string::npos) << file;
        ASSERT_LT(pictureAt, bytes.find("Sunday at the Village Vanguard")) << file;
    }

    const std::optional<ImportedRelease> release = ImportMusic(std::vector{folder.Path()}, {});

    ASSERT_TRUE(release);
    const std::string length = format.length;
    EXPECT_EQ(release->trackList, (std::vector<std::string>{"01. Gloria's Step - " + length,
                                                            "02. My Man's Gone Now - " + length,
                                                            "03. Solar - " + length}));
    const std::string codec = format.name;
    EXPECT_EQ(release->fields,
              (std::vector<ImportedField>{
                  {"albumTitle",
                   "Bill Evans Trio - Sunday at the Village Vanguard (1961) [" + codec + "]"},
                  {"artist", "Bill Evans Trio"},
                  {"albumName", "Sunday at the Village Vanguard"},
                  {"issueDate", "1961"},
                  {"label", "Riverside"},
                  {"format", format.format},
                  {"archiveSize", "1 MB"}}));
    EXPECT_TRUE(release->warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, CoverPictureImport,
    testing::Values(Format{"MP3", "silence-cbr320.mp3", ".mp3", TagMp3, "0:00", "MP3, 320 kbps"},
                    Format{"FLAC", "silence.flac", ".flac", TagFlac, "0:01",
                           "FLAC (tracks), 16 bit / 44.1 kHz"}),
    [](const testing::TestParamInfo<Format>& row) { return std::string(row.param.name); });
