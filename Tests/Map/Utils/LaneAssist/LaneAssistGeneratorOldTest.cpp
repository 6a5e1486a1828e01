#include "Map/Source/Map/Utils/LaneAssist/Old/LaneAssistGeneratorOld.h"

#include "Support/Lanes/LaneAssistMeshes.h"
#include "Support/Lanes/LaneAssistRoads.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Navigation::CRouteRoadData;
using Mesh = MorvaTest::LaneAssistMesh;
using MorvaTest::SoundLaneAssistMesh;
using Road = MorvaTest::LaneAssistRoad;
using MorvaTest::LaneAssistRoute;

// u of the lane texture the tests look for.
constexpr float kBackgroundU = 0.484375f;

struct Bounds
{
    float left, top, right, bottom;
};

Bounds BoundsOf(const Mesh& mesh)
{
    Bounds bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
    {
        const Library::Point2 p = mesh.At(i);
        bounds = {std::min(bounds.left, p.x), std::min(bounds.top, p.y), std::max(bounds.right, p.x),
                  std::max(bounds.bottom, p.y)};
    }
    return bounds;
}

void ExpectBounds(const Mesh& mesh, const Bounds& expected)
{
    const Bounds bounds = BoundsOf(mesh);
    EXPECT_NEAR(bounds.left, expected.left, 1e-3f);
    EXPECT_NEAR(bounds.top, expected.top, 1e-3f);
    EXPECT_NEAR(bounds.right, expected.right, 1e-3f);
    EXPECT_NEAR(bounds.bottom, expected.bottom, 1e-3f);
}

// Across the road at x, from the north (−y): the y range of the highlighted triangles' vertices there, as the
// lanes they cover.
std::pair<float, float> HighlightAcross(const Mesh& mesh, float fromX, float toX)
{
    std::pair<float, float> range{INFINITY, -INFINITY};
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
    {
        const Library::Point2 p = mesh.At(i);
        if (!Mesh::Highlight(mesh.U(i)) || p.x < fromX || p.x > toX)
            continue;
        range = {std::min(range.first, p.y), std::max(range.second, p.y)};
    }
    return range;
}

// The triangles as sets of their corners, to find one piece among them.
bool HasTriangle(const Mesh& mesh, const std::vector<Library::Point2>& corners)
{
    const auto near = [](const Library::Point2& a, const Library::Point2& b) { return (a - b).Length() < 1e-2f; };
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    {
        const bool all = std::all_of(corners.begin(), corners.end(),
                                     [&](const Library::Point2& corner)
                                     {
                                         return near(mesh.At(mesh.indices[t]), corner) ||
                                                near(mesh.At(mesh.indices[t + 1]), corner) ||
                                                near(mesh.At(mesh.indices[t + 2]), corner);
                                     });
        if (all)
            return true;
    }
    return false;
}

size_t CountU(const Mesh& mesh, float u)
{
    size_t count = 0;
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        count += mesh.U(i) == u ? 1 : 0;
    return count;
}

// The frame's origin at (0, 0), as the view sets it to the vehicle position.
Map::LaneAssistGeneratorSettings AtOrigin()
{
    Map::LaneAssistGeneratorSettings settings;
    settings.m_posOrigin = Library::DOUBLEPOSITION::Null;
    return settings;
}

std::unique_ptr<Map::CLaneAssistObject> Generate(const std::vector<CRouteRoadData>& roads,
                                                 const Map::LaneAssistGeneratorSettings& settings = AtOrigin())
{
    Map::LaneAssistGeneratorOld generator;
    return generator.Generate(settings, roads);
}

//   A=====================B=================C    AB, BC  through|through|through (BC leaves the route)
//                           `.                    the route takes the exit BD from the right lane
//                              `.
//                                E
//                                |
//                                D               BD  right, a ramp
TEST(LaneAssistGeneratorOldTest, AMotorwayExitHighlightsTheRightLaneIntoTheRamp)
{
    const Road ab{1, {{0, 0}, {100, 0}}, "through:false|through:false|through;right:true"};
    const Road bd{2, {{100, 0}, {130, -30}, {130, -60}}, "right:true", 0, /*ramp=*/true};
    const Road bc{3, {{100, 0}, {200, 0}}, "through:false|through:false|through:false"};
    const auto picture = Generate(LaneAssistRoute({ab, bd}, {{1, {bc}}}));
    ASSERT_NE(picture, nullptr);
    const Mesh mesh = SoundLaneAssistMesh(*picture);

    // Three lanes 5 wide around AB's centre line, y −7.5 to 7.5: the rightmost one, south, is the route's.
    EXPECT_EQ(HighlightAcross(mesh, 0.0f, 90.0f), (std::pair{2.5f, 7.5f}));
    // The ramp is one lane, lined up with AB's right lane: its centre starts 5 south of B.
    const auto ramp = HighlightAcross(mesh, 127.0f, 133.0f);
    EXPECT_NEAR(ramp.first, 30.0f, 5.0f);
    EXPECT_EQ(ramp.second, 60.0f);
    // Borders reach 0.5 beyond the road edges: AB and BC 8 north, the ramp's end row across x 127 to 133 at y 60.
    ExpectBounds(mesh, {0.0f, -8.0f, 200.0f, 60.0f});
    // The bend into the ramp is a join (a ramp makes no junction area): its fan's background is 11 vertices.
    EXPECT_EQ(CountU(mesh, kBackgroundU), 11u);
}

//                            C        BC  through (the route's, left of the fork)
//                          /
//   A===================B
//                          \
//                            D        BD  through (leaves the route)
//   AB  through:true|through:false
TEST(LaneAssistGeneratorOldTest, AForkGetsAJunctionAreaAndACurveThroughIt)
{
    const Road ab{1, {{0, 0}, {100, 0}}, "through:true|through:false"};
    const Road bc{2, {{100, 0}, {160, 60}}, "through:true", /*offset=*/1};
    const Road bd{3, {{100, 0}, {160, -60}}, "through:false"};
    const auto picture = Generate(LaneAssistRoute({ab, bc}, {{1, {bd}}}));
    ASSERT_NE(picture, nullptr);
    const Mesh mesh = SoundLaneAssistMesh(*picture);

    // Two lanes around AB's centre line: the left one, north, is the route's.
    EXPECT_EQ(HighlightAcross(mesh, 0.0f, 90.0f), (std::pair{-5.0f, 0.0f}));
    // The route's lane goes on through the junction into BC, which lies north of D.
    const auto beyond = HighlightAcross(mesh, 150.0f, 160.0f);
    EXPECT_LT(beyond.second, -45.0f);
    // The junction area lies under the roads near B: a background polygon of at least three corners, all within
    // two lane widths of B.
    EXPECT_GE(CountU(mesh, kBackgroundU), 3u);
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        if (mesh.U(i) == kBackgroundU)
            EXPECT_LT((mesh.At(i) - Library::Point2(100, 0)).Length(), 15.0f) << "vertex " << i;
    // The end rows of BC and BD (BD moved 2.5 south to line up with AB's right lane) lie across 45 degrees: their
    // borders reach 3 / sqrt(2) beyond the end points.
    const float reach = 3.0f / std::sqrt(2.0f);
    ExpectBounds(mesh, {0.0f, -60.0f - reach, 160.0f + reach, 62.5f + reach});
}

//   A=====================B=====================C   AB  through:false|through:true|through:true
//   the left lane of AB ends at B                    BC  through:true|through:true
TEST(LaneAssistGeneratorOldTest, ALaneThatEndsTapersIntoTheRoadAfter)
{
    const Road ab{1, {{0, 0}, {100, 0}}, "through:false:ending|through:true|through:true"};
    const Road bc{2, {{100, 0}, {200, 0}}, "through:true|through:true"};
    const auto picture = Generate(LaneAssistRoute({ab, bc}));
    ASSERT_NE(picture, nullptr);
    const Mesh mesh = SoundLaneAssistMesh(*picture);

    // BC's two lanes continue AB's right two: BC's centre line lies 2.5 south of AB's.
    EXPECT_EQ(HighlightAcross(mesh, 0.0f, 90.0f), (std::pair{-2.5f, 7.5f}));
    // Only BC's first point moves: at C its centre line is its own again.
    EXPECT_EQ(HighlightAcross(mesh, 199.0f, 200.0f), (std::pair{-5.0f, 5.0f}));
    // The ending lane narrows along BC's north edge: 5 across at B, gone 10 further on along BC (which slants up by
    // 2.5 in 100), over a background 0.5 larger.
    EXPECT_TRUE(HasTriangle(mesh, {{100, -2.5f}, {100, -7.5f}, {109.9969f, -2.7499f}}));
    EXPECT_TRUE(HasTriangle(mesh, {{100, -2.5f}, {100, -8.0f}, {110.9966f, -2.7749f}}));
    EXPECT_EQ(CountU(mesh, kBackgroundU), 3u);
    ExpectBounds(mesh, {0.0f, -8.0f, 200.0f, 8.0f});
}

//   A=========B        with the switches off, only the roads are drawn: borders (4 per point), surfaces (2 per
//             \\       lane and point), highlights and start rows
//              C
TEST(LaneAssistGeneratorOldTest, WithoutJunctionsAndJoinsOnlyRoadsAreDrawn)
{
    const Road ab{1, {{0, 0}, {100, 0}}, "through:true|through:false"};
    const Road bc{2, {{100, 0}, {140, -40}}, "through:true|through:false"};
    Map::LaneAssistGeneratorSettings settings = AtOrigin();
    settings.m_bGenerateJunctions = false;
    settings.m_bGenerateJoins = false;
    const auto picture = Generate(LaneAssistRoute({ab, bc}), settings);
    ASSERT_NE(picture, nullptr);
    const Mesh mesh = SoundLaneAssistMesh(*picture);
    EXPECT_EQ(CountU(mesh, kBackgroundU), 0u);
    // Per road 2 points: 8 border, 8 surface, 4 highlight vertices; BC's start rows 8 more with 4 of highlight.
    EXPECT_EQ(mesh.vertices.size(), 2u * 20u + 12u);
}

TEST(LaneAssistGeneratorOldTest, RoadsItCannotDrawGiveNoPicture)
{
    const Road ab{1, {{0, 0}, {100, 0}}, "through:true"};
    std::vector<LONGPOSITION> winding;
    for (int32_t i = 0; i < 12000; ++i)
        winding.push_back({i * 10, (i % 2) * 10});
    const struct
    {
        const char* name;
        std::vector<CRouteRoadData> roads;
        const char* logged;
    } cases[] = {
        {"no roads", {}, nullptr},
        {"one point", LaneAssistRoute({Road{1, {{0, 0}}, "through:true"}}), nullptr},
        {"one point twice", LaneAssistRoute({Road{1, {{5, 5}, {5, 5}}, "through:true"}}), nullptr},
        // A road leaving the last route road is drawn with no group: the counts do not match.
        {"leaving the last road", LaneAssistRoute({ab}, {{1, {Road{3, {{100, 0}, {200, 0}}, "through:false"}}}}),
         "W LaneAssist geometry generator validation failed."},
        {"more vertices than 16-bit indices reach", LaneAssistRoute({Road{1, winding, "through:true"}}),
         "W LaneAssist geometry of 96000 vertices exceeds 65536."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CLogCapture log;
        EXPECT_EQ(Generate(c.roads), nullptr);
        EXPECT_EQ(log.Lines(), c.logged != nullptr ? std::vector<std::string>{c.logged} : std::vector<std::string>{});
    }
}

//   A=====B=====A      a road that turns back on itself has no bisector at B;
//
//   A=====B            BC's first point, moved 5 south to line BC's one lane up with AB's right lane, lands on its
//         C-----D      second point C: the first segment has no direction. Both draw rows of no width, never NaN.
TEST(LaneAssistGeneratorOldTest, RoadsWithoutADirectionSomewhereStayFinite)
{
    const struct
    {
        const char* name;
        std::vector<CRouteRoadData> roads;
    } cases[] = {
        {"turns back", LaneAssistRoute({Road{1, {{0, 0}, {100, 0}, {0, 0}}, "through:true|through:false"}})},
        {"moved onto its next point",
         LaneAssistRoute({Road{1, {{0, 0}, {100, 0}}, "through:false|through:false|through:true"},
                          Road{2, {{100, 0}, {100, -5}, {200, -5}}, "through:true"}})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto picture = Generate(c.roads);
        ASSERT_NE(picture, nullptr);
        SoundLaneAssistMesh(*picture);
    }
}
}  // namespace
