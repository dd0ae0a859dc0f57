#include "format/ReleaseDocument.h"

#include "format/ReleaseFile.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr std::size_t kArtist = FieldIndex(kSingleLineFields, "artist");
constexpr std::size_t kLabel = FieldIndex(kSingleLineFields, "label");
constexpr std::size_t kTrackList = FieldIndex(kMultiLineFields, "trackList");
constexpr std::size_t kReview = FieldIndex(kMultiLineFields, "review");
constexpr std::size_t kUrlsHorizontal = FieldIndex(kExportOptionFields, "urlsHorizontal");

ReleaseDocument Read(std::string_view json)
{
    ReleaseDocumentResult result = ReadReleaseDocument(json);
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
    for (std::size_t index = 0; index < document.fields.size(); ++index) {
        document.fields.at(index) =
            "  field " + std::to_string(index) + " ♫ " + std::string(120, 'x');
    }
    for (std::size_t index = 0; index < document.boxes.size(); ++index) {
        document.boxes.at(index) = std::vector<std::string>{"", "  Линия  ", std::string(300, 'y'),
                                                            "a \"quoted\" \\ line\twith tab"};
    }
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
    EXPECT_EQ(WriteReleaseDocument(Read(written)), written);
}

TEST(ReleaseDocument, OnlyTheValuesSetAreWritten)
{
    ReleaseDocument document;
    EXPECT_EQ(WriteReleaseDocument(document), "{}\n");

    document.fields.at(kArtist) = "Артист";
    document.boxes.at(kTrackList) = std::vector<std::string>{"01 A", "02 B"};
    document.options.at(kUrlsHorizontal) = false;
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
    EXPECT_EQ(written, "{\n  \"label\": \"\",\n  \"linkText\": \"\",\n  \"review\": []\n}\n");
    EXPECT_EQ(Read(written), document);
}

TEST(ReleaseDocument, KeepsTheTextAsTypedAndLeavesTheCutsToCapture)
{
    const ReleaseDocument document =
        Read(R"({"artist": "  A  ", "review": ["", "two\nlines", "  x  "], "linkText": " L "})");
    EXPECT_EQ(document.fields.at(kArtist), "  A  ");
    EXPECT_EQ(document.boxes.at(kReview), (std::vector<std::string>{"", "two\nlines", "  x  "}));
    EXPECT_EQ(document.linkText, " L ");
    EXPECT_FALSE(document.fields.at(kLabel).has_value());
    EXPECT_FALSE(document.options.at(kUrlsHorizontal).has_value());
}

TEST(ReleaseDocument, CaptureOfAWrittenDocumentIsThatOfTheSameReleaseFile)
{
    const ReleaseDocument document = FullDocument();
    const ReleaseFileResult parsed = ParseReleaseFile(WriteReleaseDocument(document));
    ASSERT_TRUE(parsed.release.has_value()) << parsed.error;
    const ReleaseFile captured = CaptureReleaseDocument(document);
    EXPECT_EQ(parsed.release->record, captured.record);
    EXPECT_EQ(parsed.release->options, captured.options);
    EXPECT_EQ(parsed.release->replaced, captured.replaced);
    EXPECT_EQ(captured.record.artist.Text(), "field 3 ? " + std::string(87, 'x'));
}

TEST(ReleaseDocument, ReplacementsFollowTheOrderOfTheFile)
{
    const ReleaseFileResult parsed =
        ParseReleaseFile(R"({"linkText": "é", "review": ["♫"], "artist": "♫♫"})");
    ASSERT_TRUE(parsed.release.has_value()) << parsed.error;
    const std::vector<ReplacedCharacters> expected = {
        {"linkText", 1}, {"review", 1}, {"artist", 2}};
    EXPECT_EQ(parsed.release->replaced, expected);
}

} // namespace
