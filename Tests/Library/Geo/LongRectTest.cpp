/*
 * Checks LONGRECT on ordinary rectangles, with most cases placed around the 180 degree meridian
 * where a plain comparison of edges gives the wrong answer. Coordinates are integers in 1/100000
 * degree, and a rectangle that crosses the meridian keeps its left edge within -180 to 180 while
 * its right edge runs past 180. Many tests walk a table of named cases, and SCOPED_TRACE puts the
 * name of the failing row into the message. Methods that change the rectangle in place run on a
 * fresh copy in the tables, while a few tests chain calls so that each step starts from the last
 * result.
 */
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CRect.h"

#include "Support/Library/GeoPrinters.h"

#include <gtest/gtest.h>

using Library::LONGPOSITION;
using Library::LONGRECT;

namespace
{
// Longitudes in whole degrees east make the tables below readable.
constexpr int32_t Deg(double degrees)
{
    // The cast drops any fraction towards zero. Deg(179.5) gives 17950000, and the largest input
    // here, Deg(550), gives 55000000, which is well inside int32_t.
    return static_cast<int32_t>(degrees * 100000);
}

//            177E        180        170W
//   lat 100   +-----------|-----------+
//             |     A     |           |      A = {17000000, 100, 19000000, -100}
//   lat -100  +-----------|-----------+      stored denormalised: lRight = 190 degrees
const LONGRECT kAcross(Deg(170), 100, Deg(190), -100);
}  // namespace

// Edges belong to the rectangle on all four sides, and a longitude counts as the same meridian a
// full turn away. -175 and 185 degrees are one place, 5 degrees inside the east edge at 190, while
// one unit past either edge is already outside.
TEST(LONGRECT, PointInsideAcrossTheMeridian)
{
    struct Case
    {
        const char* name;
        LONGRECT rect;
        int32_t x, y;
        bool inside;
    };
    const Case cases[] = {
        {"east of the meridian", kAcross, Deg(-175), 0, true},
        {"denormalised longitude", kAcross, Deg(185), 0, true},
        {"west edge", kAcross, Deg(170), 100, true},
        {"east edge", kAcross, Deg(-170), -100, true},
        {"just west", kAcross, Deg(170) - 1, 0, false},
        {"just east", kAcross, Deg(-170) + 1, 0, false},
        {"north of it", kAcross, Deg(180), 101, false},
        {"zero width, own longitude", LONGRECT(5, 10, 5, 0), 5, 5, true},
        {"zero width, next longitude", LONGRECT(5, 10, 5, 0), 6, 5, false},
        {"world, antimeridian", LONGRECT::World, Deg(180), 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rect.IsPointInside(c.x, c.y), c.inside);
    }
}

//   160E      170E        180        170W      160W
//    |  C   |   |    A     |    B    |   | E |  D  |
//   C ends before A, B sits inside A east of the meridian, E touches A's east edge, D starts just after it.
TEST(LONGRECT, IntersectsAcrossTheMeridian)
{
    struct Case
    {
        const char* name;
        LONGRECT a;
        LONGRECT b;
        bool intersects;
    };
    // Touching counts as meeting: E starts at -170, which is 190 degrees and equals A's right
    // edge. D starts one unit later, at 19000001 after adding a turn, and misses. Invalid against
    // World is expected to be true, so Intersects must not be used as a validity check.
    const Case cases[] = {
        {"B inside A", kAcross, LONGRECT(Deg(-179), 50, Deg(-178), -50), true},
        {"C west of A", kAcross, LONGRECT(Deg(160), 50, Deg(169), -50), false},
        {"D east of A", kAcross, LONGRECT(Deg(-170) + 1, 50, Deg(-160), -50), false},
        {"E touches A", kAcross, LONGRECT(Deg(-170), 50, Deg(-160), -50), true},
        {"latitudes apart", kAcross, LONGRECT(Deg(175), 300, Deg(176), 200), false},
        {"A covers the other's span", LONGRECT(Deg(175), 50, Deg(176), -50), kAcross, true},
        {"invalid meets world", LONGRECT::Invalid, LONGRECT::World, true},
        {"zero widths, same longitude", LONGRECT(5, 10, 5, 0), LONGRECT(5, 20, 5, 5), true},
        {"zero widths, other longitude", LONGRECT(5, 10, 5, 0), LONGRECT(6, 10, 6, 0), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The relation has to be symmetric, so each row runs both ways round. This matters most
        // where one rectangle covers the whole span of the other and neither edge of the larger
        // lies inside the smaller.
        EXPECT_EQ(c.a.Intersects(c.b), c.intersects);
        EXPECT_EQ(c.b.Intersects(c.a), c.intersects);
    }
}

//          170E    175E       180      175W    170W
//   A       |-----------------|----------------|
//   F               |---------|--------|              F = {175E .. 175W}: A and F share 175E .. 175W
TEST(LONGRECT, IntersectionRectKeepsTheMeridianCrossing)
{
    struct Case
    {
        const char* name;
        LONGRECT a;
        LONGRECT b;
        LONGRECT expected;
    };
    // The result keeps its west edge within half a turn of zero. In the second row -179 to -150 is
    // 181 to 210 degrees, the part shared with 170 to 190 is 181 to 190, and it comes back as -179
    // to -170. Rectangles without common ground yield Invalid.
    const Case cases[] = {
        {"both across", kAcross, LONGRECT(Deg(175), 200, Deg(185), -50), LONGRECT(Deg(175), 100, Deg(185), -50)},
        {"east part only", kAcross, LONGRECT(Deg(-179), 50, Deg(-150), -50), LONGRECT(Deg(-179), 50, Deg(-170), -50)},
        {"with the world", kAcross, LONGRECT::World, kAcross},
        {"world with world", LONGRECT::World, LONGRECT::World, LONGRECT::World},
        {"plain", LONGRECT(-10, 10, 10, -10), LONGRECT(0, 20, 20, 0), LONGRECT(0, 10, 10, 0)},
        {"disjoint", kAcross, LONGRECT(Deg(160), 50, Deg(169), -50), LONGRECT::Invalid},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.GetIntersectionRect(c.b), c.expected);
    }
}

// The overlap must be found even though the stored edges lie a turn apart: -179 to -178 is 181 to
// 182 degrees, inside 170 to 185. Only the latitudes shrink, from 100 to 50. With nothing shared,
// the rectangle itself turns into Invalid.
TEST(LONGRECT, ShrinkIntoBringsTheSameAreaAFullTurnCloser)
{
    // This one lies just east of the meridian (-179 .. -178), the other runs from 170E across it to 175W.
    LONGRECT r(Deg(-179), 100, Deg(-178), -100);
    r.ShrinkInto(LONGRECT(Deg(170), 50, Deg(185), -50));
    EXPECT_EQ(r, LONGRECT(Deg(-179), 50, Deg(-178), -50));

    LONGRECT apart(0, 10, 10, 0);
    apart.ShrinkInto(LONGRECT(20, 10, 30, 0));
    EXPECT_EQ(apart, LONGRECT::Invalid);
}

TEST(LONGRECT, IncludesAllOfAcrossTheMeridian)
{
    struct Case
    {
        const char* name;
        LONGRECT outer;
        LONGRECT inner;
        bool includes;
    };
    // Inclusion allows shared edges, so a rectangle includes itself. Sticking out on one side is
    // enough to fail, be it a degree to the west or a single unit to the north, 101 against 100.
    const Case cases[] = {
        {"across inside across", kAcross, LONGRECT(Deg(175), 50, Deg(185), -50), true},
        {"east part inside", kAcross, LONGRECT(Deg(-179), 50, Deg(-178), -50), true},
        {"sticks out west", kAcross, LONGRECT(Deg(169), 50, Deg(175), -50), false},
        {"sticks out north", kAcross, LONGRECT(Deg(175), 101, Deg(176), -50), false},
        {"world holds it", LONGRECT::World, kAcross, true},
        {"itself", kAcross, kAcross, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.outer.IncludesAllOf(c.inner), c.includes);
    }
}

//   170E    175E      180     175W   170W
//    |--west--|                |--east--|      the union takes the short way, across the meridian
TEST(LONGRECT, GrowTakesTheShortWayRound)
{
    const LONGRECT west(Deg(170), 10, Deg(175), -10);
    const LONGRECT east(Deg(-175), 20, Deg(-170), -20);
    struct Case
    {
        const char* name;
        LONGRECT start;
        LONGRECT other;
        LONGRECT expected;
    };
    // From 170..175 to 185..190 the gap is 10 degrees across the meridian and 340 the other way,
    // so both orders give 170..190. An invalid operand adds nothing, and an invalid start is
    // replaced by the other rectangle.
    const Case cases[] = {
        {"west with east", west, east, LONGRECT(Deg(170), 20, Deg(190), -20)},
        {"east with west", east, west, LONGRECT(Deg(170), 20, Deg(190), -20)},
        {"inside changes nothing", kAcross, LONGRECT(Deg(-179), 50, Deg(-178), -50), kAcross},
        {"invalid other changes nothing", west, LONGRECT::Invalid, west},
        {"invalid start takes the other", LONGRECT::Invalid, east, east},
        {"reaching exactly a full turn", LONGRECT(Deg(-180), 10, 0, -10), LONGRECT(-1, 10, Deg(180), -10),
         LONGRECT(Deg(-180), 10, Deg(180), -10)},
        // Hemispheres that meet at both 0 and 180 degrees: the union is the whole turn, not a zero width.
        {"west and east hemispheres", LONGRECT(Deg(-180), 10, 0, -10), LONGRECT(0, 10, Deg(180), -10),
         LONGRECT(Deg(-180), 10, Deg(180), -10)},
        {"east and west hemispheres", LONGRECT(0, 10, Deg(180), -10), LONGRECT(Deg(-180), 10, 0, -10),
         LONGRECT(Deg(-180), 10, Deg(180), -10)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Grow changes the rectangle in place, so the table row is copied first.
        LONGRECT r = c.start;
        r.Grow(c.other);
        EXPECT_EQ(r, c.expected);
    }
}

TEST(LONGRECT, GrowByPointMovesTheNearerEdge)
{
    struct Case
    {
        const char* name;
        LONGRECT start;
        int32_t x, y;
        LONGRECT expected;
    };
    // The point goes to whichever edge is nearer around the circle. -178 is 182 degrees, 7 from
    // the right edge at 175 but 348 from the left one at 170, so the right edge moves to 182.
    // Latitude is handled separately: a point inside the arc still pulls the bottom down to -3.
    const Case cases[] = {
        {"invalid becomes the point", LONGRECT::Invalid, Deg(185), 7, LONGRECT(Deg(-175), 7, Deg(-175), 7)},
        {"world stays", LONGRECT::World, 5, Deg(95), LONGRECT::World},
        {"east of the arc", LONGRECT(0, 10, 10, 0), 20, 5, LONGRECT(0, 10, 20, 0)},
        {"west of the arc", LONGRECT(0, 10, 10, 0), -5, 20, LONGRECT(-5, 20, 10, 0)},
        {"inside the arc", LONGRECT(0, 10, 10, 0), 5, -3, LONGRECT(0, 10, 10, -3)},
        {"across the meridian", LONGRECT(Deg(170), 10, Deg(175), 0), Deg(-178), 5, LONGRECT(Deg(170), 10, Deg(182), 0)},
        // 18000005 lies 17999995 east of the right edge and as far west of the left edge.
        {"tie moves the right edge", LONGRECT(0, 10, 10, 0), 18000005, 5, LONGRECT(0, 10, 18000005, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LONGRECT r = c.start;
        r.Grow(c.x, c.y);
        EXPECT_EQ(r, c.expected);
    }
}

TEST(LONGRECT, GrowByNormalisesAndClamps)
{
    // The left edge goes to -18010000, past -180 degrees, so both edges move a turn east: 17990000
    // and 18120000. The latitudes reach 9000005 either way and are cut back to the poles at
    // 9000000.
    LONGRECT r(-17990000, 10, -17900000, -10);
    r.GrowBy(20000, 8999995);
    EXPECT_EQ(r, LONGRECT(17990000, 9000000, 18120000, -9000000));

    // Seen from longitude 0, the other rectangle lies 170 degrees away in both directions. Grow180
    // is expected to keep the left edge at 0 and extend the right one to 190.
    LONGRECT plain(0, 0, 0, 0);
    plain.Grow180(LONGRECT(Deg(170), 10, Deg(190), -10));
    EXPECT_EQ(plain, LONGRECT(0, 10, Deg(190), -10));
}

TEST(LONGRECT, GrowByDistanceAddsDegreesAtTheLatitude)
{
    // One degree of arc is 111226.29 m on the engine's sphere.
    LONGRECT equator(0, 0, 0, 0);
    // The growth applies to every side, so a point becomes a box about two degrees wide. The
    // tolerance of one unit allows for rounding, while left and right must mirror each other
    // exactly.
    equator.GrowByDistance(111226.29);
    EXPECT_NEAR(equator.lRight, 100000, 1);
    EXPECT_NEAR(equator.lTop, 100000, 1);
    EXPECT_EQ(equator.lLeft, -equator.lRight);

    LONGRECT north(0, Deg(60), 0, Deg(60));
    north.GrowByDistance(111226.29);
    EXPECT_NEAR(north.lRight, 200007, 2);  // a degree of longitude is half as long at 60N
}

TEST(LONGRECT, ScaleKeepsAtLeastOneUnit)
{
    struct Case
    {
        const char* name;
        float factor;
        LONGRECT expected;
    };
    const LONGRECT start(0, 10, 10, 0);
    // Scaling works from the centre, here 5 with a half extent of 5. Factor 2 gives 5 - 10 = -5
    // and 5 + 10 = 15. Factor 0.05 gives 0.25, which truncates to 0, and the result is still one
    // unit wide and high. Factor 1e9 gives 5e9, too large for int32_t, and must end at the world's
    // limits instead of wrapping.
    const Case cases[] = {
        {"one leaves it alone", 1.0f, start},
        {"double", 2.0f, LONGRECT(-5, 15, 15, -5)},
        {"half width truncates to zero", 0.05f, LONGRECT(5, 6, 6, 5)},
        {"wider than the world", 1e7f, LONGRECT(Deg(-180), Deg(90), Deg(180), Deg(-90))},
        {"extents beyond 32 bits", 1e9f, LONGRECT(Deg(-180), Deg(90), Deg(180), Deg(-90))},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LONGRECT r = start;
        r.Scale(c.factor);
        EXPECT_EQ(r, c.expected);
    }
}

TEST(LONGRECT, NormalizeAndAlign)
{
    // Both longitudes move by the same full turn, so the width survives: -200 and -190 become 160
    // and 170. Latitudes do not wrap but stop at 90 degrees.
    LONGRECT r(Deg(-200), Deg(95), Deg(-190), Deg(-95));
    r.NormalizeRange();
    EXPECT_EQ(r, LONGRECT(Deg(160), Deg(90), Deg(170), Deg(-90)));

    // One turn is not enough here: 545 - 360 is still 185, and only the second turn brings it to
    // -175.
    LONGRECT far(Deg(545), 0, Deg(550), 0);
    far.NormalizeRange();
    EXPECT_EQ(far, LONGRECT(Deg(-175), 0, Deg(-170), 0));

    // Offset normalises after moving, and the second call starts from the first one's result. 160
    // + 25 = 185 becomes -175, then -175 - 10 = -185 becomes 175, with the right edge following at
    // 185.
    r.Offset(LONGPOSITION(Deg(25), 0));
    EXPECT_EQ(r, LONGRECT(Deg(-175), Deg(90), Deg(-165), Deg(-90)));
    r.Offset(Library::Point2i(Deg(-10), 0));
    EXPECT_EQ(r, LONGRECT(Deg(175), Deg(90), Deg(185), Deg(-90)));

    // Alignment rounds outwards so that the area stays covered: left 150 goes down to 100, right
    // 250 up to 300, and bottom -50 down to -100, where plain integer division would give 0. In
    // the denormalised form the right edge stays at 181 degrees.
    EXPECT_EQ(LONGRECT(150, 250, 250, -50).GetAligned(100, 100), LONGRECT(100, 300, 300, -100));
    EXPECT_EQ(LONGRECT(Deg(179.5), 10, Deg(180.5), -10).GetAlignedDenormalized(Deg(1), 100),
              LONGRECT(Deg(179), 100, Deg(181), -100));
}

TEST(LONGRECT, RangeTests)
{
    // A right edge may lie beyond 180 degrees and is accepted up to 540, a full turn past the
    // largest left edge. The left edge and the latitudes get no such allowance, as -181 and 91
    // degrees show.
    EXPECT_TRUE(kAcross.InRange());
    EXPECT_FALSE(LONGRECT(Deg(-181), 0, 0, 0).InRange());
    EXPECT_TRUE(LONGRECT(0, 0, Deg(540), 0).InRange());
    EXPECT_FALSE(LONGRECT(0, Deg(91), 1, 0).InRange());
    // The limit is inclusive: latitudes of 100 and -100 pass with 100 and fail with 99.
    EXPECT_TRUE(kAcross.InRangeY(100));
    EXPECT_FALSE(kAcross.InRangeY(99));
    EXPECT_TRUE(LONGRECT::IsPointInRange(Deg(180), Deg(-90)));
    EXPECT_FALSE(LONGRECT::IsPointInRange(Deg(180) + 1, 0));
    EXPECT_EQ(kAcross.GetSize(), std::make_pair(Deg(20), 200));
    EXPECT_EQ(kAcross.GetCenter(), LONGPOSITION(Deg(180), 0));
}

TEST(LONGRECT, ArcPrimitives)
{
    // A point arc lies in another arc by the point rule; two point arcs compare their ends.
    EXPECT_TRUE(LONGRECT::ArcsOverlap(5, 5, 0, 10));
    // Arcs include their ends, but a point arc at 5 has no width that could reach 6. For the same
    // reason it cannot include the arc 4..6 around it.
    EXPECT_FALSE(LONGRECT::ArcsOverlap(5, 5, 6, 6));
    EXPECT_TRUE(LONGRECT::ArcsOverlap(Deg(170), Deg(190), Deg(-175), Deg(-160)));
    EXPECT_FALSE(LONGRECT::ArcsOverlap(Deg(170), Deg(175), Deg(176), Deg(177)));
    EXPECT_TRUE(LONGRECT::ArcIncludesAllOfOther(Deg(170), Deg(190), Deg(179), Deg(181)));
    EXPECT_FALSE(LONGRECT::ArcIncludesAllOfOther(5, 5, 4, 6));
    EXPECT_TRUE(LONGRECT::PointOverlap(Deg(170), Deg(190), Deg(-170)));
}

//   (0,10) +-----------+ (10,10)
//          |     x (5,5)--------> (5,20) crosses the top at (5,10)
//          |           |
//    (0,0) +-----------+ (10,0)
TEST(LONGRECT, IntersectionLineTestsEdgesInOrder)
{
    const LONGRECT r(0, 10, 10, 0);
    EXPECT_EQ(r.GetIntersectionLine(LONGPOSITION(5, 5), LONGPOSITION(5, 20)), LONGPOSITION(5, 10));
    EXPECT_EQ(r.GetIntersectionLine(LONGPOSITION(-5, 5), LONGPOSITION(15, 5)), LONGPOSITION(0, 5));  // left first
    // A segment that lies wholly inside crosses no edge, so it yields Invalid just as a miss
    // would.
    EXPECT_EQ(r.GetIntersectionLine(LONGPOSITION(2, 2), LONGPOSITION(3, 3)), LONGPOSITION::Invalid);

    // The nearest corner is (10, 10), and the distance is the square root of 2*2 + 2*2, about
    // 2.83, between the two limits tried.
    EXPECT_TRUE(r.IsPointNearCorner(LONGPOSITION(12, 12), 3.0));
    EXPECT_FALSE(r.IsPointNearCorner(LONGPOSITION(12, 12), 2.5));
}

//   a = {0, 1000, 1000, 0} fills the 100 x 100 screen; b = {250, 750, 500, 250} lands at {25, 25, 50, 75}
TEST(LONGRECT, ScreenRectScalesBothAxesAlike)
{
    // One pixel stands for 10 units. Screen y grows downwards, so it is measured from the top
    // latitude: (1000 - 750) / 10 = 25 for the top and (1000 - 250) / 10 = 75 for the bottom.
    const Library::CRect screen(0, 0, 100, 100);
    const Library::CRect r = LONGRECT::GetScreenRect(screen, LONGRECT(0, 1000, 1000, 0), LONGRECT(250, 750, 500, 250));
    EXPECT_EQ(r, Library::CRect(25, 25, 50, 75));
}
