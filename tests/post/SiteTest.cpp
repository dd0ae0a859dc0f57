/*
 * Checks the table of sites: a row is found by its site's value, link text is cut to the site's
 * length, and the writer held in a row produces that site's post. For the last check the worked
 * example is measured and packed with its options, templates and biography list into one set of
 * inputs. Both sites' writers get that same set, and their bytes are compared with a golden file
 * for each.
 */
#include "post/Site.h"

#include "post/CorvidHallPost.h"
#include "post/LanternSquarePost.h"
#include "release/ReleaseValidation.h"
#include "settings/BiographyList.h"
#include "support/PostTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(Site, EachSiteIsTheRowOfItsValue)
{
    for (const Site site : {Site::CorvidHall, Site::LanternSquare}) {
        EXPECT_EQ(TraitsOf(site).site, site);
        // Comparing addresses shows that the lookup returns the table's own row, not an equal
        // copy.
        EXPECT_EQ(&kSites.at(SiteIndex(site)), &TraitsOf(site));
    }
}

TEST(Site, CutsTheLinkTextToTheSitesLength)
{
    const std::string text(120, 'x');
    EXPECT_EQ(SiteLinkText(Site::CorvidHall, text).size(), 48U);
    EXPECT_EQ(SiteLinkText(Site::LanternSquare, text).size(), 98U);
    EXPECT_EQ(SiteLinkText(Site::CorvidHall, "short"), "short");
}

// The table's writer is the site's writer; only Lantern Square writes breaks of its own.
TEST(Site, TheTablesWriterWritesTheSitesPost)
{
    const PostInput input = WorkedExample();
    const ReleaseLengths lengths = MeasureRelease(input.record);
    CBiographyList list;
    list.Append({"A", "W"});
    const PostInputs inputs{input.record, lengths, input.options, input.templates, list};

    WrittenPost corvidHall;
    TraitsOf(Site::CorvidHall).write(inputs, corvidHall);
    EXPECT_EQ(corvidHall.bytes, ReadPostGolden("corvid-hall-worked-example.txt"));
    EXPECT_TRUE(corvidHall.lineBreaks.empty());

    WrittenPost lanternSquare;
    TraitsOf(Site::LanternSquare).write(inputs, lanternSquare);
    EXPECT_EQ(lanternSquare.bytes, ReadPostGolden("lantern-square-worked-example.txt"));
    EXPECT_EQ(lanternSquare.lineBreaks.size(), 1U);
}

} // namespace
