/*
 * Generates whole pictures from small routes and probes them at chosen points. The generator's
 * result is turned into a mesh, and each probe asks whether the mesh covers the point at all and
 * whether a highlighted part covers it. Probes sit on lane centres away from the junction, or just
 * outside a lane that should have ended. The last test covers routes that must give no picture,
 * together with what is logged for them.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/LaneAssistGeneratorSimple.h"

#include "Support/Lanes/LaneAssistMeshes.h"
#include "Support/Lanes/LaneAssistRoads.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Library::Point2;
using MorvaTest::LaneAssistMesh;
using MorvaTest::LaneAssistRoute;
using Navigation::CRouteRoadData;
using Road = MorvaTest::LaneAssistRoad;

Map::LaneAssistGeneratorSettings AtOrigin()
{
    Map::LaneAssistGeneratorSettings settings;
    settings.m_posOrigin = Library::DOUBLEPOSITION::Null;
    return settings;
}

// A default argument is evaluated anew at each call, so no test sees settings changed by another.
// The generator is a temporary that is gone on return, so the picture must not depend on it.
std::unique_ptr<Map::CLaneAssistObject> Generate(const std::vector<CRouteRoadData>& roads,
                                                 const Map::LaneAssistGeneratorSettings& settings = AtOrigin())
{
    return Map::LaneAssistGeneratorSimple().Generate(settings, roads);
}

// A probe in frame coordinates: x east, y south, from the origin. A highlighted spot is always
// listed as drawn too, since Any includes the highlight.
struct Spot
{
    const char* name;
    Point2 point;
    bool drawn;
    bool highlighted;
};

void ExpectSpots(const LaneAssistMesh& mesh, const std::vector<Spot>& spots)
{
    // EXPECT rather than ASSERT, so one run reports every wrong spot by name, which shows whether
    // a lane is missing or merely shifted.
    for (const Spot& spot : spots)
    {
        EXPECT_EQ(mesh.Covers(spot.point, LaneAssistMesh::Any), spot.drawn) << spot.name;
        EXPECT_EQ(mesh.Covers(spot.point, LaneAssistMesh::Highlight), spot.highlighted) << spot.name;
    }
}

//   A=====================B=================C    AB, BC  through|through|through (BC leaves the route)
//                           `.                    the route takes the exit BD from the right lane
//                              `.
//                                E
//                                |
//                                D               BD  right, a ramp
TEST(LaneAssistGeneratorSimpleTest, AMotorwayExitHighlightsTheRightLaneIntoTheRamp)
{
    // The lane string runs from left to right, whereas offsets count from the right. Three lanes
    // of 5 have their centres at y -5, 0 and 5 and their edges at -7.5 and 7.5, so the probe at -9
    // is 1.5 outside the road.
    const Road ab{1, {{0, 0}, {100, 0}}, "through:false|through:false|through;right:true"};
    // Offset 0 makes the ramp's single lane continue AB's rightmost one, the lane marked for the
    // turn. Its last map point (130, -60) is (130, 60) in the frame, so the probe at (130, 55)
    // lies on its centre line, 5 before the end.
    const Road bd{2, {{100, 0}, {130, -30}, {130, -60}}, "right:true", 0, /*ramp=*/true};
    const Road bc{3, {{100, 0}, {200, 0}}, "through:false|through:false|through:false"};
    // The first list is the route in driving order. BC is passed apart from it as a road leaving
    // at the end of AB, so it is drawn but takes no highlight.
    const auto picture = Generate(LaneAssistRoute({ab, bd}, {{1, {bc}}}));
    ASSERT_NE(picture, nullptr);
    const LaneAssistMesh mesh = MorvaTest::SoundLaneAssistMesh(*picture);
    // Frame y points south: AB's right lane is the one at y 5.
    ExpectSpots(mesh, {
                          {"AB's left lane", {40, -5}, true, false},
                          {"AB's middle lane", {40, 0}, true, false},
                          {"AB's right lane", {40, 5}, true, true},
                          {"beside AB", {40, -9}, false, false},
                          {"the ramp's end", {130, 55}, true, true},
                          {"BC's left lane", {180, -5}, true, false},
                          {"BC's right lane", {180, 5}, true, false},
                      });
}

//                            C        BC  through (the route's, left of the fork)
//                          /
//   A===================B
//                          \
//                            D        BD  through (leaves the route)
//   AB  through:true|through:false
TEST(LaneAssistGeneratorSimpleTest, AForkHighlightsTheRoutesBranch)
{
    const Road ab{1, {{0, 0}, {100, 0}}, "through:true|through:false"};
    // Offset 1 ties BC to AB's left lane, leaving the right one to BD with offset 0. Swapping the
    // two would make the branches cross at B.
    const Road bc{2, {{100, 0}, {160, 60}}, "through:true", /*offset=*/1};
    const Road bd{3, {{100, 0}, {160, -60}}, "through:false"};
    const auto picture = Generate(LaneAssistRoute({ab, bc}, {{1, {bd}}}));
    ASSERT_NE(picture, nullptr);
    const LaneAssistMesh mesh = MorvaTest::SoundLaneAssistMesh(*picture);
    // AB's left lane (north, y −2.5) is the route's; BC runs north-east (frame y −55), BD south-east.
    ExpectSpots(mesh, {
                          {"AB's left lane", {40, -2.5f}, true, true},
                          {"AB's right lane", {40, 2.5f}, true, false},
                          {"BC near its end", {155, -55}, true, true},
                          {"BD near its end", {155, 55}, true, false},
                          {"between the branches", {150, 0}, false, false},
                      });
}

//   A=====================B=====================C   AB  through:false:ending|through:true|through:true
//   the left lane of AB ends at B                    BC  through:true|through:true
TEST(LaneAssistGeneratorSimpleTest, ALaneThatEndsNarrowsToNothingInItsPiece)
{
    // AB's left lane lies between y -7.5 and -2.5 at its full width. BC's two lanes lie between -5
    // and 5, so the probe at (99, -5.5) is just outside BC's edge: it is free only if the ending
    // lane has narrowed by then. At x 40 the lane must still be there.
    const Road ab{1, {{0, 0}, {100, 0}}, "through:false:ending|through:true|through:true"};
    const Road bc{2, {{100, 0}, {200, 0}}, "through:true|through:true"};
    const auto picture = Generate(LaneAssistRoute({ab, bc}));
    ASSERT_NE(picture, nullptr);
    const LaneAssistMesh mesh = MorvaTest::SoundLaneAssistMesh(*picture);
    ExpectSpots(mesh, {
                          {"the ending lane before its piece", {40, -5}, true, false},
                          {"the ending lane at B", {99, -5.5f}, false, false},
                          {"AB's right lane", {40, 5}, true, true},
                          {"BC's left lane", {150, -2.5f}, true, true},
                          {"BC's right lane", {150, 2.5f}, true, true},
                      });
}

//   A=====================B=================C    AB, BC  through:true|through;right:false, the route straight on
//                           `.
//                              D                BD  right, a ramp leaving the route
TEST(LaneAssistGeneratorSimpleTest, TheSwitchesLeaveASoundPicture)
{
    const Road ab{1, {{0, 0}, {100, 0}}, "through:true|through;right:false"};
    const Road bd{2, {{100, 0}, {130, -30}, {130, -60}}, "right:true", 0, /*ramp=*/true};
    const Road bc{3, {{100, 0}, {200, 0}}, "through:true|through:false"};
    // Built once and shared by the cases, which differ in their settings alone.
    const auto roads = LaneAssistRoute({ab, bc}, {{1, {bd}}});
    const struct
    {
        const char* name;
        // Each row after the first turns off a single switch, so a failure points to the stage
        // that relies on it.
        bool connect, junctions, joins, miters;
    } cases[] = {
        {"everything", true, true, true, true},    {"roads not connected", false, true, true, true},
        {"no junctions", true, false, true, true}, {"no joins", true, true, false, true},
        {"no miters", true, true, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Map::LaneAssistGeneratorSettings settings = AtOrigin();
        settings.m_bConnectRoads = c.connect;
        settings.m_bGenerateJunctions = c.junctions;
        settings.m_bGenerateJoins = c.joins;
        settings.m_bGenerateMiters = c.miters;
        // A new debug object for each case: lines left from the previous case would otherwise
        // satisfy the HasLines check below.
        settings.m_ptrDebugObject = std::make_unique<Map::StaticDebugObject>();
        const auto picture = Generate(roads, settings);
        ASSERT_NE(picture, nullptr);
        const LaneAssistMesh mesh = MorvaTest::SoundLaneAssistMesh(*picture);
        // Only AB at x 40 is probed, far from B, because the switches change the shape around the
        // junction and the result there differs from case to case.
        ExpectSpots(mesh, {{"AB's left lane", {40, -2.5f}, true, true}, {"AB's right lane", {40, 2.5f}, true, false}});
        EXPECT_TRUE(settings.m_ptrDebugObject->HasLines());
    }
}

//   A=========B---------C=========D    BC has no lane records: CD beyond it is still drawn
//   AB, CD  through:true|through:false
TEST(LaneAssistGeneratorSimpleTest, ARoadWithoutLanesKeepsTheRoadsBeyondIt)
{
    const Road ab{1, {{0, 0}, {100, 0}}, "through:true|through:false"};
    // The empty string gives a road without lane records, which must not break the chain: CD can
    // be reached only through BC.
    const Road bc{2, {{100, 0}, {200, 0}}, ""};
    const Road cd{3, {{200, 0}, {300, 0}}, "through:true|through:false"};
    const auto picture = Generate(LaneAssistRoute({ab, bc, cd}));
    ASSERT_NE(picture, nullptr);
    const LaneAssistMesh mesh = MorvaTest::SoundLaneAssistMesh(*picture);
    EXPECT_TRUE(mesh.Covers({40, -2.5f}, LaneAssistMesh::Highlight)) << "AB's left lane";
    // CD is checked for being drawn only; its highlight is left open here.
    EXPECT_TRUE(mesh.Covers({260, -2.5f}, LaneAssistMesh::Any)) << "CD's left lane";
    EXPECT_TRUE(mesh.Covers({260, 2.5f}, LaneAssistMesh::Any)) << "CD's right lane";
}

TEST(LaneAssistGeneratorSimpleTest, RoadsItCannotDrawGiveNoPicture)
{
    // A zigzag that turns by 90 degrees at each inner point, so none lies on a straight line
    // between its neighbours. With 12000 points, some 5.5 vertices per point are enough to pass
    // 65536, the number of vertices that indices 0 to 65535 can address.
    std::vector<LONGPOSITION> winding;
    for (int32_t i = 0; i < 12000; ++i)
        winding.push_back({i * 10, (i % 2) * 10});
    const struct
    {
        const char* name;
        std::vector<CRouteRoadData> roads;
        // A pattern for the one line expected in the log; null means that nothing may be logged.
        // Too little input is thus a silent case, and only the oversized picture gives a warning.
        const char* logged;
    } cases[] = {
        {"no roads", {}, nullptr},
        {"one point", LaneAssistRoute({Road{1, {{0, 0}}, "through:true"}}), nullptr},
        {"more vertices than 16-bit indices reach", LaneAssistRoute({Road{1, winding, "through:true"}}),
         "W LaneAssist geometry of [0-9]+ vertices exceeds 65536\\."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Has to exist before Generate runs, and is made anew per case so that the line count
        // below belongs to this case alone.
        CLogCapture log;
        EXPECT_EQ(Generate(c.roads), nullptr);
        const std::vector<std::string> lines = log.Lines();
        // Stops the test on a wrong count, which keeps lines[0] below from reading an empty list.
        ASSERT_EQ(lines.size(), c.logged != nullptr ? 1u : 0u);
        if (c.logged != nullptr)
            EXPECT_TRUE(std::regex_match(lines[0], std::regex(c.logged))) << lines[0];
    }
}
}  // namespace
