#include "Map/Source/Map/Groups/World/Roads/CRoadGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Library::Point2;
using Library::Point3;
using Map::CRoadGeometry;

// The arrays a ribbon is appended to, already holding two vertices and one triangle of an earlier ribbon.
struct Ribbon
{
    static constexpr size_t kBase = 2;

    std::vector<Point3> vertices{Point3(9, 9, 9), Point3(9, 9, 9)};
    std::vector<Point2> uvs{Point2(9, 9), Point2(9, 9)};
    std::vector<uint16_t> indices{0, 1, 0};
    std::vector<Point3> offsets{Point3(9, 9, 9), Point3(9, 9, 9)};

    template <class VertexGenerator = Map::CVertexGenerator0, class UVGenerator = Map::CUVGeneratorConstV>
    float Add(const CRoadGeometry::CSettings& settings, const std::vector<LONGPOSITION>& points, bool split)
    {
        return CRoadGeometry::AddVTI<VertexGenerator, UVGenerator>(
            settings, vertices, &uvs, indices, &offsets, points.data(), static_cast<int>(points.size()), split);
    }

    std::vector<uint16_t> NewIndices() const { return {indices.begin() + 3, indices.end()}; }
    const Point3& V(size_t i) const { return vertices[kBase + i]; }
};

// Width 3 (half width 1.5) at scale 1, origin (0, 0): a position (x, y) sits at X = x, Z = -y.
CRoadGeometry::CSettings Plain(unsigned int details = 0, LONGPOSITION previous = LONGPOSITION::Invalid,
                               LONGPOSITION next = LONGPOSITION::Invalid)
{
    return {1.0f, LONGPOSITION(0, 0), /*flat=*/true, 3.0f, details, previous, next};
}

void ExpectPoint(const Point3& actual, float x, float z)
{
    EXPECT_NEAR(actual.x, x, 1e-4f);
    EXPECT_NEAR(actual.z, z, 1e-4f);
}

std::vector<uint16_t> Quad(uint16_t v)
{
    return {v, uint16_t(v + 1), uint16_t(v + 3), v, uint16_t(v + 3), uint16_t(v + 2)};
}

std::vector<uint16_t> Quads(std::initializer_list<uint16_t> firsts)
{
    std::vector<uint16_t> all;
    for (const uint16_t v : firsts)
    {
        const std::vector<uint16_t> quad = Quad(v);
        all.insert(all.end(), quad.begin(), quad.end());
    }
    return all;
}

//   A=========B      (0, 0) to (100, 0), heading east: left is north (-Z)
//
// Plain ends reach 0.15 past their points, so that ribbons meeting end to end overlap.
TEST(RoadGeometryTest, APlainSegmentIsOneQuadReachingPastItsEnds)
{
    Ribbon ribbon;
    EXPECT_EQ(ribbon.Add(Plain(), {{0, 0}, {100, 0}}, /*split=*/false), -1.0f);
    ASSERT_EQ(ribbon.vertices.size(), Ribbon::kBase + 4);
    EXPECT_EQ(ribbon.NewIndices(), Quad(2));
    ExpectPoint(ribbon.V(0), -0.15f, -1.5f);
    ExpectPoint(ribbon.V(1), -0.15f, 1.5f);
    ExpectPoint(ribbon.V(2), 100.15f, -1.5f);
    ExpectPoint(ribbon.V(3), 100.15f, 1.5f);
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(ribbon.V(i).y, 0.75f);
        EXPECT_EQ(ribbon.uvs[Ribbon::kBase + i], Point2(i % 2 == 0 ? 0.0f : 1.0f, 0.0f));
    }
    EXPECT_EQ(ribbon.offsets[Ribbon::kBase], Point3(0, 0, -1.5f));
    EXPECT_EQ(ribbon.offsets[Ribbon::kBase + 1], Point3(0, 0, 1.5f));
}

//   +-A=========B-+   caps: tip pairs half a width beyond each end
TEST(RoadGeometryTest, CapsAddAQuadHalfAWidthBeyondEachEnd)
{
    Ribbon ribbon;
    ribbon.Add(Plain(CRoadGeometry::kCapBoth), {{0, 0}, {100, 0}}, /*split=*/false);
    ASSERT_EQ(ribbon.vertices.size(), Ribbon::kBase + 12);
    EXPECT_EQ(ribbon.NewIndices(), Quads({2, 6, 10}));
    const struct
    {
        size_t vertex;
        float x, z;
        Point2 uv;
    } expected[] = {
        {0, -1.5f, -1.5f, {0, -1}}, {1, -1.5f, 1.5f, {1, -1}},    {2, 0, -1.5f, {0, 0}},
        {3, 0, 1.5f, {1, 0}},       {4, 0, -1.5f, {0, 0}},        {5, 0, 1.5f, {1, 0}},
        {6, 100, -1.5f, {0, 0}},    {7, 100, 1.5f, {1, 0}},       {8, 100, -1.5f, {0, 0}},
        {9, 100, 1.5f, {1, 0}},     {10, 101.5f, -1.5f, {0, -1}}, {11, 101.5f, 1.5f, {1, -1}},
    };
    for (const auto& e : expected)
    {
        SCOPED_TRACE(e.vertex);
        ExpectPoint(ribbon.V(e.vertex), e.x, e.z);
        EXPECT_EQ(ribbon.uvs[Ribbon::kBase + e.vertex], e.uv);
    }
    // Cap offsets point from the road's end point to the cap corners.
    EXPECT_EQ(ribbon.offsets[Ribbon::kBase + 10], Point3(1.5f, 0, -1.5f));
    EXPECT_EQ(ribbon.offsets[Ribbon::kBase], Point3(-1.5f, 0, -1.5f));
}

// Inner points, left pair vertex and the offset's length:
//
//   straight   A----B----C        the offset of A stays
//   right      A----B             corner of both offset lines, 1.5 * sqrt(2)
//                   |
//                   C
//   45 degrees A----B             shortened mitre: 1.5 * sqrt(1 + t^2), t = 1 - cos 45; the true one is 1.624
//                     \
//                      C
TEST(RoadGeometryTest, BendsTakeAShortenedMitre)
{
    const struct
    {
        const char* name;
        std::vector<LONGPOSITION> points;
        float leftX, leftZ;
        float length;
    } cases[] = {
        {"straight", {{0, 0}, {50, 0}, {100, 0}}, 50.0f, -1.5f, 1.5f},
        {"left by a right angle", {{0, 0}, {100, 0}, {100, 100}}, 98.5f, -1.5f, 1.5f * std::sqrt(2.0f)},
        {"right by a right angle", {{0, 0}, {100, 0}, {100, -100}}, 101.5f, -1.5f, 1.5f * std::sqrt(2.0f)},
        {"left by 45 degrees",
         {{0, 0}, {100, 0}, {200, 100}},
         99.25f,
         -1.37132f,
         1.5f * std::sqrt(1.0f + (1.0f - std::sqrt(0.5f)) * (1.0f - std::sqrt(0.5f)))},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Ribbon ribbon;
        ribbon.Add(Plain(), c.points, /*split=*/false);
        ASSERT_EQ(ribbon.vertices.size(), Ribbon::kBase + 6);
        ExpectPoint(ribbon.V(2), c.leftX, c.leftZ);
        const Point3 half = ribbon.offsets[Ribbon::kBase + 2];
        EXPECT_NEAR(std::sqrt(half.x * half.x + half.z * half.z), c.length, 1e-3f);
    }
}

//   P----A=========B----N   the points beyond the ends join the ribbon into its neighbours
TEST(RoadGeometryTest, JoinedEndsMeetTheirNeighboursWithoutReachingPast)
{
    const struct
    {
        const char* name;
        LONGPOSITION previous;
        LONGPOSITION next;
        float firstX, firstLeftZ;
        float lastX, lastLeftX, lastLeftZ;
    } cases[] = {
        {"straight on both sides", {-100, 0}, {200, 0}, 0.0f, -1.5f, 100.0f, 100.0f, -1.5f},
        {"no neighbours", LONGPOSITION::Invalid, LONGPOSITION::Invalid, -0.15f, -1.5f, 100.15f, 100.15f, -1.5f},
        {"neighbours on the end points", {0, 0}, {100, 0}, -0.15f, -1.5f, 100.15f, 100.15f, -1.5f},
        {"next turning left", LONGPOSITION::Invalid, {100, 100}, -0.15f, -1.5f, 100.0f, 98.5f, -1.5f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Ribbon ribbon;
        ribbon.Add(Plain(0, c.previous, c.next), {{0, 0}, {100, 0}}, /*split=*/false);
        ASSERT_EQ(ribbon.vertices.size(), Ribbon::kBase + 4);
        ExpectPoint(ribbon.V(0), c.firstX, c.firstLeftZ);
        ExpectPoint(ribbon.V(2), c.lastLeftX, c.lastLeftZ);
        EXPECT_NEAR((ribbon.V(2).x + ribbon.V(3).x) * 0.5f, c.lastX, 1e-4f);
    }
}

//   A=========B
//   N---------+   a next road doubling back almost onto this one, or exactly
//
// The corner of two nearly opposite offset lines lies far away, and exactly opposite ones have none: the end keeps
// its own plain normal rather than a spike or a ribbon turned inside out.
TEST(RoadGeometryTest, AJoinOntoARoadDoublingBackKeepsThePlainEnd)
{
    for (const LONGPOSITION next : {LONGPOSITION(0, 1), LONGPOSITION(0, 0)})
    {
        SCOPED_TRACE(next.lY);
        Ribbon ribbon;
        ribbon.Add(Plain(0, LONGPOSITION::Invalid, next), {{0, 0}, {100, 0}}, /*split=*/false);
        ASSERT_EQ(ribbon.vertices.size(), Ribbon::kBase + 4);
        ExpectPoint(ribbon.V(2), 100.0f, -1.5f);
        ExpectPoint(ribbon.V(3), 100.0f, 1.5f);
    }
}

//   A====B====C   split: each quad owns its four vertices
TEST(RoadGeometryTest, SplittingGivesEveryQuadItsOwnVertices)
{
    Ribbon ribbon;
    ribbon.Add(Plain(), {{0, 0}, {50, 0}, {100, 0}}, /*split=*/true);
    ASSERT_EQ(ribbon.vertices.size(), Ribbon::kBase + 8);
    EXPECT_EQ(ribbon.NewIndices(), Quads({2, 6}));
    EXPECT_EQ(ribbon.V(2), ribbon.V(4));
    EXPECT_EQ(ribbon.V(3), ribbon.V(5));

    Ribbon capped;
    capped.Add(Plain(CRoadGeometry::kCapBoth), {{0, 0}, {50, 0}, {100, 0}}, /*split=*/true);
    ASSERT_EQ(capped.vertices.size(), Ribbon::kBase + 16);
    EXPECT_EQ(capped.NewIndices(), Quads({2, 6, 10, 14}));
}

// V along the road: the metric length travelled (a longitude difference counts times the scale).
TEST(RoadGeometryTest, FloatingVMeasuresTheLengthTravelled)
{
    const CRoadGeometry::CSettings halfScale(0.5f, LONGPOSITION(0, 0), true, 3.0f, 0, LONGPOSITION::Invalid,
                                             LONGPOSITION::Invalid);
    Ribbon ribbon;
    EXPECT_FLOAT_EQ((ribbon.Add<Map::CVertexGenerator0, Map::CUVGeneratorFloatingV>(
                        halfScale, {{0, 0}, {100, 0}, {100, 30}}, /*split=*/false)),
                    80.0f);
    EXPECT_FLOAT_EQ(ribbon.uvs[Ribbon::kBase + 2].y, 50.0f);
    EXPECT_FLOAT_EQ(ribbon.uvs[Ribbon::kBase + 5].y, 80.0f);
    // Half the width in longitude units at scale 0.5 is 3.
    ExpectPoint(ribbon.V(0), -0.3f, -1.5f);

    std::vector<Point3> vertices;
    std::vector<uint16_t> indices;
    const std::vector<LONGPOSITION> points{{0, 0}, {100, 0}};
    EXPECT_EQ((CRoadGeometry::AddVTI<Map::CVertexGenerator0, Map::CUVGeneratorFloatingV>(
                  halfScale, vertices, nullptr, indices, nullptr, points.data(), 2, false)),
              0.0f);
    EXPECT_EQ((CRoadGeometry::AddVTI<Map::CVertexGenerator123, Map::CUVGeneratorConstV>(
                  halfScale, vertices, nullptr, indices, nullptr, points.data(), 2, false)),
              -1.0f);
    EXPECT_EQ(vertices.size(), 8u);
}

// Levels 1 to 3 lie on the globe of radius 5000 and do not reach past their ends.
TEST(RoadGeometryTest, TheGlobeGeneratorPlacesTheRibbonOnTheSphere)
{
    Ribbon ribbon;
    ribbon.Add<Map::CVertexGenerator123>(Plain(), {{740000, 4370000}, {742000, 4370000}}, /*split=*/false);
    ASSERT_EQ(ribbon.vertices.size(), Ribbon::kBase + 4);
    for (size_t i = 0; i < 4; ++i)
    {
        const Point3& v = ribbon.V(i);
        EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 5000.0f, 0.01f);
    }
    // The left vertex of the first pair lies north (higher y) of the right one, both at the first point's longitude.
    EXPECT_GT(ribbon.V(0).y, ribbon.V(1).y);
    EXPECT_NEAR(std::atan2(ribbon.V(0).x, ribbon.V(0).z), 7.4f * 3.14159265f / 180.0f, 1e-6f);
}

// Not flat: each vertex sits 0.75 above the terrain at its own position.
TEST(RoadGeometryTest, RibbonsOffTheFlatFollowTheTerrain)
{
    CRoadGeometry::CSettings settings(1.0f, LONGPOSITION(1000, 2000), /*flat=*/false, 3.0f, 0, LONGPOSITION::Invalid,
                                      LONGPOSITION::Invalid);
    settings.m_terrainHeight = [](int32_t x, int32_t y) { return static_cast<float>(x - 1000) + (y - 2000) * 0.01f; };
    Ribbon ribbon;
    ribbon.Add(settings, {{1010, 2100}, {1110, 2100}}, /*split=*/false);
    // The left first vertex is at X 9.85 (longitude 1009) and Z -101.5 (latitude 2101), the left last at X 110.15.
    EXPECT_FLOAT_EQ(ribbon.V(0).y, 9.0f + 1.01f + 0.75f);
    EXPECT_FLOAT_EQ(ribbon.V(2).y, 110.0f + 1.01f + 0.75f);
}

TEST(RoadGeometryTest, LinesCountAsParallelBelowTheDeterminantBound)
{
    Point2 out(7, 7);
    EXPECT_FALSE(CRoadGeometry::getLinesIntersection(out, Point3(1, 0, 1), Point3(1, 0.00005f, 2)));
    EXPECT_EQ(out, Point2(7, 7));
    ASSERT_TRUE(CRoadGeometry::getLinesIntersection(out, Point3(1, 0, 1), Point3(0, 0.5f, 2)));
    EXPECT_EQ(out, Point2(1, 4));
}

// A ribbon that would take the arrays past 65 536 vertices adds nothing.
TEST(RoadGeometryTest, ARibbonBeyondSixteenBitIndicesAddsNothing)
{
    std::vector<LONGPOSITION> points;
    for (int32_t i = 0; i < 33000; ++i)
        points.emplace_back(i * 10, (i % 2) * 10);
    Ribbon ribbon;
    ribbon.Add(Plain(), points, /*split=*/false);
    EXPECT_EQ(ribbon.vertices.size(), Ribbon::kBase);
    EXPECT_EQ(ribbon.indices.size(), 3u);
}
}  // namespace
