// The phases of the lane computation on small junctions made in memory. Lane 1 is the rightmost lane; pairs are
// written from-lane -> to-lane.
#include "Navigation/Source/Analyzers/Lanes/CLineAnalyzerGraph.h"
#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"

#include "Support/Lanes/LaneParts.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Navigation::CLanesAnalyzedPart;
using Navigation::CRoadData;
using Navigation::CRoadLanesInfo;
using Navigation::CRouteRoadData;
using Navigation::LanesAnalyzerCompute;

std::shared_ptr<CRoadLanesInfo> RoadWithLanes(int32_t offset, std::vector<Library::LONGPOSITION> points,
                                              std::vector<uint8_t> directions, std::vector<uint32_t> lanes = {})
{
    CLanesDirections codes;
    codes.Resize(static_cast<uint32_t>(directions.size()));
    for (uint32_t lane = 0; lane < directions.size(); ++lane)
        codes.Set(lane, directions[lane], std::numeric_limits<uint16_t>::max());  // for every vehicle
    CLanesConectivity conectivity;
    conectivity.SetLanesCount(static_cast<uint8_t>(std::max(lanes.size(), directions.size())));
    for (uint32_t lane = 0; lane < lanes.size(); ++lane)
        conectivity.SetLane(lane, CLaneInfo(lanes[lane]));
    return std::make_shared<CRoadLanesInfo>(MorvaTest::LaneTestRoad(offset, std::move(points)), codes, conectivity);
}

uint32_t Divider(uint32_t type)
{
    return type << 9;
}

// The pairs of a connection array, "3->1" for from-lane 3 to to-lane 1.
std::vector<std::string> Pairs(const CConectedArray& array)
{
    std::vector<std::string> pairs;
    for (uint32_t pair = 0; pair < array.GetCLanesCount(); ++pair)
        pairs.push_back(std::to_string(array.GetFromRoadIndex(pair)) + "->" +
                        std::to_string(array.GetToRoadIndex(pair)));
    return pairs;
}

// The codes of the pairs as a lane record holds them: the from-lane in the high four bits, the to-lane in the low.
std::vector<uint8_t> Codes(const std::vector<std::string>& pairs)
{
    std::vector<uint8_t> codes;
    for (const std::string& pair : pairs)
        codes.push_back(static_cast<uint8_t>(std::stoi(pair) << 4 | std::stoi(pair.substr(pair.find("->") + 2))));
    return codes;
}

//   from (1 -> 2, driven 2 -> 1) ---> reached (4 lanes, driven against its points)
TEST(LanesSwitchOppositeRoads, ARoadDrivenAgainstItsPointsIsTurnedWithItsLanesDividersAndPairs)
{
    auto from = RoadWithLanes(1, {{100, 0}, {0, 0}}, {1, 2, 0}, {Divider(1), Divider(2), Divider(3)});
    auto reached = RoadWithLanes(2, {{300, 0}, {100, 0}}, {1, 1, 1, 1});
    from->m_conectivity.AddConnectivity(
        CConectedArray({MorvaTest::LaneTestRoad(9, {})->GetId()}, Codes({"1->2", "3->1"})));
    from->m_conectivity.AddConnectivity(CConectedArray({reached->m_road->GetId()}, Codes({"2->1"})));
    from->m_bForward = false;
    reached->m_bForward = false;
    auto part = std::make_shared<CLanesAnalyzedPart>();
    part->m_roads = {from, reached};
    part->m_fromIndex = 0;
    LanesAnalyzerCompute::LanesVector parts{part};

    LanesAnalyzerCompute::_SwitchOppositeRoads(parts);

    // Lanes A, B, C with dividers 1, 2, 3 become C, B, A with dividers 2, 1, 1; codes 1 and 2 swap.
    EXPECT_EQ(from->m_conectivity.GetLane(0).GetLineDividerType(), 2u);
    EXPECT_EQ(from->m_conectivity.GetLane(1).GetLineDividerType(), 1u);
    EXPECT_EQ(from->m_conectivity.GetLane(2).GetLineDividerType(), 1u);
    EXPECT_EQ(from->m_directions.GetDirection(0), 0u);
    EXPECT_EQ(from->m_directions.GetDirection(1), 1u);
    EXPECT_EQ(from->m_directions.GetDirection(2), 2u);
    EXPECT_EQ(from->m_geometry->front(), Library::LONGPOSITION(0, 0));
    EXPECT_EQ(from->m_road->GetGeometry()->front(), Library::LONGPOSITION(100, 0)) << "the shared road stays";
    // The from-road's pairs count from its other side: (1,2), (3,1) become (3,2), (1,1); the reversed 4-lane
    // road's to-lanes too: (2,1) first becomes (2,1) from the from-road's side, then (2,4).
    EXPECT_EQ(Pairs(from->m_conectivity.GetConnectivity(0)), (std::vector<std::string>{"3->2", "1->1"}));
    EXPECT_EQ(Pairs(from->m_conectivity.GetConnectivity(1)), (std::vector<std::string>{"2->4"}));
    EXPECT_TRUE(from->m_bForward);
    EXPECT_TRUE(reached->m_bForward);

    // Turned once: the next run finds it driven along its points and leaves it.
    LanesAnalyzerCompute::_SwitchOppositeRoads(parts);
    EXPECT_EQ(Pairs(from->m_conectivity.GetConnectivity(0)), (std::vector<std::string>{"3->2", "1->1"}));
}

// The junction at the end of from, and next as the last road.
LanesAnalyzerCompute::LanesVector FromRoadIntoNext(const std::shared_ptr<CRoadLanesInfo>& from,
                                                   const std::shared_ptr<CRoadLanesInfo>& next)
{
    auto first = std::make_shared<CLanesAnalyzedPart>();
    first->m_fromId = from->m_road->GetId();
    first->m_toId = next->m_road->GetId();
    first->m_roads = {from, next};
    first->m_fromIndex = 0;
    auto second = std::make_shared<CLanesAnalyzedPart>();
    second->m_fromId = next->m_road->GetId();
    second->m_roads = {next};
    second->m_fromIndex = 0;
    return {first, second};
}

// A connection into the next road where the map has none: with right-hand traffic the usable lanes 3, 2, 1 of the
// from-road join 2, 2, 1 of the next road.
TEST(LanesFillMissingData, AMissingConnectionJoinsTheLanesFromTheDrivingSide)
{
    auto from = RoadWithLanes(1, {{0, 0}, {100, 0}}, {0, 0, 0});
    auto next = RoadWithLanes(2, {{100, 0}, {200, 0}}, {0, 0});
    LanesAnalyzerCompute::LanesVector parts = FromRoadIntoNext(from, next);
    const CLanesAnalyzedPart& first = *parts[0];
    LanesAnalyzerCompute::ConnectedArrays arrays;
    LanesAnalyzerCompute compute(nullptr, nullptr);
    compute._SetRouteDirection(parts);
    compute._FillMissingData(parts, arrays);
    ASSERT_EQ(from->m_conectivity.GetConectivityCount(), 1u);
    EXPECT_EQ(Pairs(from->m_conectivity.GetConnectivity(0)), (std::vector<std::string>{"3->2", "2->2", "1->1"}));
    const auto mapped = arrays.find(Navigation::CComplexObjectId(first.m_fromId, first.m_toId));
    ASSERT_NE(mapped, arrays.end());
    EXPECT_EQ(Pairs(*mapped->second), (std::vector<std::string>{"3->2", "2->2", "1->1"}));
}

// An exit lane (lane 4) of the next road that no pair reaches gets the pair 3 -> 4.
TEST(LanesFillMissingData, AnExitLaneNoPairReachesIsReachedFromTheNearestLane)
{
    auto from = RoadWithLanes(1, {{0, 0}, {100, 0}}, {1, 1, 1});
    auto next = RoadWithLanes(2, {{100, 0}, {200, 0}}, {1, 1, 1, 1}, {0, 0, 0, 1u << 23});
    from->m_conectivity.AddConnectivity(CConectedArray({next->m_road->GetId()}, Codes({"1->1", "2->2", "3->3"})));
    LanesAnalyzerCompute::LanesVector parts = FromRoadIntoNext(from, next);
    LanesAnalyzerCompute compute(nullptr, nullptr);
    LanesAnalyzerCompute::ConnectedArrays arrays;
    compute._SetRouteDirection(parts);
    EXPECT_EQ(compute.RouteDirection(), 1u);
    compute._FillMissingData(parts, arrays);
    EXPECT_EQ(Pairs(from->m_conectivity.GetConnectivity(0)),
              (std::vector<std::string>{"1->1", "2->2", "3->3", "3->4"}));
}

// A road after a junction that others join keeps the lanes of the road before it, even past a junction whose road
// before had none (as a real map's lanes come, on the few ways that tag them):
//
//   a (2 lanes) --- b (none) -+- c (none) --- d (3 lanes) -+- e (none, lane 2 of d leads into it)
//                             |                            |
//                        a side road                  a side road
TEST(LanesFillMissingData, ARoadAfterAJunctionTakesTheLanesOfTheRoadBefore)
{
    auto a = RoadWithLanes(1, {{0, 0}, {100, 0}}, {1, 1});
    auto b = RoadWithLanes(2, {{100, 0}, {200, 0}}, {});
    auto c = RoadWithLanes(3, {{200, 0}, {300, 0}}, {});
    auto d = RoadWithLanes(4, {{300, 0}, {400, 0}}, {1, 1, 2});
    auto e = RoadWithLanes(5, {{400, 0}, {500, 0}}, {});
    d->m_conectivity.AddConnectivity(CConectedArray({e->m_road->GetId()}, Codes({"2->1"})));  // as the map gives it
    const std::vector<std::shared_ptr<CRoadLanesInfo>> roads = {a, b, c, d, e};
    const std::vector<CLanesAnalyzedPart::EJunctionType> junctions = {
        CLanesAnalyzedPart::NoOtherRoad, CLanesAnalyzedPart::OtherSide, CLanesAnalyzedPart::NoOtherRoad,
        CLanesAnalyzedPart::SmallerAngleSide, CLanesAnalyzedPart::NoOtherRoad};
    LanesAnalyzerCompute::LanesVector parts;
    for (size_t r = 0; r < roads.size(); ++r)
    {
        auto part = std::make_shared<CLanesAnalyzedPart>();
        part->m_fromId = roads[r]->m_road->GetId();
        if (r + 1 < roads.size())
            part->m_toId = roads[r + 1]->m_road->GetId();
        part->m_roads = {roads[r]};
        part->m_fromIndex = 0;
        part->m_eJunctionType = junctions[r];
        parts.push_back(part);
    }
    LanesAnalyzerCompute compute(nullptr, nullptr);
    LanesAnalyzerCompute::ConnectedArrays arrays;
    compute._SetRouteDirection(parts);
    compute._FillMissingData(parts, arrays);
    EXPECT_EQ(e->m_conectivity.GetLanesCount(), 3u) << "d's lanes, past the junction after b";
    EXPECT_EQ(e->m_directions.GetDirection(2), 2u);
}

CRouteRoadData RouteRoad(int32_t offset, size_t lanes, bool rightSide = true, int64_t firstLane = 1)
{
    CRouteRoadData road;
    road.m_id = MorvaTest::LaneTestRoad(offset, {})->GetId();
    road.m_bRightSideDriving = rightSide;
    road.m_nFirstLane = firstLane;
    road.m_nLastLane = firstLane + static_cast<int64_t>(lanes) - 1;
    road.m_lanes.assign(lanes, CLaneInfo());
    road.m_routeLanes.assign(lanes, true);
    return road;
}

TEST(LanesAlignLanesOnRoad, TheOffsetFollowsTheOneToOnePairOrTheSplit)
{
    struct Case
    {
        const char* name;
        size_t lanesA;
        size_t lanesB;
        std::vector<std::string> pairs;
        bool toB;  // the connection's last road is b
        int32_t right;
        int32_t left;
    };
    const Case cases[] = {
        {"no connection, 3 lanes into 2", 3, 2, {}, true, 0, 1},
        {"a connection to another road", 3, 2, {"1->1"}, false, 7, 7},
        {"1->1 the only one-to-one pair", 3, 2, {"1->1", "2->2", "3->2"}, true, 0, 0},
        {"1->2 and 2->3", 3, 3, {"1->2", "2->3"}, true, -1, -1},
        {"one lane feeding three", 1, 3, {"1->1", "1->2", "1->3"}, true, -1, -2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const bool right : {true, false})
        {
            const CRouteRoadData a = RouteRoad(1, c.lanesA, right);
            CRoadData b = RouteRoad(2, c.lanesB, right);
            b.m_nConnectedLanesOffset = 7;
            CLanesDirections da;
            CLanesDirections db;
            const CConectedArray connection({c.toB ? b.m_id : a.m_id}, Codes(c.pairs));
            LanesAnalyzerCompute::_AlignLanesOnRoad(a, b, c.pairs.empty() ? nullptr : &connection, da, db);
            EXPECT_EQ(b.m_nConnectedLanesOffset, right ? c.right : c.left) << (right ? "right" : "left");
        }
    }
}

TEST(LanesSetFormingFlag, TheLanesOfASplitBeyondTheOneThatContinuesAreForming)
{
    struct Case
    {
        const char* name;
        size_t lanesB;
        std::vector<size_t> into;      // lane 0 of a splits into these lanes of b
        std::vector<uint32_t> arrows;  // direction category of b's lanes
        CLanesAnalyzedPart::EJunctionType type;
        std::vector<uint32_t> states;  // of b's lanes after marking
    };
    const auto none = CLanesAnalyzedPart::NoOtherRoad;
    const Case cases[] = {
        {"two lanes, type 0", 2, {0, 1}, {1, 1}, none, {0, 1}},
        {"two lanes, type 1", 2, {0, 1}, {1, 1}, CLanesAnalyzedPart::SmallerAngleSide, {0, 1}},
        {"two lanes, type 2", 2, {0, 1}, {1, 1}, CLanesAnalyzedPart::OtherSide, {1, 0}},
        {"two lanes, type 3", 2, {0, 1}, {1, 1}, CLanesAnalyzedPart::BothSides, {0, 0}},
        {"three lanes, into 0 and 1", 3, {0, 1}, {1, 1, 1}, none, {1, 0, 0}},
        {"three lanes, into 0 and 1, type 1", 3, {0, 1}, {1, 1, 1}, CLanesAnalyzedPart::SmallerAngleSide, {0, 0, 0}},
        {"into 1 and 2, only 1 straight on", 3, {1, 2}, {0, 1, 2}, none, {0, 0, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRouteRoadData a = RouteRoad(1, 1);
        CRouteRoadData b = RouteRoad(2, c.lanesB);
        for (size_t lane = 0; lane < c.lanesB; ++lane)
            b.m_lanes[lane] = CLaneInfo(c.arrows[lane]);
        a.m_lanesConnectivity.assign(1, std::vector<bool>(c.lanesB, false));
        for (size_t lane : c.into)
            a.m_lanesConnectivity[0][lane] = true;
        LanesAnalyzerCompute::LaneFlags splits{{0, true}};
        LanesAnalyzerCompute::LaneFlags merges;
        LanesAnalyzerCompute::_SetFormingFlag(a, b, splits, merges, c.type);
        for (size_t lane = 0; lane < c.lanesB; ++lane)
            EXPECT_EQ(static_cast<uint32_t>(b.m_lanes[lane].GetFormingEnding()), c.states[lane]) << "lane " << lane;
    }
}

// Lane i takes the connections of the lanes it can reach across crossable lines: code 5 towards higher lanes,
// code 4 towards lower ones.
TEST(LanesDividerConnectivity, ALaneTakesTheConnectionsAcrossCrossableLinesOnly)
{
    for (const uint32_t divider : {5u, 4u})
    {
        SCOPED_TRACE("divider " + std::to_string(divider));
        auto from = RoadWithLanes(1, {{0, 0}, {100, 0}}, {1, 1}, {Divider(divider), 0});
        CRouteRoadData road = RouteRoad(1, 2);
        road.m_lanesConnectivity = {{true, false}, {false, true}};
        LanesAnalyzerCompute::_AddConnectivityBasedOnLaneDividers(*from, road);
        EXPECT_EQ(road.m_lanesConnectivity[0][1], divider == 5) << "lane 0 takes lane 1's";
        EXPECT_EQ(road.m_lanesConnectivity[1][0], divider == 4) << "lane 1 takes lane 0's";
    }
}

TEST(LineAnalyzerGraph, TheCheapestPathWinsAndOfEqualCostsTheFirstFound)
{
    //   0 --1--> 1 --1--> 3
    //   0 --2--------------> 3     equal cost 2: the path through 1, found first, stays
    //   2 (no edges)
    Navigation::CLineAnalyzerGraph graph;
    graph.Add({{1, 1.0f}, {3, 2.0f}});
    graph.Add({{3, 1.0f}});
    graph.Add({});
    graph.Add({});
    std::vector<size_t> prev(graph.GetSize(), 0);
    EXPECT_FLOAT_EQ(graph.ShortestPath(0, 3, prev), 2.0f);
    EXPECT_EQ(prev[3], 0u);
    std::vector<size_t> none(graph.GetSize(), 0);
    EXPECT_EQ(graph.ShortestPath(0, 2, none), FLT_MAX);
}

// Three roads of two lanes, the route from lane 0 of the first to lane 1 of the last: changing on the first road
// costs 10000 over the weights of both roads, on the second 10000 over its own.
//
//   road 0:  0 ----> 0 or 1
//   road 1:  0 ----> 0 or 1,  1 ----> 1
//   road 2:  1 (the route's end lane)
std::vector<CRouteRoadData> ChangeEarlyOrLate(int64_t firstWeight, int64_t secondWeight)
{
    std::vector<CRouteRoadData> roads{RouteRoad(1, 2), RouteRoad(2, 2), RouteRoad(3, 2)};
    roads[0].m_routeLanes = {true, false};
    roads[2].m_routeLanes = {false, true};
    roads[0].m_nLengthWeight = firstWeight;
    roads[1].m_nLengthWeight = secondWeight;
    roads[2].m_nLengthWeight = 1;
    roads[0].m_lanesConnectivity = {{true, true}, {false, false}};
    roads[1].m_lanesConnectivity = {{true, true}, {false, true}};
    return roads;
}

TEST(LanesHighlight, ALongFirstRoadMakesTheEarlyLaneChangeCheapestWithoutWrapping)
{
    struct Case
    {
        const char* name;
        int64_t first;
        int64_t second;
    };
    const Case cases[] = {
        // In 32 bits the two weights sum to 500, below the second's 1000, and the change would move to road 1.
        {"a sum past 32 bits", 4294967296 - 500, 1000},
        {"two weights held at the largest value", std::numeric_limits<int64_t>::max(),
         std::numeric_limits<int64_t>::max()},
        {"a short first road", 10, 1000000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<CRouteRoadData> roads = ChangeEarlyOrLate(c.first, c.second);
        EXPECT_TRUE(LanesAnalyzerCompute(nullptr, nullptr)._FillHighlight(roads, false));
        EXPECT_TRUE(roads[0].m_lanes[0].IsHighlighted());
        EXPECT_TRUE(roads[1].m_lanes[1].IsHighlighted());
        EXPECT_FALSE(roads[1].m_lanes[0].IsHighlighted());
        EXPECT_TRUE(roads[2].m_lanes[1].IsHighlighted());
    }
}

TEST(LanesHighlight, OneLaneRoadsAtTheStartAreCutToOne)
{
    struct Case
    {
        std::vector<size_t> lanes;
        size_t left;
    };
    for (const Case& c : {Case{{1, 1, 1, 3}, 2}, Case{{0, 2}, 2}, Case{{1, 1}, 0}})
    {
        std::vector<CRouteRoadData> roads;
        for (size_t lanes : c.lanes)
            roads.push_back(RouteRoad(static_cast<int32_t>(roads.size() + 1), lanes));
        LanesAnalyzerCompute::_RemoveOneLaneRoadsFromStart(roads);
        EXPECT_EQ(roads.size(), c.left);
    }
}

TEST(LanesHighlight, ASingleRouteRoadIsNeverShown)
{
    LanesAnalyzerCompute compute(nullptr, nullptr);
    auto from = RoadWithLanes(1, {{0, 0}, {100, 0}}, {1, 1});
    auto part = std::make_shared<CLanesAnalyzedPart>();
    part->m_fromId = from->m_road->GetId();
    part->m_roads = {from};
    std::vector<CRouteRoadData> roads;
    compute.ComputeFromParts({part}, roads);
    EXPECT_TRUE(roads.empty());
}
}  // namespace
