/*
 * Pins down which points and rectangles a centre and a radius in metres let through. Points are
 * probed one map unit apart on either side of the rim, at the equator, at 60 degrees north and
 * over the 180th meridian. Rectangles come from a table of named cases around one centre.
 */
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"

#include <gtest/gtest.h>

namespace
{
using Library::LONGPOSITION;
using Library::LONGRECT;

// 1000 m is 899.06 map units of latitude; east of a centre at 60 degrees, twice as many of longitude.
TEST(ProximityCheckTest, TheEllipseIsACircleOfTheRadiusOnTheGround)
{
    const Map::ProximityCheck equator(LONGPOSITION(0, 0), 1000.0f);
    EXPECT_TRUE(equator.IsVisible(LONGPOSITION(0, 899)));
    EXPECT_FALSE(equator.IsVisible(LONGPOSITION(0, 900)));
    EXPECT_TRUE(equator.IsVisible(LONGPOSITION(-899, 0)));
    EXPECT_FALSE(equator.IsVisible(LONGPOSITION(900, 0)));
    const Map::ProximityCheck north(LONGPOSITION(0, 6000000), 1000.0f);
    // The cosine of 60 degrees is 0.5, so the reach in longitude is 899.06 / 0.5 = 1798.1 units.
    EXPECT_TRUE(north.IsVisible(LONGPOSITION(1798, 6000000)));
    EXPECT_FALSE(north.IsVisible(LONGPOSITION(1799, 6000000)));
    const Map::ProximityCheck meridian(LONGPOSITION(17999900, 0), 1000.0f);
    // Only 200 units apart over the 180th meridian, though plain subtraction gives 35999800.
    EXPECT_TRUE(meridian.IsVisible(LONGPOSITION(-17999900, 0)));
    EXPECT_FALSE(Map::ProximityCheck().IsValid());
    EXPECT_TRUE(equator.IsValid());
}

// The corner cases need a true distance: (600, 600) is 848.5 units away, inside 899.06, while
// (700, 700) is 989.9 away, although 700 alone is within reach on each axis.
TEST(ProximityCheckTest, ARectangleIsSeenWhenItReachesIntoTheEllipse)
{
    const Map::ProximityCheck check(LONGPOSITION(0, 0), 1000.0f);
    const struct
    {
        const char* name;
        // Edges run left, top, right, bottom, with latitude growing northwards.
        LONGRECT rect;
        bool visible;
    } cases[] = {
        {"holds the centre", {-100000, 100000, 100000, -100000}, true},
        {"north-east, its corner inside", {600, 1200, 2000, 600}, true},
        {"north-east, its corner outside", {700, 1200, 2000, 700}, false},
        {"east across the latitude, near", {800, 100, 2000, -100}, true},
        {"east across the latitude, far", {950, 100, 2000, -100}, false},
        {"south across the longitude", {-100, -890, 100, -2000}, true},
        {"west edge on the centre's longitude", {0, 2000, 3000, 1000}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(check.IsVisible(c.rect), c.visible);
    }
}
}  // namespace
