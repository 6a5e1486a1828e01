/*
 * Checks the polyline a vehicle is moved along: how it is built, measured, cut, joined to a newer
 * one and searched for a point. Each vertex stores the distance from its predecessor, so a change
 * to the vertices must also mend the length of the one that follows. The tests that change a path
 * therefore finish with ExpectLengthsKept, which measures the gaps again. Expected metres come
 * from the library's haversine distance, not from figures written by hand.
 */
#include "Position/Source/Position/Interpolation/TrajectoryPath.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <initializer_list>
#include <vector>

namespace
{
using Library::DOUBLEPOSITION;
using Position::TrajectoryPath;
using Position::TrajectoryVertex;

// Points on the equator and the meridian of Greenwich, in 1/100000 degree: 100 units are about 111 m either way.
//
//   (0,100) . . . (100,100)
//                     |
//   (0,0) ------- (100,0) ------- (200,0) ------- (300,0)
DOUBLEPOSITION P(double x, double y)
{
    return DOUBLEPOSITION(x, y);
}

double MetresBetween(const DOUBLEPOSITION& a, const DOUBLEPOSITION& b)
{
    return Library::Geometry::HaversineDistance(a, b);
}

// Steps of 100 units along the equator are equally long wherever they start, so the tests can use
// multiples of this one length.
const double kSideMetres = MetresBetween(P(0, 0), P(100, 0));

// Marks the vertices from index tunnelFrom on as tunnel: 1 on a path of three gives false, true,
// true. The default of -1 marks none.
TrajectoryPath PathThrough(std::initializer_list<DOUBLEPOSITION> points, int tunnelFrom = -1)
{
    TrajectoryPath path;
    int i = 0;
    for (const DOUBLEPOSITION& point : points)
    {
        path.AddVertex({point, -1.0, tunnelFrom >= 0 && i >= tunnelFrom});
        ++i;
    }
    return path;
}

// Leaves out lengths and tunnel marks, so that a comparison of vertices is about positions alone.
std::vector<DOUBLEPOSITION> VerticesOf(const TrajectoryPath& path)
{
    std::vector<DOUBLEPOSITION> points;
    for (const TrajectoryVertex& vertex : path.GetVertices())
        points.push_back(vertex.m_pos);
    return points;
}

// Every vertex carries its distance from its predecessor, the first 0.
void ExpectLengthsKept(const TrajectoryPath& path)
{
    const std::vector<TrajectoryVertex>& vertices = path.GetVertices();
    // A fatal failure leaves only this helper, before front() would touch an empty vector; the
    // calling test goes on.
    ASSERT_FALSE(vertices.empty());
    EXPECT_EQ(vertices.front().m_dLength, 0.0);
    for (size_t i = 1; i < vertices.size(); ++i)
        EXPECT_NEAR(vertices[i].m_dLength, MetresBetween(vertices[i - 1].m_pos, vertices[i].m_pos), 1e-9) << i;
}

TEST(TrajectoryPath, AppendingSkipsARepeatedPoint)
{
    TrajectoryPath path;
    EXPECT_EQ(path.AddVertex({P(0, 0), -1.0, false}), 0.0);
    EXPECT_EQ(path.AddVertex({P(0, 0), -1.0, false}), 0.0);
    EXPECT_EQ(path.GetVertices().size(), 1u);
    EXPECT_EQ(path.CalcLength(), 0.0);
    EXPECT_DOUBLE_EQ(path.AddVertex({P(100, 0), -1.0, false}), kSideMetres);
    // The repeated point is dropped together with the length given for it: 55 appears neither in
    // the result nor in the path.
    EXPECT_EQ(path.AddVertex({P(100, 0), 55.0, false}), 0.0);
    EXPECT_EQ(path.GetVertices().size(), 2u);
    ExpectLengthsKept(path);
}

TEST(TrajectoryPath, LengthsFromTheFirstVertex)
{
    const TrajectoryPath path = PathThrough({P(0, 0), P(100, 0), P(200, 0), P(300, 0)});
    EXPECT_EQ(path.CalcLength(0), 0.0);
    // A negative index counts as the start and gives 0, not an error.
    EXPECT_EQ(path.CalcLength(-3), 0.0);
    EXPECT_DOUBLE_EQ(path.CalcLength(2), 2 * kSideMetres);
    EXPECT_NEAR(path.CalcLength(), 3 * kSideMetres, 1e-9);
}

TEST(TrajectoryPath, PointAtADistance)
{
    const TrajectoryPath path = PathThrough({P(0, 0), P(100, 0), P(200, 0)}, /*tunnelFrom=*/1);
    struct Case
    {
        double d;
        DOUBLEPOSITION point;
        // The vertex that ends the segment found, so the first segment is 1 and a miss is -1.
        int32_t index;
        // The mark comes from the vertex that starts the segment. Vertices 1 and 2 are marked
        // here, yet a point on segment 1 is outside the tunnel, even at its end on vertex 1; at
        // 1.5 sides the segment starts at vertex 1 and the point is inside.
        bool tunnel;
    };
    const Case cases[] = {
        {0.0, P(0, 0), 1, false},
        {kSideMetres / 2, P(50, 0), 1, false},
        {kSideMetres, P(100, 0), 1, false},  // the end of the segment it closes
        {1.5 * kSideMetres, P(150, 0), 2, true},
        {2 * kSideMetres, P(200, 0), 2, true},
        {2 * kSideMetres + 0.01, DOUBLEPOSITION::Invalid, -1, false},
        {-0.01, DOUBLEPOSITION::Invalid, -1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.d);
        const TrajectoryPath::DistanceProjection found = path.CalcProjectionByDistance(c.d);
        EXPECT_EQ(found.m_nIndex, c.index);
        EXPECT_NEAR(found.m_vertex.m_pos.lX, c.point.lX, 1e-6);
        EXPECT_NEAR(found.m_vertex.m_pos.lY, c.point.lY, 1e-6);
        EXPECT_EQ(found.m_vertex.m_bTunnel, c.tunnel);
        EXPECT_EQ(found.m_vertex.m_dLength, c.index < 0 ? -1.0 : 0.0);
    }
    // One vertex makes no segment, so even distance 0 finds nothing.
    EXPECT_EQ(PathThrough({P(0, 0)}).CalcProjectionByDistance(0.0).m_nIndex, -1);
}

TEST(TrajectoryPath, TrimmingMakesTheTrimPointTheStart)
{
    TrajectoryPath path = PathThrough({P(0, 0), P(100, 0), P(200, 0)});
    const std::vector<DOUBLEPOSITION> whole = VerticesOf(path);

    path.TrimAtDistance(0.0);
    EXPECT_EQ(VerticesOf(path), whole);
    ExpectLengthsKept(path);
    // A distance past the end changes nothing, rather than emptying the path; the next trim relies
    // on the path still being whole.
    path.TrimAtDistance(2 * kSideMetres + 1.0);
    EXPECT_EQ(VerticesOf(path), whole);

    path.TrimAtDistance(1.5 * kSideMetres);
    EXPECT_EQ(VerticesOf(path), (std::vector<DOUBLEPOSITION>{P(150, 0), P(200, 0)}));
    ExpectLengthsKept(path);

    // On a vertex: the vertex becomes the start, not a second copy of it.
    TrajectoryPath onVertex = PathThrough({P(0, 0), P(100, 0), P(200, 0)});
    // By distance this point belongs to the end of segment 1, so the cut meets a vertex that is
    // already there.
    onVertex.TrimAtDistance(kSideMetres);
    EXPECT_EQ(VerticesOf(onVertex), (std::vector<DOUBLEPOSITION>{P(100, 0), P(200, 0)}));
    ExpectLengthsKept(onVertex);
}

// The result keeps the older path up to the shared vertex and takes the newer one from there. In
// the turn-off case the paths share (100,0), so the old (200,0) and (300,0) disappear. Without a
// shared vertex the newer path replaces the older one whole and the result is -1.
TEST(TrajectoryPath, MergeJoinsAtTheCommonVertex)
{
    struct Case
    {
        const char* what;
        std::vector<DOUBLEPOSITION> older;
        std::vector<DOUBLEPOSITION> newer;
        int result;
        std::vector<DOUBLEPOSITION> merged;
    };
    const Case cases[] = {
        {"the newer path goes on past the old end",
         {P(0, 0), P(100, 0), P(200, 0), P(300, 0)},
         {P(100, 0), P(200, 0), P(300, 0), P(400, 0), P(500, 0)},
         2,
         {P(0, 0), P(100, 0), P(200, 0), P(300, 0), P(400, 0), P(500, 0)}},
        {"the newer path turns off inside the old one",
         {P(0, 0), P(100, 0), P(200, 0), P(300, 0)},
         {P(100, 0), P(100, 100), P(0, 100)},
         1,
         {P(0, 0), P(100, 0), P(100, 100), P(0, 100)}},
        {"no common vertex", {P(0, 0), P(100, 0)}, {P(0, 100), P(100, 100)}, -1, {P(0, 100), P(100, 100)}},
        {"nothing to merge onto", {}, {P(0, 100), P(100, 100)}, -1, {P(0, 100), P(100, 100)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TrajectoryPath older;
        for (const DOUBLEPOSITION& point : c.older)
            older.AddVertex({point, -1.0, false});
        TrajectoryPath newer;
        for (const DOUBLEPOSITION& point : c.newer)
            newer.AddVertex({point, -1.0, false});
        EXPECT_EQ(older.Merge(std::move(newer)), c.result);
        EXPECT_EQ(VerticesOf(older), c.merged);
        ExpectLengthsKept(older);
    }
}

// The result is the new vertex's distance from its predecessor. It is 0 both for a repeated point,
// which is not inserted, and for a new first vertex, which has no predecessor. Putting (200,0)
// between (100,0) and (300,0) must also halve the length kept at (300,0). Index 9 is past the end
// and appends.
TEST(TrajectoryPath, InsertingKeepsTheLengths)
{
    TrajectoryPath path = PathThrough({P(100, 0), P(300, 0)});
    EXPECT_EQ(path.InsertVertex(0, {P(100, 0), 0.0, false}), 0.0);
    EXPECT_EQ(path.InsertVertex(0, {P(0, 0), 0.0, false}), 0.0);
    EXPECT_DOUBLE_EQ(path.InsertVertex(2, {P(200, 0), -1.0, false}), kSideMetres);
    EXPECT_NEAR(path.InsertVertex(9, {P(400, 0), -1.0, false}), kSideMetres, 1e-9);
    EXPECT_EQ(VerticesOf(path), (std::vector<DOUBLEPOSITION>{P(0, 0), P(100, 0), P(200, 0), P(300, 0), P(400, 0)}));
    ExpectLengthsKept(path);
}

TEST(TrajectoryPath, NearestFootPoint)
{
    const TrajectoryPath path = PathThrough({P(0, 0), P(100, 0), P(100, 100)});
    struct Case
    {
        const char* what;
        DOUBLEPOSITION position;
        int32_t index;
        // In coordinate units, not metres: (50,30) is 30 from its foot at (50,0).
        double toPath;
        DOUBLEPOSITION foot;
        // In metres along the path, unlike the distance to it.
        double fromStart;
    };
    // The nearest foot wins: from (90,50) the first segment is 50 away and the second 10. A foot
    // must lie within its segment. For (-50,-50) both fall before the segment's start, and the
    // search gives -1 instead of the nearest vertex.
    const Case cases[] = {
        {"beside the first segment", P(50, 30), 1, 30.0, P(50, 0), MetresBetween(P(0, 0), P(50, 0))},
        {"nearer the second segment", P(90, 50), 2, 10.0, P(100, 50),
         kSideMetres + MetresBetween(P(100, 0), P(100, 50))},
        {"on the first vertex", P(0, 0), 1, 0.0, P(0, 0), 0.0},
        {"beyond both ends", P(-50, -50), -1, DBL_MAX, DOUBLEPOSITION::Invalid, -1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TrajectoryPath::PositionProjection found = path.CalcProjectionByPosition(c.position);
        EXPECT_EQ(found.m_nIndex, c.index);
        EXPECT_NEAR(found.m_dDistanceToPath, c.toPath, 1e-9);
        EXPECT_NEAR(found.m_point.lX, c.foot.lX, 1e-9);
        EXPECT_NEAR(found.m_point.lY, c.foot.lY, 1e-9);
        EXPECT_NEAR(found.m_dDistanceFromStart, c.fromStart, 1e-6);
    }

    // A single vertex is a case of its own: index 0 with zero distances, though (5,5) is not on
    // it. Zero distance therefore does not prove a hit here, and the search by distance answers -1
    // for the same path.
    const TrajectoryPath::PositionProjection single = PathThrough({P(0, 0)}).CalcProjectionByPosition(P(5, 5));
    EXPECT_EQ(single.m_nIndex, 0);
    EXPECT_EQ(single.m_dDistanceToPath, 0.0);
    EXPECT_EQ(single.m_dDistanceFromStart, 0.0);
    EXPECT_EQ(single.m_point, DOUBLEPOSITION::Null);
}
}  // namespace
