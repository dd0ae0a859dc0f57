#pragma once

#include <string>
#include <utility>
#include <vector>

// Some fields of a release file, in UTF-8, for a program that fills only part of a release.
struct ReleaseFileFields
{
    std::vector<std::pair<std::string, std::string>> lines;              // one-line fields
    std::vector<std::pair<std::string, std::vector<std::string>>> boxes; // arrays of lines
};

// The fields as a release file (a JSON object in the order given, two spaces of indent, a line
// end last) that ParseReleaseFile reads back to the same text. Bytes that are not UTF-8 become
// U+FFFD.
std::string FormatReleaseFileFields(const ReleaseFileFields& fields);
