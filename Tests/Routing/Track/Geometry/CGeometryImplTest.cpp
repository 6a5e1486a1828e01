/*
 * Checks how a list of points becomes a measured line that can be walked from either end. The
 * points go in through SetPoints; GetMatchingView then picks the walking direction whose first
 * point equals the given start, and the view answers for points by index and for lengths between
 * two indices. Length, Boundary and Raw belong to the geometry itself and don't depend on the
 * direction.
 */
#include "Routing/Source/Routing/Track/Geometry/CGeometryImpl.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Library::LONGPOSITION;
using RouteCompute::Track::CGeometryImpl;

//   P2
//   |
//   P0---P1      1e-5 degree: P0 (0, 0), P1 (100000, 0), P2 (100000, 100000)
const std::vector<LONGPOSITION> kCorner{{0, 0}, {100000, 0}, {100000, 100000}};

CGeometryImpl Geometry(std::vector<LONGPOSITION> points)
{
    CGeometryImpl geometry;
    geometry.SetPoints(std::move(points));
    return geometry;
}

double Metres(const LONGPOSITION& a, const LONGPOSITION& b)
{
    return Library::Geometry::HaversineDistance(a.d(), b.d());
}

TEST(CGeometryImplTest, LengthsRunAlongThePointsAndTheBoundaryHoldsThemAll)
{
    std::vector<LONGPOSITION> points = kCorner;
    CGeometryImpl geometry;
    geometry.SetPoints(std::move(points));
    EXPECT_TRUE(points.empty());

    const double d1 = Metres(kCorner[0], kCorner[1]);
    const double d2 = Metres(kCorner[1], kCorner[2]);
    EXPECT_DOUBLE_EQ(geometry.Length(), d1 + d2);
    const auto& forward = geometry.GetMatchingView(kCorner[0]);
    EXPECT_NEAR(forward.LengthBetween(0, 1), d1, 1e-9);
    EXPECT_EQ(forward.LengthBetween(1, 1), 0.0);
    // Lengths are signed: from a later index back to an earlier one the result is negative, so the
    // order of the arguments matters.
    EXPECT_LT(forward.LengthBetween(2, 0), 0.0);
    EXPECT_EQ(geometry.Boundary(), Library::LONGRECT(0, 100000, 100000, 0));
    EXPECT_EQ(geometry.Raw(), kCorner);
}

TEST(CGeometryImplTest, TheViewIsChosenByTheStartPoint)
{
    const CGeometryImpl geometry = Geometry(kCorner);
    const auto& backward = geometry.GetMatchingView(kCorner[2]);
    ASSERT_EQ(backward.Size(), 3u);
    EXPECT_EQ(backward[0], kCorner[2]);
    EXPECT_EQ(backward[2], kCorner[0]);
    // Walked backward, the indices still count up from 0, so the whole length is positive again
    // and equals the forward one.
    EXPECT_DOUBLE_EQ(backward.LengthBetween(0, 2), geometry.GetMatchingView(kCorner[0]).LengthBetween(0, 2));

    const CGeometryImpl reversed = Geometry({kCorner[2], kCorner[1], kCorner[0]});
    EXPECT_TRUE(reversed.GetMatchingView(kCorner[2]) == backward);

    // A start that is no end of the line, or a line of fewer than two points, gives an empty view
    // and not an error. Reading it is still allowed: index 0 yields an invalid position and a
    // length is 0.0, even for index 3, which doesn't exist.
    const struct
    {
        const char* name;
        CGeometryImpl geometry;
        LONGPOSITION start;
    } nowhere[] = {
        {"a point inside", Geometry(kCorner), kCorner[1]},
        {"one point", Geometry({kCorner[0]}), kCorner[0]},
        {"no points", CGeometryImpl(), kCorner[0]},
    };
    for (const auto& c : nowhere)
    {
        SCOPED_TRACE(c.name);
        const auto& none = c.geometry.GetMatchingView(c.start);
        EXPECT_EQ(none.Size(), 0u);
        EXPECT_FALSE(none[0].IsValid());
        EXPECT_EQ(none.LengthBetween(0, 3), 0.0);
    }
    EXPECT_EQ(CGeometryImpl().Length(), 0.0);
    EXPECT_FALSE(CGeometryImpl().Boundary().IsValid());
}

// Repeated points still give a length between two indices, so a walk never divides by a zero length.
TEST(CGeometryImplTest, TwoDifferentIndicesAreNeverZeroApart)
{
    const CGeometryImpl geometry = Geometry({{5, 5}, {5, 5}, {6, 5}});
    EXPECT_GT(geometry.GetMatchingView({5, 5}).LengthBetween(0, 1), 0.0);
}

// A loop starts and ends at the same point: it is walked forward.
TEST(CGeometryImplTest, ALoopIsWalkedForward)
{
    const CGeometryImpl loop = Geometry({{0, 0}, {10, 0}, {0, 0}});
    EXPECT_EQ(loop.GetMatchingView({0, 0})[1], LONGPOSITION(10, 0));
}

TEST(CGeometryImplTest, NewPointsOnACopyLeaveTheOriginalAndItsViewsAlone)
{
    const CGeometryImpl original = Geometry(kCorner);
    // The view is a reference taken before the copy gets its new points. It must keep its three
    // points afterwards, so SetPoints on a copy may not write into anything the original still
    // uses.
    const auto& view = original.GetMatchingView(kCorner[0]);
    CGeometryImpl copy(original);
    copy.SetPoints({{7, 7}, {8, 8}});

    EXPECT_EQ(original.Raw(), kCorner);
    EXPECT_EQ(view.Size(), 3u);
    EXPECT_EQ(view[2], kCorner[2]);
    EXPECT_EQ(copy.GetMatchingView({7, 7}).Size(), 2u);
    EXPECT_EQ(original.Boundary(), Library::LONGRECT(0, 100000, 100000, 0));
}
}  // namespace
