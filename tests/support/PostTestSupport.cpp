/*
 * Builds the records, options and templates that post tests feed to a writer, and the byte strings
 * they expect back. Test text is written in UTF-8 and goes through Windows1251, which SetLines and
 * PostLines call for each line, so both sides of a comparison hold Windows-1251 bytes. Readable
 * goes the other way, for failure messages.
 */
#include "support/PostTestSupport.h"

#include "io/Windows1251.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

// Gives each single field a short ASCII value, which needs no conversion, and leaves the issue
// date, label, password and personnel as Clear left them.
PostInput WorkedExample()
{
    PostInput input;
    ReleaseRecord& record = input.record;
    record.Clear();
    record.albumTitle.Assign("T");
    record.coverUrl.Assign("C");
    record.artist.Assign("A");
    record.albumName.Assign("N");
    record.recDate.Assign("Y1");
    record.format.Assign("F");
    record.archiveSize.Assign("S");
    record.from.Assign("R");
    SetLines(record.review, {"Good"});
    SetLines(record.trackList, {"01 X", "02 Y"});
    SetLines(record.archiveUrls, {"U1", "U2"});
    input.options.linkText = "L";
    input.templates.trackListWord = kDefaultTrackListWord;
    input.templates.personnelWord = kDefaultPersonnelWord;
    return input;
}

void SetLines(std::span<LineSlot> slots, std::initializer_list<std::string_view> lines)
{
    // Clears all slots first, so that lines from an earlier, longer call do not linger: two lines
    // set over three leave the third slot empty. The list must not hold more lines than there are
    // slots.
    for (LineSlot& slot : slots) {
        slot.Clear();
    }
    std::size_t index = 0;
    for (const std::string_view line : lines) {
        slots[index++].Assign(Windows1251(line));
    }
}

std::string Windows1251(std::string_view utf8)
{
    const Windows1251Text text = EncodeWindows1251(utf8);
    // A replaced character would put a substitute into the expected bytes, so the test stops here
    // instead of comparing against altered text.
    if (text.replaced != 0) {
        throw std::invalid_argument("test text without a Windows-1251 form");
    }
    return text.bytes;
}

std::string PostLines(std::initializer_list<std::string_view> utf8Lines)
{
    std::string post;
    for (const std::string_view line : utf8Lines) {
        post += Windows1251(line);
        // The last line is ended too: {"A", "B"} gives "A\r\nB\r\n", six bytes, and an empty list
        // gives an empty post.
        post += "\r\n";
    }
    return post;
}

std::string ReadPostGolden(std::string_view name)
{
    const std::string path = std::string(SLEEVESCRIBE_TEST_DATA) + "/posts/" + std::string(name);
    // Binary mode keeps the CR LF pairs as they are stored.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("missing golden file " + path);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string Readable(std::string_view post)
{
    std::string text;
    for (const char byte : DecodeWindows1251(post)) {
        // A line feed passes through unchanged, so "A\r\n" shows as "A<CR>" followed by a real
        // line break, and a missing carriage return becomes visible.
        if (byte == '\r') {
            text += "<CR>";
        } else {
            text += byte;
        }
    }
    return text;
}

PostInput FullRelease()
{
    PostInput input;
    ReleaseRecord& record = input.record;
    record.Clear();
    record.albumTitle.Assign(Windows1251("Нежный рассвет"));
    record.coverUrl.Assign("http://img.example/cover.jpg");
    record.artist.Assign("Ann Smith Trio");
    record.albumName.Assign(Windows1251("Нежный рассвет 100% %s"));
    record.recDate.Assign("1971");
    record.issueDate.Assign("2004");
    record.label.Assign("Blue Lantern");
    record.format.Assign("FLAC");
    record.archiveSize.Assign("312 MB");
    record.from.Assign("CD");
    record.password.Assign("p@ss%s");
    // The empty string in the middle leaves a blank slot between two filled ones; the track list
    // has one as well.
    SetLines(record.review, {"A record {of} the year by Ann Smith.", "", "Second paragraph."});
    SetLines(record.trackList, {"01 {Opening}", "", "03 Closing"});
    SetLines(record.personnel, {"Ann Smith - {piano}", "Bob Lee - bass"});
    SetLines(record.archiveUrls,
             {"http://files.example/1", "http://files.example/2", "http://files.example/3"});
    input.options.linkText = Windows1251("Скачать");
    // Fills each listed template value through its member pointer, so a key named X gets the value
    // "(X)".
    for (const TemplateKey& key : kTemplateKeys) {
        input.templates.*key.value = "(" + std::string(key.name) + ")";
    }
    // Set after the loop, which could otherwise overwrite it. The percent sequences show whether a
    // writer copies template text literally or treats it as a format.
    input.templates.infoEnd = "(InfoEnd %s %d %%)";
    return input;
}
