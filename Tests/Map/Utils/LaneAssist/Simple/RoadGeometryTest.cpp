#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/RoadGeometry.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/BonePreparation.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/HighlightRibbons.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonBones.h"

#include "Support/Lanes/LaneAssistRoads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using Library::Point2;
using Map::LaneAssistSimple::HighlightInfo;
using Map::LaneAssistSimple::SkeletBone;
using Vertex = Map::LaneAssist::Vertex;

struct Drawn
{
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    Map::LaneAssist::CMesh mesh{vertices, indices};

    Point2 At(size_t i) const { return {vertices[i].Get<0>().x, vertices[i].Get<0>().z}; }
    float U(size_t i) const { return vertices[i].Get<1>().x; }
};

// A prepared bone whose centre line is the road's own points, as smoothing would leave a straight road.
SkeletBone PreparedBone(const Map::LaneAssistGeneratorSettings& settings,
                        const std::vector<Library::LONGPOSITION>& points, const std::string& lanes)
{
    SkeletBone bone =
        Map::LaneAssistSimple::GenerateBone(settings, MorvaTest::LaneAssistRoute({{1, points, lanes}})[0]);
    bone.m_Polyline.m_vPoints = bone.m_vPoints;
    bone.m_Polyline.m_vLengths = {0.0f};
    for (size_t k = 1; k < bone.m_vPoints.size(); ++k)
        bone.m_Polyline.m_vLengths.push_back((bone.m_vPoints[k] - bone.m_vPoints[k - 1]).Length());
    Map::LaneAssistSimple::PrepareBone(bone);
    return bone;
}

Map::LaneAssistGeneratorSettings AtOrigin()
{
    Map::LaneAssistGeneratorSettings settings;
    settings.m_posOrigin = Library::DOUBLEPOSITION::Null;
    return settings;
}

// Lane edges in road half widths, lane 0 the rightmost at +1 (the left normal of the frame, whose y points south).
TEST(LaneAssistRoadGeometryTest, LaneEdgesShrinkWhereLanesFormOrEnd)
{
    const struct
    {
        const char* name;
        std::string lanes;
        std::vector<std::vector<float>> edges;  // per lane: start left, start right, end left, end right
    } cases[] = {
        {"two plain lanes", "through:true|through:false", {{1, 0, 1, 0}, {0, -1, 0, -1}}},
        {"the rightmost of three forms",
         "through:false|through:false|through:true:forming",
         {{1.0f / 3, 1.0f / 3, 1, 1.0f / 3},
          {1.0f / 3, -1.0f / 3, 1.0f / 3, -1.0f / 3},
          {-1.0f / 3, -1, -1.0f / 3, -1}}},
        {"the leftmost of three ends",
         "through:false:ending|through:false|through:true",
         {{1, 1.0f / 3, 1, 1.0f / 3},
          {1.0f / 3, -1.0f / 3, 1.0f / 3, -1.0f / 3},
          {-1.0f / 3, -1, -1.0f / 3, -1.0f / 3}}},
    };
    const Map::LaneAssistGeneratorSettings settings = AtOrigin();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SkeletBone bone = PreparedBone(settings, {{0, 0}, {100, 0}}, c.lanes);
        ASSERT_EQ(bone.m_vLanes.size(), c.edges.size());
        for (size_t i = 0; i < c.edges.size(); ++i)
        {
            const auto& lane = bone.m_vLanes[i];
            EXPECT_NEAR(lane.m_fStartLeft, c.edges[i][0], 1e-6f) << "lane " << i;
            EXPECT_NEAR(lane.m_fStartRight, c.edges[i][1], 1e-6f) << "lane " << i;
            EXPECT_NEAR(lane.m_fEndLeft, c.edges[i][2], 1e-6f) << "lane " << i;
            EXPECT_NEAR(lane.m_fEndRight, c.edges[i][3], 1e-6f) << "lane " << i;
        }
    }
}

//   A=========B      a right-angle turn at B: its row is widened by sqrt 2 with miters, not without
//             |
//             C
TEST(LaneAssistRoadGeometryTest, MitersWidenTheTurns)
{
    for (const bool miters : {true, false})
    {
        SCOPED_TRACE(miters);
        Map::LaneAssistGeneratorSettings settings = AtOrigin();
        settings.m_bGenerateMiters = miters;
        SkeletBone bone = PreparedBone(settings, {{0, 0}, {50, 0}, {50, -50}}, "through:true|through:false");
        EXPECT_NEAR(bone.m_Polyline.m_vHalfWidths[1], miters ? 5.0f * std::sqrt(2.0f) : 5.0f, 1e-4f);
        EXPECT_EQ(bone.m_Polyline.m_vLengths, (std::vector<float>{0.0f, 0.5f, 1.0f})) << "the path parameter";
    }
}

//   A====B           a centre line that turns back on itself at B, and one of three points on one spot: finite
//   <====            half widths (no miter past the turn) and a path parameter of 0 up to the last point
TEST(LaneAssistRoadGeometryTest, DegenerateCentreLinesStayFinite)
{
    const struct
    {
        const char* name;
        std::vector<Library::LONGPOSITION> points;
        std::vector<float> parameter;
    } cases[] = {
        {"turning back", {{0, 0}, {50, 0}, {0, 0}}, {0.0f, 0.5f, 1.0f}},
        {"no length", {{5, 5}, {5, 5}, {5, 5}}, {0.0f, 0.0f, 1.0f}},
    };
    const Map::LaneAssistGeneratorSettings settings = AtOrigin();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SkeletBone bone = PreparedBone(settings, c.points, "through:true|through:false");
        EXPECT_EQ(bone.m_Polyline.m_vHalfWidths, (std::vector<float>{5.0f, 5.0f, 5.0f}));
        EXPECT_EQ(bone.m_Polyline.m_vLengths, c.parameter);
        Drawn drawn;
        Map::LaneAssistSimple::AddRoadBorders(bone, drawn.mesh);
        Map::LaneAssistSimple::AddLaneSurfaces(bone, drawn.mesh);
        for (size_t i = 0; i < drawn.vertices.size(); ++i)
            EXPECT_TRUE(std::isfinite(drawn.At(i).x) && std::isfinite(drawn.At(i).y)) << "vertex " << i;
    }
}

//   A=========B      two lanes, one segment: rows of 4 vertices, 4 lane triangles and 4 border triangles
TEST(LaneAssistRoadGeometryTest, ATwoLaneRoadIsDrawnLaneByLane)
{
    const Map::LaneAssistGeneratorSettings settings = AtOrigin();
    SkeletBone bone = PreparedBone(settings, {{0, 0}, {100, 0}}, "through:true|through:false");
    Drawn drawn;
    Map::LaneAssistSimple::AddRoadBorders(bone, drawn.mesh);
    EXPECT_EQ(drawn.vertices.size(), 8u);
    EXPECT_EQ(drawn.indices.size(), 12u);
    // The borders reach 0.5 outside and 0.1 inside the road edges at y = ±5.
    EXPECT_EQ(drawn.At(0), Point2(0, -5.5f));
    EXPECT_EQ(drawn.At(1), Point2(0, -4.9f));
    EXPECT_EQ(drawn.At(3), Point2(0, 5.5f));
    drawn.vertices.clear();
    drawn.indices.clear();
    Map::LaneAssistSimple::AddLaneSurfaces(bone, drawn.mesh);
    ASSERT_EQ(drawn.vertices.size(), 8u);
    EXPECT_EQ(drawn.indices.size(), 12u);
    // Lane 0 from +5 to 0 with its divider strip; the last lane has no divider of its own.
    EXPECT_EQ(drawn.At(0), Point2(0, 5));
    EXPECT_EQ(drawn.At(1), Point2(0, 0));
    EXPECT_EQ(drawn.U(0), 0.00390625f);
    EXPECT_EQ(drawn.U(1), 0.06640625f);
    EXPECT_EQ(drawn.U(2), 0.0f);
    EXPECT_EQ(drawn.U(3), 0.0f);
    // v runs 0.07 per unit along the lane, and the next road's dashes go on from there.
    EXPECT_NEAR(drawn.vertices[5].Get<1>().y, 7.0f, 1e-4f);
    EXPECT_NEAR(bone.m_vLanes[0].m_ptTexPhase.x, 7.0f, 1e-4f);
}

// A junction polygon gets a ring of its corners, the first twice, and a fan; a corner that turns 120 degrees or
// more is bevelled with two cross-sections.
TEST(LaneAssistRoadGeometryTest, AJunctionPolygonGetsARingAndAFill)
{
    const struct
    {
        const char* name;
        std::vector<Point2> polygon;
        size_t ringVertices, ringTriangles, fillTriangles;
    } cases[] = {
        {"a square: miters", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 10, 8, 2},
        {"a thin triangle: its sharp corner bevelled", {{0, 0}, {10, 0}, {0, 1}}, 10, 8, 1},
    };
    const Map::LaneAssistGeneratorSettings settings = AtOrigin();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SkeletBone bone = PreparedBone(settings, {{0, 0}, {100, 0}}, "");
        bone.m_vJunctionPolygon = c.polygon;
        Drawn ring;
        Map::LaneAssistSimple::AddRoadBorders(bone, ring.mesh);
        EXPECT_EQ(ring.vertices.size(), c.ringVertices) << "no road border without lanes";
        EXPECT_EQ(ring.indices.size(), 3 * c.ringTriangles);
        Drawn fill;
        Map::LaneAssistSimple::AddJunctionFill(bone, fill.mesh);
        EXPECT_EQ(fill.vertices.size(), c.polygon.size());
        EXPECT_EQ(fill.indices.size(), 3 * c.fillTriangles);
    }
}

//   A===================B      three lanes; the route on lane 1, or from lane 0 into lane 1
TEST(LaneAssistRoadGeometryTest, HighlightRibbonsFollowOrCrossTheLanes)
{
    const Map::LaneAssistGeneratorSettings settings = AtOrigin();
    SkeletBone bone = PreparedBone(settings, {{0, 0}, {50, 0}, {100, 0}}, "through:false|through:true|through:false");
    bone.m_vHighlights = {HighlightInfo{1, 1}};
    Drawn straight;
    Map::LaneAssistSimple::AddHighlightRibbons(bone, straight.mesh);
    // Lane 1 spans 2.5 north to 2.5 south: the ribbon's rows are its edges, quad by quad.
    ASSERT_EQ(straight.vertices.size(), 6u);
    EXPECT_EQ(straight.indices.size(), 12u);
    for (size_t k = 0; k < 3; ++k)
    {
        EXPECT_NEAR(straight.At(2 * k).y, 2.5f, 1e-5f);
        EXPECT_NEAR(straight.At(2 * k + 1).y, -2.5f, 1e-5f);
    }

    bone.m_vHighlights = {HighlightInfo{0, 1}};
    Drawn change;
    Map::LaneAssistSimple::AddHighlightRibbons(bone, change.mesh);
    ASSERT_GE(change.vertices.size(), 4u);
    EXPECT_EQ(change.indices.size() % 3, 0u);
    for (const uint16_t index : change.indices)
        EXPECT_LT(index, change.vertices.size());
    // It leaves lane 0's middle (5 south) at A and arrives in lane 1's middle at B.
    float startY = INFINITY, endY = INFINITY;
    for (size_t i = 0; i < change.vertices.size(); ++i)
    {
        if (std::abs(change.At(i).x) < 1e-3f)
            startY = std::min(startY, std::abs(change.At(i).y - 5.0f));
        if (std::abs(change.At(i).x - 100.0f) < 1e-3f)
            endY = std::min(endY, std::abs(change.At(i).y));
    }
    EXPECT_LE(startY, 2.5f + 1e-3f);
    EXPECT_LE(endY, 2.5f + 1e-3f);
}
}  // namespace
