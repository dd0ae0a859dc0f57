/*
 * Draws seeded random texts, documents from the writer and mutated copies of both, and requires
 * pairs of readers to agree on them. Difference sets ParseReleaseFile and ReadReleaseDocument
 * against their counterparts in the reference namespace, while the two scan tests set the events
 * of ScanPlainJson against those of ScanJson. A case's number seeds its own generator, so a
 * failing case can be repeated without the ones before it, but only while the order of the draws
 * stays as it is.
 */
#include "format/JsonEvents.h"
#include "format/ReleaseDocument.h"
#include "format/ReleaseFile.h"
#include "RandomReleaseText.h"
#include "RecordedJsonEvents.h"
#include "ReleaseFileReference.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr unsigned kCases = 3000;

// The text as a C string literal would give it, so that a failing case can be pasted into a test.
std::string Shown(std::string_view text)
{
    std::string shown;
    for (const char c : text.substr(0, 4000)) {
        // A char may be signed: without the cast a byte such as 0xC3 would be negative and would
        // print with more than two hex digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"') {
            shown += c;
        } else {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02X", byte);
            shown += escaped.data();
        }
    }
    return '"' + shown + '"';
}

// A document with the text a form may hold: any character but the controls other than tab,
// which the writer escapes in full.
ReleaseDocument RandomDocument(std::mt19937& random)
{
    static const std::array<std::string_view, 12> kPieces = {
        "x", " ", "Ann", "Линия", "♫", "é", "\t", "\"quoted\"", "back\\slash", "a/b", "€", "日本"};
    // Joins zero to five pieces, so an empty text can come out too. The upper bound 11 goes with
    // the twelve entries of kPieces; at() would throw past them.
    const auto text = [&random] {
        std::string pieces;
        for (std::size_t i = std::uniform_int_distribution<std::size_t>(0, 5)(random); i > 0; --i) {
            pieces += kPieces.at(std::uniform_int_distribution<std::size_t>(0, 11)(random));
        }
        return pieces;
    };
    const auto maybe = [&random] { return std::bernoulli_distribution(0.7)(random); };
    ReleaseDocument document;
    for (auto& field : document.fields) {
        if (maybe()) {
            field = text();
        }
    }
    for (auto& box : document.boxes) {
        if (maybe()) {
            // A box that is set but has no lines differs from one left unset, and a draw of 0
            // lines gives that case.
            box.emplace();
            for (std::size_t i = std::uniform_int_distribution<std::size_t>(0, 8)(random); i > 0;
                 --i) {
                box->push_back(text() + (maybe() ? "" : "\r\n" + text()));
            }
        }
    }
    for (auto& option : document.options) {
        if (maybe()) {
            // One draw decides whether the option is set, a second its value: about 49% true, 21%
            // false and 30% left alone.
            option = maybe();
        }
    }
    if (maybe()) {
        document.linkText = text();
    }
    return document;
}

// What differs between the two readings of the text, or nothing.
std::optional<std::string> Difference(std::string_view text)
{
    const ReleaseFileResult file = ParseReleaseFile(text);
    const ReleaseFileResult oldFile = reference::ParseThroughWholeDocument(text);
    if (file.error != oldFile.error) {
        return "error '" + file.error + "' where it was '" + oldFile.error + "'";
    }
    if (file.release.has_value() != oldFile.release.has_value()) {
        return std::string("a release where there was none, or none where there was one");
    }
    if (file.release && (file.release->record != oldFile.release->record ||
                         file.release->options != oldFile.release->options ||
                         file.release->replaced != oldFile.release->replaced)) {
        return std::string("another release");
    }
    const ReleaseDocumentResult document = ReadReleaseDocument(text);
    const ReleaseDocumentResult oldDocument = reference::ReadThroughWholeDocument(text);
    if (document.error != oldDocument.error || document.document != oldDocument.document ||
        document.keys != oldDocument.keys) {
        // When both errors shown are the same, the difference lies in the document or in its keys.
        return "another document (error '" + document.error + "', was '" + oldDocument.error + "')";
    }
    return std::nullopt;
}

TEST(ReleaseReader, ReadsEveryTextAsTheWholeDocumentReaderDid)
{
    for (unsigned seed = 0; seed < kCases; ++seed) {
        std::mt19937 random(seed);
        const std::string text = RandomReleaseText(random);
        const std::string written = WriteReleaseDocument(RandomDocument(random));
        // A braced list is evaluated from left to right, so both mutations take their random
        // numbers in a fixed order.
        for (const std::string& variant :
             {text, Mutated(text, random), written, Mutated(written, random)}) {
            if (const std::optional<std::string> difference = Difference(variant)) {
                FAIL() << *difference << " for " << Shown(variant);
            }
        }
    }
}

// Agreement is asked in one direction only: a text that the plain scan refuses is skipped, but one
// that it takes must pass ScanJson without an error and give an equal event list.
TEST(PlainJsonScan, TakesOnlyWhatNlohmannTakesWithTheSameEvents)
{
    for (unsigned seed = 0; seed < kCases; ++seed) {
        std::mt19937 random(seed);
        const std::string text = RandomReleaseText(random);
        // A written document is taken by the scan until a mutation breaks it.
        const std::string written = WriteReleaseDocument(RandomDocument(random));
        for (const std::string& variant : {text, Mutated(text, random), Mutated(written, random)}) {
            // Made anew for each variant, so events noted before a refusal don't reach the next
            // comparison.
            RecordedJsonEvents plain;
            if (!ScanPlainJson(variant, plain)) {
                continue;
            }
            RecordedJsonEvents nlohmann;
            const std::optional<std::string> error = ScanJson(variant, nlohmann);
            ASSERT_FALSE(error.has_value()) << *error << " for " << Shown(variant);
            ASSERT_EQ(plain.events, nlohmann.events) << Shown(variant);
        }
    }
}

// Here a refusal fails the test, unlike above. The document is the first thing drawn from the
// seed, whereas the other tests draw a release text before it.
TEST(PlainJsonScan, TakesWhatTheProgramsWrite)
{
    for (unsigned seed = 0; seed < kCases; ++seed) {
        std::mt19937 random(seed);
        const std::string text = WriteReleaseDocument(RandomDocument(random));
        RecordedJsonEvents plain;
        ASSERT_TRUE(ScanPlainJson(text, plain)) << Shown(text);
        RecordedJsonEvents nlohmann;
        ASSERT_FALSE(ScanJson(text, nlohmann).has_value());
        ASSERT_EQ(plain.events, nlohmann.events) << Shown(text);
    }
}

} // namespace
