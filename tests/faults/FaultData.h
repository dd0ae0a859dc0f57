#pragma once

#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

inline const std::filesystem::path kSettingsWriteDriver = SLEEVESCRIBE_SETTINGS_WRITE_DRIVER;
inline const std::filesystem::path kRenderProgram = SLEEVESCRIBE_RENDER_PROGRAM;

// The settings file of the settings tests: templates of both sites and a few references.
std::string ShippedSettings();

// Reference lines of `count` made-up artists, about 70 bytes each.
std::string OtherReferences(int count);

// Settings whose first reference, Ann_Smith, links to `url`, followed by `others`.
std::string SettingsWithReferences(std::string_view url, std::string_view others);

// A release file with every field filled and every box full to its capacity with lines of 199
// characters: the largest post there is.
std::string LargestReleaseJson(std::string_view albumTitle);

// The renderer's command line that writes the Corvid Hall post of `release` into `output`.
std::vector<std::string> RenderCommand(const std::filesystem::path& settings,
                                       const std::filesystem::path& release,
                                       const std::filesystem::path& output);

// The driver's command line that sets Ann_Smith's reference to `url`.
std::vector<std::string> WriteReferenceCommand(const std::filesystem::path& settings,
                                               std::string_view url);

// The whole file in one read: the byte-wise ReadBytes is slow on a megabyte in a sanitizer build,
// and the kill loops read one hundreds of times.
std::string FileBytes(const std::filesystem::path& path);

// Compares file contents by size and first difference, not by printing megabytes.
testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected);

// What the folder holds beyond `expected`: a stray temporary file shows here.
std::vector<std::string> StrayNames(const TempFolder& folder,
                                    const std::vector<std::string>& expected);

// Lets `nobody` into the folder and hands it the listed files, for a child that drops root.
void ShareWithNobody(const TempFolder& folder, const std::vector<std::filesystem::path>& owned);
