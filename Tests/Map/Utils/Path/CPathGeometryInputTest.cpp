/*
 * Checks how a path's points and options become the data a ribbon is built from. An input takes
 * points with or without distances; PrepareInput then fills in the neighbours beyond both ends,
 * without which IsValid fails, while the rectangle and the geometry points can be read without
 * that call. The later tests cover the texture scale, the search for a point at a distance, the
 * copying of a piece and the rounding in interpolation. Positions are in hundred-thousandths of a
 * degree, distances in metres.
 */
#include "Map/Source/Map/Utils/Path/CPathGeometryInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Library::LONGPOSITION;
using Library::LONGRECT;
using units::length::meter_t;

CPathPoint At(int32_t x, int32_t y, double distance)
{
    return {LONGPOSITION(x, y), distance};
}

// (-100, 0) <- (0, 0) --- (100, 0) -> (200, 0): the points before and after continue the path as far again.
TEST(CPathGeometryInputTest, PreparingExtrapolatesTheEndsAndFindsTheRectangle)
{
    // Built from bare positions, the input works out the distances itself, so d can be read before
    // PrepareInput.
    CPathGeometryInput line(std::vector<LONGPOSITION>{{0, 0}, {100, 0}});
    const double d = line.GetPoint(1).distance;
    // The tolerance admits both 111.19 m, from a mean radius of 6371 km, and 111.32 m, from an
    // equatorial radius of 6378 km.
    EXPECT_NEAR(d, 111.25, 0.1);  // 0.001 degree of the equator on the spherical earth
    line.PrepareInput();
    EXPECT_EQ(line.GetPrevPoint(), At(-100, 0, -d));
    EXPECT_EQ(line.GetNextPoint(), At(200, 0, 2 * d));
    // The rectangle spans the path's own points; the extrapolated ones at -100 and 200 stay
    // outside it.
    EXPECT_EQ(line.GetRect(), LONGRECT(0, 0, 100, 0));
    EXPECT_EQ(line.GetHover(), LONGPOSITION(50, 0));
    EXPECT_DOUBLE_EQ(line.GetLength(), d);

    // A single point gives no direction to continue, so its neighbours lie one unit to the west
    // and east at the same distance.
    CPathGeometryInput dot(std::vector<CPathPoint>{At(500, 700, 42.0)});
    dot.PrepareInput();
    EXPECT_EQ(dot.GetPrevPoint(), At(499, 700, 42.0));
    EXPECT_EQ(dot.GetNextPoint(), At(501, 700, 42.0));

    // A point set at distance 0.0 is set; the invalid point is not.
    CPathGeometryInput given(std::vector<CPathPoint>{At(0, 0, 10.0), At(100, 0, 20.0)});
    given.SetPrevPoint(At(-30, 40, 0.0));
    given.SetNextPoint(CPathPoint::Invalid);
    given.PrepareInput();
    EXPECT_EQ(given.GetPrevPoint(), At(-30, 40, 0.0));
    // The last step is repeated: x is 100 + 100 = 200 and the distance 20 + 10 = 30.
    EXPECT_EQ(given.GetNextPoint(), At(200, 0, 30.0));
}

TEST(CPathGeometryInputTest, TheRectangleAndHoverFollowThePointsOnly)
{
    // 179.999 E to 179.999 W: the centre lies on the 180th meridian, and the points lie either side of it.
    CPathGeometryInput meridian(std::vector<CPathPoint>{At(17999900, 0, 0.0), At(-17999900, 0, 22.0)});
    meridian.PrepareInput();
    // 180 E and 180 W are the same meridian, so either sign is right.
    EXPECT_EQ(std::abs(meridian.GetHover().lX), 18000000);
    // Offsets from the hover wrap around the earth: the second point counts as 100 units east of
    // the meridian, not almost a full turn west.
    EXPECT_FLOAT_EQ(meridian.GetGeometryPoint(0, 1.0f).x, -100.0f);
    EXPECT_FLOAT_EQ(meridian.GetGeometryPoint(1, 1.0f).x, 100.0f);

    // This path is never prepared: visibility and geometry points need only the points themselves.
    CPathGeometryInput path(std::vector<CPathPoint>{At(0, 0, 0.0), At(100, 200, 10.0)});
    EXPECT_FALSE(path.IsVisible(LONGRECT()));  // an invalid area, though it would hold the path
    EXPECT_FALSE(path.IsVisible(LONGRECT(1, -1, -1, 1)));
    // The order is left, top, right, bottom, with top the larger y. The area meets the path's
    // rectangle in x 50 to 100 and y 150 to 200; the next one starts at x 150, past the path's
    // right edge at 100.
    EXPECT_TRUE(path.IsVisible(LONGRECT(50, 300, 500, 150)));
    EXPECT_FALSE(path.IsVisible(LONGRECT(150, 300, 500, 150)));
    // Flat: x scaled, y growing to the south of the hover (50, 100); on the globe plain units, y negated.
    EXPECT_EQ(path.GetGeometryPoint(1, 0.5f), Library::Point2(25.0f, -100.0f));
    path.SetOnGlobe(true);
    EXPECT_EQ(path.GetGeometryPoint(1, 0.5f), Library::Point2(100.0f, -200.0f));
}

TEST(CPathGeometryInputTest, ValidInputsCanBeDrawn)
{
    // Each invalid row breaks one condition. Points count as equal only if position and distance
    // both match, which is why one position at two distances passes. Latitude ends at 9000000, so
    // 9000001 is one unit too far.
    const struct
    {
        const char* name;
        std::vector<CPathPoint> points;
        float width;
        float texScale;
        bool valid;
    } cases[] = {
        {"two points", {At(0, 0, 0), At(10, 0, 5)}, 1, 1, true},
        {"one position at two distances", {At(0, 0, 0), At(0, 0, 5)}, 1, 1, true},
        {"two equal points", {At(0, 0, 5), At(0, 0, 5)}, 1, 1, false},
        {"one point", {At(0, 0, 0)}, 1, 1, false},
        {"a point off the earth", {At(0, 0, 0), At(INT32_MIN, 0, 5)}, 1, 1, false},
        {"a point beyond the pole", {At(0, 0, 0), At(0, 9000001, 5)}, 1, 1, false},
        {"no width", {At(0, 0, 0), At(10, 0, 5)}, 0, 1, false},
        {"width not a number", {At(0, 0, 0), At(10, 0, 5)}, std::nanf(""), 1, false},
        {"no texture scale", {At(0, 0, 0), At(10, 0, 5)}, 1, 0, false},
        {"infinite texture scale", {At(0, 0, 0), At(10, 0, 5)}, 1, INFINITY, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPathGeometryInput input(c.points);
        // Both neighbours are given by hand, so a row can fail only through its own points, width
        // or texture scale.
        input.SetPrevPoint(At(-10, 0, -5));
        input.SetNextPoint(At(20, 0, 10));
        input.SetWidth(c.width);
        input.SetTexScale(c.texScale);
        EXPECT_EQ(input.IsValid(), c.valid);
    }
    // Missing neighbours alone make this input invalid. The texture scale is left at its default,
    // which is accepted.
    CPathGeometryInput unprepared(std::vector<CPathPoint>{At(0, 0, 0), At(10, 0, 5)});
    unprepared.SetWidth(1);
    EXPECT_FALSE(unprepared.IsValid());
    unprepared.PrepareInput();
    EXPECT_TRUE(unprepared.IsValid());
}

TEST(CPathGeometryInputTest, TheTextureRepeatsAtThePowerOfTwoAboveTheWidth)
{
    // The ratio width / texScale is raised to a power of two, at least 1, and the multiplier is 1
    // / (power + 1): 10 gives 16 and 1/17, while 8 is a power already and gives 1/9. The
    // continuous row leaves out the added 1, so 4 gives 1/4. The power stops growing at 2^62.
    const struct
    {
        float width;
        float texScale;
        bool continuous;
        float multiplier;
    } cases[] = {
        {10, 1, false, 1.0f / 17},
        {8, 1, false, 1.0f / 9},
        {1, 1, false, 0.5f},
        {0.5f, 1, false, 0.5f},
        {4, 1, true, 0.25f},
        // A negative or infinite ratio neither hangs nor overflows.
        {-3, 1, false, 0.5f},
        {1, 1e-38f, false, 1.0f / (0x1p62f + 1)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " / " << c.texScale);
        CPathGeometryInput input(std::vector<CPathPoint>{At(0, 0, 0), At(10, 0, 5)});
        input.SetWidth(c.width);
        input.SetTexScale(c.texScale);
        input.SetContinuousTexCoords(c.continuous);
        EXPECT_FLOAT_EQ(input.GetTexScaleMultiplicator(), c.multiplier);
    }

    // V from the first point on the flat map, from the reference distance on the globe.
    CPathGeometryInput input(std::vector<CPathPoint>{At(0, 0, 100), At(10, 0, 150)});
    EXPECT_FLOAT_EQ(input.GetTextureV(0, 0.5f), 0.0f);
    // (150 - 100) * 0.5 = 25.
    EXPECT_FLOAT_EQ(input.GetTextureV(1, 0.5f), 25.0f);
    input.SetOnGlobe(true);
    // The reference distance starts at 0, hence 100 * 0.5 = 50; once it is 120, the second point
    // gets (150 - 120) * 0.5 = 15.
    EXPECT_FLOAT_EQ(input.GetTextureV(0, 0.5f), 50.0f);
    input.SetReferenceDistance(120);
    EXPECT_FLOAT_EQ(input.GetTextureV(1, 0.5f), 15.0f);
}

// (0, 0) at 0 m --- (1000, 0) at 100 m --- (1000, 2000) at 300 m
TEST(CPathGeometryInputTest, APointIsFoundOrInsertedAtADistance)
{
    const std::vector<CPathPoint> path{At(0, 0, 0), At(1000, 0, 100), At(1000, 2000, 300)};
    // The index is that of the point found or inserted. A point half a metre away is reused rather
    // than doubled, and distances outside the path give the nearest end. At 150 m the second leg
    // is covered by (150 - 100) / 200, a quarter, so y is 500.
    const struct
    {
        const char* name;
        double distance;
        int index;
        std::vector<CPathPoint> after;
    } cases[] = {
        {"0.5 m after a point", 100.5, 1, path},
        {"0.5 m before a point", 99.5, 1, path},
        {"the first point", 0.0, 0, path},
        {"halfway", 50.0, 1, {At(0, 0, 0), At(500, 0, 50), At(1000, 0, 100), At(1000, 2000, 300)}},
        {"a quarter of the second", 150.0, 2, {At(0, 0, 0), At(1000, 0, 100), At(1000, 500, 150), At(1000, 2000, 300)}},
        {"before the path", -30.0, 0, path},
        {"beyond the path", 400.0, 2, path},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // InsertNewPoint changes the vector it is given, so each case starts from a fresh copy.
        std::vector<CPathPoint> points = path;
        EXPECT_EQ(CPathGeometryInput::InsertNewPoint(points, meter_t(c.distance)), c.index);
        EXPECT_EQ(points, c.after);
    }
    std::vector<CPathPoint> none;
    EXPECT_EQ(CPathGeometryInput::InsertNewPoint(none, meter_t(5.0)), -1);
    EXPECT_TRUE(none.empty());
}

TEST(CPathGeometryInputTest, APieceKeepsTheOptionsButNotTheRectangle)
{
    CPathGeometryInput whole(std::vector<CPathPoint>{At(0, 0, 0), At(100, 0, 10), At(200, 0, 20), At(300, 0, 30)});
    whole.SetWidth(4);
    whole.SetShift(1);
    whole.SetRoundEnd(true);
    whole.SetReferenceDistance(7);
    whole.PrepareInput();
    // The end index is exclusive: points 1 and 2 are taken.
    CPathGeometryInput piece(whole, 1, 3);
    ASSERT_EQ(piece.GetSize(), 2);
    EXPECT_EQ(piece.GetPoint(0), At(100, 0, 10));
    // The neighbours are copied from the whole path, at x -100 and 400, not replaced by the points
    // next to the piece at 0 and 300.
    EXPECT_EQ(piece.GetPrevPoint(), whole.GetPrevPoint());
    EXPECT_EQ(piece.GetNextPoint(), whole.GetNextPoint());
    EXPECT_EQ(piece.GetWidth(), 4);
    EXPECT_EQ(piece.GetShift(), 1);
    EXPECT_TRUE(piece.GetRoundEnd());
    EXPECT_EQ(piece.GetRect(), LONGRECT(100, 0, 200, 0));
}

TEST(CPathPointTest, InterpolationTruncatesTheDistanceToWholeMetres)
{
    const CPathPoint from = At(0, 0, 10.0);
    const CPathPoint to = At(-7, 9, 19.9);
    // Coordinates are cut toward zero, -3.5 to -3 and 4.5 to 4, and the distance 10 + 9.9 / 2 =
    // 14.95 becomes 14.
    EXPECT_EQ(CPathPoint::Interpolate(from, CPathPoint::Difference(from, to), 1, 2), At(-3, 4, 14.0));
    EXPECT_FALSE(CPathPoint::Invalid.IsSet());
    EXPECT_TRUE(At(0, 0, 0.0).IsSet());
    // Doubles near 1.0 are about 2.2e-16 apart, so adding 1e-17 leaves the same number. Adding
    // 1e-12 does not, and equality grants no tolerance that wide.
    EXPECT_EQ(At(0, 0, 1.0), At(0, 0, 1.0 + 1e-17));
    EXPECT_NE(At(0, 0, 1.0), At(0, 0, 1.0 + 1e-12));
}
}  // namespace
