/*
 * Runs PrepareRoads on routes of two roads and checks what the later connecting step builds on:
 * where each road starts, which normal it starts with, its junction kind and its lanes. The
 * expected points are in the frame, where y grows to the south, so a map y of -40 becomes 40.
 * Roads are given as an id, map points, a lane string and a lane offset, and the route helper
 * turns them into route data.
 */
#include "Map/Source/Map/Utils/LaneAssist/Old/Internal/OldConnections.h"

#include "Support/Lanes/LaneAssistRoads.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Library::Point2;
using Map::LaneAssistOld::CPreparedRoads;
using MorvaTest::LaneAssistRoad;
using MorvaTest::LaneAssistRoute;

// With the origin at zero the frame's x equals the map's x and its y is the map's y negated, so
// expected points can be read off the input. The lane width stays at its default, which the
// expected shifts take as 5.
Map::LaneAssistGeneratorSettings AtOrigin(bool connect = true)
{
    Map::LaneAssistGeneratorSettings settings;
    settings.m_posOrigin = Library::DOUBLEPOSITION::Null;
    settings.m_bConnectRoads = connect;
    return settings;
}

void ExpectPoint(const Point2& actual, const Point2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

//   A=========B---------C     AB east, BC east or about 30 degrees up from it; B's frame point is (100, 0)
//
// Lane j of BC continues lane j + offset of AB; BC's first point moves so that they line up, by
// ((lanes AB − lanes BC) / 2 − offset) lanes against AB's end normal (0, −1): south for a positive shift.
TEST(OldRoadPreparationTest, TheNextRoadLinesUpItsLanesAndTakesANearDirection)
{
    // With lanes 5 wide, 3 into 2 at offset 0 gives (3 - 2) / 2 - 0 = 0.5 lanes, so BC starts at y
    // 2.5. Offset 1 gives 0.5 - 1 = -0.5 lanes, hence y -2.5. Without connection neither the shift
    // nor the snap takes place, and BC stays at its own (100, 0).
    const struct
    {
        const char* name;
        std::string abLanes, bcLanes;
        int32_t offset;
        // The two angle rows bracket the limit for snapping: (87, 50) from B is atan(50 / 87),
        // about 29.9 degrees, and (86, 52) is about 31.2. Whole map units allow no row much closer
        // to 30 without a longer road.
        Library::LONGPOSITION end;
        bool connect;
        Point2 bcFirst;
        bool snapped;
    } cases[] = {
        {"3 into 2 lanes",
         "through:true|through:true|through:true",
         "through:true|through:true",
         0,
         {200, 0},
         true,
         {100, 2.5f},
         true},
        {"3 into 2, offset 1",
         "through:true|through:true|through:true",
         "through:true|through:true",
         1,
         {200, 0},
         true,
         {100, -2.5f},
         true},
        {"29.9 degrees off is snapped", "through:true", "through:true", 0, {187, -50}, true, {100, 0}, true},
        {"31.2 degrees off keeps its own", "through:true", "through:true", 0, {186, -52}, true, {100, 0}, false},
        {"not connected",
         "through:true|through:true|through:true",
         "through:true|through:true",
         0,
         {200, 0},
         false,
         {100, 0},
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const LaneAssistRoad ab{1, {{0, 0}, {100, 0}}, c.abLanes};
        const LaneAssistRoad bc{2, {{100, 0}, c.end}, c.bcLanes, c.offset};
        const CPreparedRoads prepared =
            Map::LaneAssistOld::PrepareRoads(AtOrigin(c.connect), LaneAssistRoute({ab, bc}));
        ASSERT_EQ(prepared.m_vRouteRoads.size(), 2u);
        const auto& next = prepared.m_vRouteRoads[1];
        ExpectPoint(next.First(), c.bcFirst);
        EXPECT_EQ(next.m_bStartSnapped, c.snapped);
        // Compared for equality, not nearness: a snapped start takes over AB's end normal as it
        // is, so both roads share one edge across the lanes at B.
        if (c.snapped)
            EXPECT_EQ(next.m_ptStartNormal, prepared.m_vRouteRoads[0].m_ptEndNormal);
        EXPECT_EQ(prepared.m_vRouteRoads[0].m_eJunction, Map::LaneAssistOld::EJunctionKind::None);
    }
}

//   A=========B---------C     at a complex junction no start is snapped; the leaving road BD keeps its points'
//              `--------D     shape, moved as a whole to line up with AB
TEST(OldRoadPreparationTest, AComplexJunctionSnapsNothingAndMovesLeavingRoadsWhole)
{
    const LaneAssistRoad ab{1, {{0, 0}, {100, 0}}, "through:true|through:false"};
    // BC runs on from AB at 0 degrees, well within the snapping limit, so only the complex
    // junction can keep its start unsnapped.
    const LaneAssistRoad bc{2, {{100, 0}, {200, 0}}, "through:true", 1};
    const LaneAssistRoad bd{3, {{100, 0}, {200, -40}, {300, -40}}, "through:false"};
    const auto roads = LaneAssistRoute({ab, bc}, {{1, {bd}}}, /*complexJunctions=*/true);
    const CPreparedRoads prepared = Map::LaneAssistOld::PrepareRoads(AtOrigin(), roads);
    ASSERT_EQ(prepared.m_vLeavingRoads.size(), 1u);
    EXPECT_EQ(prepared.m_vRouteRoads[0].m_eJunction, Map::LaneAssistOld::EJunctionKind::Complex);
    EXPECT_FALSE(prepared.m_vRouteRoads[1].m_bStartSnapped);
    const auto& leaving = prepared.m_vLeavingRoads[0];
    // An index into m_vRouteRoads, so 0 is AB; it is not the road id, which is 1.
    EXPECT_EQ(leaving.m_nParent, 0);
    EXPECT_FALSE(leaving.m_bStartSnapped);
    // (2 − 1) / 2 lanes south: every point 2.5 down.
    ASSERT_EQ(leaving.m_vPoints.size(), 3u);
    ExpectPoint(leaving.m_vPoints[0], {100, 2.5f});
    // The last map point (300, -40) is 40 in the frame, plus the shift of 2.5. Had only the first
    // point moved, this one would still be at 40.
    ExpectPoint(leaving.m_vPoints[2], {300, 42.5f});
    EXPECT_FALSE(leaving.m_bShiftedByNext) << "it starts where AB ends";
}

TEST(OldRoadPreparationTest, LanesKeepTheirFlagsAndARoadWithoutLanesHasOne)
{
    // FormingAndEnding has to set both flags, while Junction, another value of the same setting,
    // sets neither. Reading every value other than "none" as a taper would wrongly narrow the
    // junction lane.
    CLaneInfo both(1);
    both.SetFormingEnding(CLaneInfo::FormingAndEnding);
    CLaneInfo junction(1);
    junction.SetFormingEnding(CLaneInfo::Junction);
    junction.SetHighlighted();
    Navigation::CRouteRoadData road = LaneAssistRoute({{1, {{0, 0}, {100, 0}}, "through:false"}})[0];
    road.m_lanes = {both, junction};
    // Copied before its lanes are cleared, so it has the same geometry as the first road and
    // doesn't continue it; only lanes are checked here.
    Navigation::CRouteRoadData bare = road;
    bare.m_lanes.clear();
    const CPreparedRoads prepared = Map::LaneAssistOld::PrepareRoads(AtOrigin(), {road, bare});
    ASSERT_EQ(prepared.m_vRouteRoads.size(), 2u);
    const auto& lanes = prepared.m_vRouteRoads[0].m_vLanes;
    ASSERT_EQ(lanes.size(), 2u);
    EXPECT_TRUE(lanes[0].m_bForming && lanes[0].m_bEnding);
    EXPECT_FALSE(lanes[1].m_bForming || lanes[1].m_bEnding);
    EXPECT_EQ(prepared.m_vRouteRoads[0].m_nHighlightedLanes, 1u);
    const auto& none = prepared.m_vRouteRoads[1];
    // The substitute lane keeps the count at 1 or more, so the road still has a width. It has
    // divider type 0 and isn't highlighted.
    EXPECT_EQ(none.m_nLaneCount, 1u);
    ASSERT_EQ(none.m_vLanes.size(), 1u);
    EXPECT_EQ(none.m_vLanes[0].m_nDividerType, 0u);
    EXPECT_EQ(none.m_nHighlightedLanes, 0u);
}
}  // namespace
