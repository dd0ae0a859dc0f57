/*
 * Checks how a site's template texts are read from a settings file. Each test writes a real file
 * into a temporary folder, opens it through the settings object and reads one section into a
 * template set. The expected values cover the choice of section, the defaults of the two headings,
 * and texts that must come through uninterpreted.
 */
#include "post/TemplateSet.h"

#include "settings/SettingsFile.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

class TemplateSetTest : public testing::Test
{
protected:
    CSettingsFile Settings(const std::string& text)
    {
        const std::filesystem::path path = temp_.Path() / kSettingsFileName;
        // Binary mode keeps the line ends and the non-ASCII bytes as given. The temporary stream
        // closes at the end of this statement, so the file is complete before its path is handed
        // to the settings.
        std::ofstream(path, std::ios::binary) << text;
        CSettingsFile settings;
        EXPECT_TRUE(settings.SetPath(path));
        return settings;
    }

    TempFolder temp_;
};

// Gives each key a value made of the prefix and the key's own name, so a value that lands in the
// wrong member or comes from the wrong section shows as a mismatch.
std::string Section(const std::string& name, const std::string& valuePrefix)
{
    std::string text = "[" + name + "]\r\n";
    for (const TemplateKey& key : kTemplateKeys) {
        text += std::string(key.name) + "=" + valuePrefix + std::string(key.name) + "\r\n";
    }
    return text;
}

TEST_F(TemplateSetTest, ReadsEachKeyOfTheSiteSectionIntoItsOwnValue)
{
    CSettingsFile settings = Settings(Section("UCOZ", "u-") + Section("XXBB", "x-"));

    const TemplateSet templates = ReadTemplateSet(settings, "XXBB");

    for (const TemplateKey& key : kTemplateKeys) {
        EXPECT_EQ(templates.*key.value, "x-" + std::string(key.name));
    }
    EXPECT_EQ(settings.section, "XXBB");
}

TEST_F(TemplateSetTest, MissingSectionGivesEmptyValuesAndTheDefaultHeadings)
{
    CSettingsFile settings = Settings(Section("XXBB", "x-") + "[Personnel]\r\nA=W\r\n");

    const TemplateSet templates = ReadTemplateSet(settings, "UCOZ");

    TemplateSet expected;
    expected.trackListWord = "Track List:";
    expected.personnelWord = "Personnel:";
    EXPECT_EQ(templates, expected);
}

TEST_F(TemplateSetTest, EmptyHeadingValuesTakeTheDefaultsAndOtherEmptyValuesStayEmpty)
{
    CSettingsFile settings =
        Settings("[UCOZ]\r\nTrackListWord=\r\nPersonnelWord=\r\nCoverBeg=\r\nCoverEnd=<BR>\r\n");

    const TemplateSet templates = ReadTemplateSet(settings, "UCOZ");

    EXPECT_EQ(templates.trackListWord, "Track List:");
    EXPECT_EQ(templates.personnelWord, "Personnel:");
    EXPECT_EQ(templates.coverBeg, "");
    EXPECT_EQ(templates.coverEnd, "<BR>");
}

TEST_F(TemplateSetTest, ValuesAreTakenAsTheyStand)
{
    CSettingsFile settings =
        Settings("[XXBB]\r\nTitleBeg=%s [b]%d%%\r\nTrackListWord=\xD2\xF0\xE5\xEA\xE8:\r\n"
                 "InfoEnd=" +
                 std::string(150, 'e') + "\r\n");

    const TemplateSet templates = ReadTemplateSet(settings, "XXBB");

    EXPECT_EQ(templates.titleBeg, "%s [b]%d%%");
    EXPECT_EQ(templates.trackListWord, "\xD2\xF0\xE5\xEA\xE8:");
    // An overlong value is cut, not rejected: 150 characters go in and the first 99 come out.
    EXPECT_EQ(templates.infoEnd, std::string(99, 'e'));
}

} // namespace
