/*
 * Checks that a ReleaseDocument survives the way to JSON text and back, and that capture,
 * completion and cutting agree with each other on it. The tests build a document in code or
 * through Read, pass it to the function under test, and compare whole documents, records or
 * written text. Fields, boxes, options and the link text are optionals, so unset and set-but-empty
 * are different states, and several tests turn on that difference. The tests share no mutable
 * state, so they can run in any order.
 */
#include "format/ReleaseDocument.h"

#include "format/ReleaseDocumentCuts.h"
#include "format/ReleaseFile.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Looked up by name at compile time, so the tests still address the right element when the rows of
// a table move.
constexpr std::size_t kArtist = FieldIndex(kSingleLineFields, "artist");
constexpr std::size_t kLabel = FieldIndex(kSingleLineFields, "label");
constexpr std::size_t kTrackList = FieldIndex(kMultiLineFields, "trackList");
constexpr std::size_t kReview = FieldIndex(kMultiLineFields, "review");
constexpr std::size_t kUrlsHorizontal = FieldIndex(kExportOptionFields, "urlsHorizontal");

ReleaseDocument Read(std::string_view json)
{
    ReleaseDocumentResult result = ReadReleaseDocument(json);
    // ADD_FAILURE marks the test as failed without ending it. A rejected text therefore yields an
    // empty document, and the empty optional is not dereferenced.
    if (!result.document) {
        ADD_FAILURE() << "rejected: " << result.error;
        return {};
    }
    return std::move(*result.document);
}

// Every value set, with the text a capture would change: blanks, long lines, wrapped elements,
// characters Windows-1251 lacks.
ReleaseDocument FullDocument()
{
    ReleaseDocument document;
    // The index in the text makes the values differ, so two swapped fields would break a
    // comparison. The 120 x's run past the limit of 99 characters.
    for (std::size_t index = 0; index < document.fields.size(); ++index) {
        document.fields.at(index) =
            "  field " + std::to_string(index) + " ♫ " + std::string(120, 'x');
    }
    for (std::size_t index = 0; index < document.boxes.size(); ++index) {
        document.boxes.at(index) = std::vector<std::string>{"", "  Линия  ", std::string(300, 'y'),
                                                            "a \"quoted\" \\ line\twith tab"};
    }
    // True and false alternate by index, so both flag values pass through the writer and the
    // reader.
    for (std::size_t index = 0; index < document.options.size(); ++index) {
        document.options.at(index) = index % 2 == 0;
    }
    document.linkText = "  Скачать  ";
    return document;
}

TEST(ReleaseDocument, WhatIsWrittenReadsBackAsItWas)
{
    const ReleaseDocument document = FullDocument();
    const std::string written = WriteReleaseDocument(document);
    EXPECT_EQ(Read(written), document);
    // Comparing the text as well pins the layout and the key order, which comparing documents
    // would not show.
    EXPECT_EQ(WriteReleaseDocument(Read(written)), written);
}

TEST(ReleaseDocument, OnlyTheValuesSetAreWritten)
{
    ReleaseDocument document;
    EXPECT_EQ(WriteReleaseDocument(document), "{}\n");

    document.fields.at(kArtist) = "Артист";
    document.boxes.at(kTrackList) = std::vector<std::string>{"01 A", "02 B"};
    document.options.at(kUrlsHorizontal) = false;
    // An unset value leaves no key behind, not even a null, while a false flag is written because
    // it is set. Flags are nested under "options"; fields and boxes stand at the top level.
    EXPECT_EQ(WriteReleaseDocument(document), "{\n"
                                              "  \"artist\": \"Артист\",\n"
                                              "  \"trackList\": [\n"
                                              "    \"01 A\",\n"
                                              "    \"02 B\"\n"
                                              "  ],\n"
                                              "  \"options\": {\n"
                                              "    \"urlsHorizontal\": false\n"
                                              "  }\n"
                                              "}\n");
}

TEST(ReleaseDocument, AnEmptyTextAndAnEmptyBoxAreSetValues)
{
    ReleaseDocument document;
    document.fields.at(kLabel) = "";
    document.boxes.at(kReview) = std::vector<std::string>{};
    document.linkText = "";
    const std::string written = WriteReleaseDocument(document);
    // The empty string and the empty array get keys of their own, so reading gives back set values
    // and not std::nullopt. The link text stands between the single-line field and the box.
    EXPECT_EQ(written, "{\n  \"label\": \"\",\n  \"linkText\": \"\",\n  \"review\": []\n}\n");
    EXPECT_EQ(Read(written), document);
}

TEST(ReleaseDocument, KeepsTheTextAsTypedAndLeavesTheCutsToCapture)
{
    const ReleaseDocument document =
        Read(R"({"artist": "  A  ", "review": ["", "two\nlines", "  x  "], "linkText": " L "})");
    EXPECT_EQ(document.fields.at(kArtist), "  A  ");
    // The element with a line break is still one element here; splitting it into lines is left to
    // capture.
    EXPECT_EQ(document.boxes.at(kReview), (std::vector<std::string>{"", "two\nlines", "  x  "}));
    EXPECT_EQ(document.linkText, " L ");
    EXPECT_FALSE(document.fields.at(kLabel).has_value());
    EXPECT_FALSE(document.options.at(kUrlsHorizontal).has_value());
}

TEST(ReleaseDocument, CaptureOfAWrittenDocumentIsThatOfTheSameReleaseFile)
{
    const ReleaseDocument document = FullDocument();
    // One path goes through the JSON text, the other straight from the document. Record, options
    // and replacement counts must come out the same.
    const ReleaseFileResult parsed = ParseReleaseFile(WriteReleaseDocument(document));
    ASSERT_TRUE(parsed.release.has_value()) << parsed.error;
    const ReleaseFile captured = CaptureReleaseDocument(document);
    EXPECT_EQ(parsed.release->record, captured.record);
    EXPECT_EQ(parsed.release->options, captured.options);
    EXPECT_EQ(parsed.release->replaced, captured.replaced);
    // The artist is field 3. Its text starts with 12 characters, two of them leading blanks, with
    // the note turned into a question mark. The cut to 99 leaves room for 87 x's, and trimming
    // then removes the two blanks.
    EXPECT_EQ(captured.record.artist.Text(), "field 3 ? " + std::string(87, 'x'));
}

TEST(ReleaseDocument, ReplacementsFollowTheOrderOfTheFile)
{
    const ReleaseFileResult parsed =
        ParseReleaseFile(R"({"linkText": "é", "review": ["♫"], "artist": "♫♫"})");
    ASSERT_TRUE(parsed.release.has_value()) << parsed.error;
    // The link text comes first and the artist last, as in the file. The two notes in the artist
    // make one report with a count of 2.
    const std::vector<ReplacedCharacters> expected = {
        {"linkText", 1}, {"review", 1}, {"artist", 2}};
    EXPECT_EQ(parsed.release->replaced, expected);
}

} // namespace

namespace {

TEST(ReleaseDocument, CompletedFromAFreshFormItCapturesAsTheFileDoes)
{
    const ReleaseDocument read = Read(R"({"artist": "A", "options": {"urlsHorizontal": false}})");
    const ReleaseDocument complete = CompleteReleaseDocument(read);
    EXPECT_EQ(CaptureReleaseDocument(complete).record, CaptureReleaseDocument(read).record);
    EXPECT_EQ(CaptureReleaseDocument(complete).options, CaptureReleaseDocument(read).options);
    // Unset values turn into the empty ones of a fresh form, while the flag set to false keeps its
    // value.
    EXPECT_EQ(complete.fields.at(kLabel), "");
    EXPECT_EQ(complete.boxes.at(kReview), std::vector<std::string>{});
    EXPECT_EQ(complete.options.at(kUrlsHorizontal), false);
    EXPECT_EQ(CompleteReleaseDocument({}), FreshReleaseDocument());
}

TEST(ReleaseDocument, CutToTheFormKeepsWhatTheRenderersCaptureKeeps)
{
    const std::string long120(120, 'a');
    std::string urls = R"(["", "  ", "u1\nu2\r\nu3")";
    // The box now makes 14 lines: two blank ones, u1 to u3 out of a single element, and u4 to u12.
    // With ten slots, u11 and u12 are the two lines left out.
    for (int i = 4; i <= 12; ++i) {
        urls += ", \"u" + std::to_string(i) + "\"";
    }
    urls += "]";
    ReleaseDocument document =
        Read(R"({"artist": ")" + long120 + R"(", "recDate": "Ёё", "password": ")" +
             std::string(300, 'p') + R"(", "archiveUrls": )" + urls + "}");
    // Captured first, because CutToTheForm changes the document in place and the last check
    // compares the captures from before and after.
    const ReleaseFile before = CaptureReleaseDocument(document);

    const std::vector<std::string> cuts = CutToTheForm(document);

    EXPECT_EQ(cuts, (std::vector<std::string>{
                        "artist: cut to 99 characters",
                        "archiveUrls: 2 lines beyond the 10 the box holds left out"}));
    EXPECT_EQ(document.fields.at(kArtist), std::string(99, 'a'));
    // The password is trimmed before its own limit applies, so its typed text stays whole and no
    // cut is reported for it.
    EXPECT_EQ(document.fields.at(FieldIndex(kSingleLineFields, "password"))->size(), 300U);
    const auto urlBox = FieldIndex(kMultiLineFields, "archiveUrls");
    ASSERT_TRUE(document.boxes.at(urlBox).has_value());
    EXPECT_EQ(document.boxes.at(urlBox)->size(), 12U); // two blank lines, then ten URLs
    EXPECT_EQ(document.boxes.at(urlBox)->back(), "u10");
    EXPECT_EQ(CaptureReleaseDocument(document).record, before.record);
}

TEST(ReleaseDocument, CutsCountCharactersNotBytes)
{
    const auto repeated = [](std::string_view utf8, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += utf8;
        }
        return text;
    };
    ReleaseDocument document;
    // This letter takes two bytes in UTF-8, so 100 of them are 200 bytes and the cut to 99
    // characters leaves 198 bytes. The link text is exactly at its limit of 98, so it is neither
    // cut nor reported.
    document.fields.at(kLabel) = repeated("Ж", 100);
    document.linkText = repeated("Ж", 98);
    EXPECT_EQ(CutToTheForm(document), std::vector<std::string>{"label: cut to 99 characters"});
    EXPECT_EQ(document.fields.at(kLabel), repeated("Ж", 99));
    EXPECT_EQ(document.linkText, repeated("Ж", 98));
}

} // namespace
