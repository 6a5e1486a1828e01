#include "Map/Source/Map/Groups/World/SmartLabels/SmartLabelPlacement.h"
#include "Map/Source/Map/Objects/NinePatch/NinePatchImage.h"

#include "Support/Environment/TempFolder.h"
#include "Support/NinePatch/NinePatchPictures.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Library::CSize;
using Library::Point2;
using Library::TRect;

// The mirrorings follow the record's permissions, the unmirrored bubble always first.
TEST(SmartLabelPlacement, FlipsFollowTheMirroringPermissions)
{
    const struct
    {
        bool horizontal;
        bool vertical;
        std::vector<Point2> flips;
    } cases[] = {
        {false, false, {{1, 1}}},
        {true, false, {{1, 1}, {-1, 1}}},
        {false, true, {{1, 1}, {1, -1}}},
        {true, true, {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Map::SmartLabelFlips(c.horizontal, c.vertical), c.flips) << c.horizontal << c.vertical;
}

// A bubble of 24 x 18 pixels written with its marks: fixed columns 0-5 and 18-23 (12 pixels), fixed rows 0-4 and
// 13-17 (10 pixels), content box columns 6-17 and rows 5-12. The smallest bubble is 16 x 14.
TEST(SmartLabelPlacement, BubbleSizeKeepsBetweenTheSmallestAndTheMaximum)
{
    MorvaTest::TempFolder folder;
    const MorvaTest::NinePatchMarks marks{{{0, 5}, {18, 23}}, {{0, 4}, {13, 17}}, {{6, 17}}, {{5, 12}}};
    const Map::NinePatchImage image(MorvaTest::ImageFromPng(
        folder.Path("bubble.png"), MorvaTest::NinePatchPicture(24, 18, marks, 0xFFF0E8E0, 0xFF804020, 4)));
    ASSERT_FALSE(image.GetConfig().IsEmpty());
    const CSize texture{24, 18};
    const CSize kept{3, 4};
    const struct
    {
        const char* name;
        CSize content, requested, maximum;
        CSize size, offset;
    } cases[] = {
        // Natural: (24 - 17) + 1 + 6 + content wide, (18 - 12) + 1 + 5 + content high.
        {"natural", {40, 10}, {}, {}, {54, 22}, {0, 0}},
        {"natural capped", {40, 10}, {}, {50, 100}, {50, 22}, {0, 0}},
        {"natural with a maximum of one side", {40, 10}, {}, {50, 0}, {54, 22}, {0, 0}},
        {"no content still natural", {0, 0}, {}, {}, {16, 14}, {2, 2}},
        {"requested, capped by the maximum", {40, 10}, {300, 40}, {200, 100}, {200, 40}, kept},
        {"requested below the smallest", {40, 10}, {300, 8}, {200, 100}, {200, 14}, kept},
        {"requested narrower than the smallest", {40, 10}, {5, 20}, {200, 100}, {16, 20}, kept},
        {"requested without a maximum is ignored", {40, 10}, {300, 40}, {}, {54, 22}, {0, 0}},
        {"requested with a side of 0 is ignored", {40, 10}, {300, 0}, {200, 100}, {54, 22}, {0, 0}},
        {"requested with a negative side is ignored", {2, 1}, {-3, 40}, {200, 100}, {16, 14}, {0, 1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Map::SmartLabelBubbleSize bubble =
            Map::SmartLabelBubble(image.GetConfig(), texture, c.content, c.requested, c.maximum, kept);
        EXPECT_EQ(bubble.size.cx, c.size.cx);
        EXPECT_EQ(bubble.size.cy, c.size.cy);
        EXPECT_EQ(bubble.contentOffset.cx, c.offset.cx);
        EXPECT_EQ(bubble.contentOffset.cy, c.offset.cy);
    }
}

// With collisions on a bubble fits only strictly inside the screen and clear of the rectangles taken; touching
// another rectangle's edge is no overlap. With collisions off anything fits.
TEST(SmartLabelPlacement, FitsOnlyStrictlyInsideAndClearOfOthers)
{
    Renderer::TCollectionRegion<TRect<float>> region;
    region.m_Bounds = {0, 0, 640, 480};
    region.m_vecRects = {{100, 100, 200, 140}};
    const struct
    {
        const char* name;
        TRect<float> rect;
        bool fits;
    } cases[] = {
        {"inside, clear", {300, 200, 400, 240}, true},
        {"touching the left edge", {0, 200, 100, 240}, false},
        {"touching the bottom edge", {300, 440, 400, 480}, false},
        {"beyond the right edge", {600, 200, 700, 240}, false},
        {"over a taken rectangle", {150, 120, 250, 160}, false},
        {"beside a taken rectangle", {200, 100, 300, 140}, true},
        {"just inside the corner", {0.5f, 0.5f, 50, 30}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Map::SmartLabelFits(region, c.rect), c.fits) << c.name;
    region.m_bCollisionsEnabled = false;
    for (const auto& c : cases)
        EXPECT_TRUE(Map::SmartLabelFits(region, c.rect)) << c.name;
}
}  // namespace
