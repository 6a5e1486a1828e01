/*
 * Checks the records behind lane guidance: roads, roads on the route, the published lanes result,
 * pairs of road ids and analyzed parts. Most tests copy a record, change one field and see whether
 * equality notices. Lanes and geometry are left out of road equality, but the length weight, a
 * number LengthWeightOf computes from points, is included. The remaining tests cover merging of
 * connectivity rows, overflow of the weight, and the hash and order that let id pairs serve as
 * keys.
 */
#include "Navigation/Source/Analyzers/Results/CLanesAnalyzedPart.h"
#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_set>

// The lane guidance records compare themselves so that only changes are published.
namespace
{
using Library::LONGPOSITION;
using Navigation::CComplexObjectId;
using Navigation::CLanesAnalyzedPart;
using Navigation::CLanesInfo;
using Navigation::CRoadData;
using Navigation::CRoadLanesInfo;
using Navigation::CRouteRoadData;

// Ids built here differ only in their offset, so a larger offset is what makes one road sort after
// another.
MapReader::CObjectId RoadId(uint32_t offset)
{
    return MapReader::CRoadIdImpl::Create(Library::CIso("mco"), offset, MapReader::Lod(0));
}

CRouteRoadData RouteRoad(std::vector<CLaneInfo> lanes, std::vector<LONGPOSITION> geometry)
{
    CRoadData road(RoadId(1), RoadId(2), true, 1, 2, 0, units::length::meter_t(120.0), false, false, false,
                   MapReader::Lod(0), std::move(lanes), std::move(geometry));
    // The weight takes part in equality. Pinning it lets two roads with different points compare
    // equal, which the first test relies on.
    road.m_nLengthWeight = 7;
    return CRouteRoadData(std::move(road), {true, false}, {}, {{true, false}, {false, true}}, false);
}

TEST(LanesRecordsTest, ResultsDifferingOnlyInLanesOrGeometryAreEqualButNotInTheirRouteLanesOrDistance)
{
    const CLanesInfo info({RouteRoad({CLaneInfo(1)}, {{0, 0}, {10, 0}})}, units::length::meter_t(1000.0), true);
    // Both the lanes and the points differ here. At 1000 the added 1e-13 rounds to a single step
    // of a double and is tolerated, while the 1e-9 of the next check is a real change.
    EXPECT_EQ(info, CLanesInfo({RouteRoad({CLaneInfo(4), CLaneInfo(2)}, {{0, 0}, {0, 10}, {5, 5}})},
                               units::length::meter_t(1000.0 + 1e-13), true));
    EXPECT_NE(info, CLanesInfo({RouteRoad({CLaneInfo(1)}, {{0, 0}, {10, 0}})}, units::length::meter_t(1000.0 + 1e-9),
                               true));
    EXPECT_NE(info, CLanesInfo(info.m_roads, info.m_dDistance, false));
    CLanesInfo other = info;
    other.m_roads[0].m_routeLanes = {true, true};
    EXPECT_NE(info, other);
    // Starting again from the original keeps each check down to one changed field.
    other = info;
    other.m_roads[0].m_lanesConnectivity[1] = {true, true};
    EXPECT_NE(info, other);
    other = info;
    other.m_roads[0].m_leavingRoads.push_back(CRoadData());
    EXPECT_NE(info, other);
    EXPECT_EQ(CLanesInfo(), CLanesInfo({}, units::length::meter_t(0.0), false));
}

TEST(LanesRecordsTest, ARoadIsEqualByItsFieldsAndItsLengthWeightNotItsLanesOrPoints)
{
    const CRoadData road(RoadId(1), RoadId(2), true, 1, 3, -1, units::length::meter_t(50.0), true, false, true,
                         MapReader::Lod(0), {CLaneInfo(1)}, {{0, 0}, {1, 1}});
    CRoadData other = road;
    other.m_lanes.clear();
    other.m_geometry.clear();
    EXPECT_EQ(road, other);
    // With lanes and points already cleared and still equal, the weight alone now separates the
    // two roads.
    other.m_nLengthWeight = 1;
    EXPECT_NE(road, other);
    other = road;
    // A missing level of detail is not the same as level 0.
    other.m_lod.reset();
    EXPECT_NE(road, other);
    other = road;
    other.m_nConnectedLanesOffset = 0;
    EXPECT_NE(road, other);
    const CRoadData empty;
    EXPECT_FALSE(empty.m_lod.has_value());
    EXPECT_EQ(empty.m_id, MapReader::CreateEmptyId(MapReader::EIdType::Road));
}

TEST(LanesRecordsTest, ALaneTakesTheConnectionsOfAnotherIntoItsOwnRow)
{
    CRouteRoadData road;
    road.m_lanesConnectivity = {{true, false, false}, {false, true, false}, {false, false, true}};
    // The source row comes first, the target second. Row 0 {1,0,0} is joined with row 2 {0,0,1}
    // into {1,0,1}; its own connection stays and row 2 is unchanged.
    road.CopyConnectivityLanes(2, 0);
    EXPECT_EQ(road.m_lanesConnectivity, (std::vector<std::vector<bool>>{
                                            {true, false, true}, {false, true, false}, {false, false, true}}));
    // Rows of unequal length: the empty target is neither grown nor written past its end, and the
    // matrix stays as it was.
    road.m_lanesConnectivity = {{}, {true}};
    road.CopyConnectivityLanes(1, 0);
    EXPECT_EQ(road.m_lanesConnectivity, (std::vector<std::vector<bool>>{{}, {true}}));
}

// The weight stands for a road's length among its neighbours: the sum of the squared steps must grow with them. In
// 32 bits a step of 46,341 map units (about 50 km of longitude) already wraps it.
TEST(LanesRecordsTest, TheLengthWeightSumsSquaredStepsIn64BitsAndSaturates)
{
    // The sum starts at 1, so a road with no points or a single one still has a positive weight.
    EXPECT_EQ(CRoadData::LengthWeightOf({}), 1);
    EXPECT_EQ(CRoadData::LengthWeightOf({{3, 4}}), 1);
    // The step (3,4) adds 9 + 16 = 25, and the step back down by 4 adds 16, for 42 in all.
    EXPECT_EQ(CRoadData::LengthWeightOf({{0, 0}, {3, 4}, {3, 0}}), 1 + 25 + 16);
    const int64_t longStep = CRoadData::LengthWeightOf({{0, 0}, {46341, 0}});
    // 46341 squared is 2,147,488,281, just above the 32-bit maximum of 2,147,483,647; 46340
    // squared still fits.
    EXPECT_EQ(longStep, 1 + int64_t{46341} * 46341);
    EXPECT_GT(longStep, CRoadData::LengthWeightOf({{0, 0}, {46340, 0}}));
    // Across the whole world and back, again and again: held at the largest value, never wrapped.
    std::vector<LONGPOSITION> zigzag;
    // Each step spans 36,000,000 by 18,000,000 units and adds 1.62e15. The 5,999 steps would reach
    // about 9.7e18, beyond the 64-bit maximum of about 9.22e18, so the limit is hit by adding up
    // and not by one large step.
    for (int i = 0; i < 6000; ++i)
        zigzag.push_back({i % 2 ? 18000000 : -18000000, i % 2 ? 9000000 : -9000000});
    EXPECT_EQ(CRoadData::LengthWeightOf(zigzag), std::numeric_limits<int64_t>::max());
    // Here a single step is enough: each difference is 2^32 - 1, which needs 64 bits itself, and
    // one of its squares already exceeds the signed maximum.
    EXPECT_EQ(CRoadData::LengthWeightOf({{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}}),
              std::numeric_limits<int64_t>::max());
}

TEST(LanesRecordsTest, APairOfRoadsAndItsReverseHashAlikeButDifferAndOrderByTheFirstRoad)
{
    const CComplexObjectId ab(RoadId(1), RoadId(2));
    const CComplexObjectId ba(RoadId(2), RoadId(1));
    // The hash ignores the order of the two ids, so a pair and its reverse collide by design, and
    // equality has to tell them apart.
    EXPECT_EQ(ab.Hash(), ba.Hash());
    EXPECT_EQ(std::hash<CComplexObjectId>()(ab), ab.Hash());
    EXPECT_FALSE(ab == ba);
    // The first road decides even though the second ids, 9 and 0, would order the other way; the
    // second id matters only on a tie.
    EXPECT_TRUE(CComplexObjectId(RoadId(1), RoadId(9)) < CComplexObjectId(RoadId(2), RoadId(0)));
    EXPECT_TRUE(ab < CComplexObjectId(RoadId(1), RoadId(3)));
    EXPECT_FALSE(ab < ab);
    const std::unordered_set<CComplexObjectId> keys = {ab, ba, ab};
    // Three insertions leave two keys: the repeated pair is dropped, and the reverse is kept
    // despite its equal hash.
    EXPECT_EQ(keys.size(), 2u);
}

TEST(LanesRecordsTest, PartsAreEqualOnlyWithTheSameRoadRecords)
{
    const auto road = std::make_shared<CRoadLanesInfo>();
    CLanesAnalyzedPart part;
    part.m_roads = {road};
    CLanesAnalyzedPart same = part;
    EXPECT_EQ(part, same);
    CLanesAnalyzedPart copied = part;
    // A new object with equal contents. Parts compare the shared pointers and not what they point
    // to, so rebuilding identical road records still makes the part count as changed.
    copied.m_roads = {std::make_shared<CRoadLanesInfo>(*road)};
    EXPECT_EQ(*copied.m_roads[0], *road);
    EXPECT_NE(part, copied);
    same.m_eJunctionType = CLanesAnalyzedPart::BothSides;
    EXPECT_NE(part, same);
    EXPECT_EQ(CLanesAnalyzedPart().m_fromIndex, -1);
}
}  // namespace
