/*
 * Tests how CAdjacentBuffer prices the ways through a junction. ClassifyJunctionTraversing takes
 * the incoming road, the driving side and a penalty, and sets for each road either that penalty or
 * 0, which GetJunctionTraversePenalty then reports. The incoming road is named by its offset,
 * while penalties are read by index: in Crossing, offsets 1 to 4 sit at indexes 0 to 3.
 */
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"

#include "MapReader/Source/MapReader/Graph/MapDrivingSide.h"
#include "MapReader/Source/MapReader/Map/AttributeMask.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using MapReader::EMapDrivingSide;

// Any value other than 0 would serve; the tests check that it comes back unchanged.
constexpr unsigned kPenalty = 77;
// One degree is 4800000 / 48 = 100000 units, so the 1000 unit roads below span a hundredth of a
// degree.
constexpr int32_t kLatitude = 4800000;  // 48 degrees north

enum class ETraffic
{
    TwoWay = 3,
    OneWay = 1,
};

// A road from the junction at (0, 48 N) to its far end (dx, dy) away.
CGraphElement RoadElement(uint32_t offset, int32_t dx, int32_t dy, ETraffic traffic = ETraffic::TwoWay,
                          int freeAttribute = -1)
{
    CGraphElement element;
    element.m_nRoadOffset = offset;
    element.SetFromPosition({0, kLatitude, 0});
    element.SetToPosition({dx, kLatitude + dy, 0});
    element.m_attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
    element.m_attributes.SetAttribute2(0, 0);
    element.m_attributes.SetAttributeValue(MapReader::DirectionTraffic, static_cast<int>(traffic));
    // The default of -1 sets no further attribute.
    if (freeAttribute >= 0)
        element.m_attributes.SetAttributeValue(freeAttribute, 1);
    return element;
}

CAdjacentBuffer JunctionOf(const std::vector<CGraphElement>& roads)
{
    CAdjacentBuffer buffer(Library::CIso("deu"), 10, 0);
    for (const CGraphElement& road : roads)
        buffer.AddRoad(road, 1, 1, 0);
    return buffer;
}

// Lists the penalties by road index, in the order the roads were added.
std::vector<uint32_t> Penalties(const CAdjacentBuffer& buffer)
{
    std::vector<uint32_t> penalties;
    for (int i = 0; i < buffer.GetRoadsCount(); ++i)
        penalties.push_back(buffer.GetJunctionTraversePenalty(i));
    return penalties;
}

//            north (2)
//              |
//   west (3) --J-- east (1)
//              |
//          south (0), the incoming road
CAdjacentBuffer Crossing(ETraffic incoming = ETraffic::TwoWay, ETraffic west = ETraffic::TwoWay)
{
    return JunctionOf({RoadElement(1, 0, -1000, incoming), RoadElement(2, 1000, 0), RoadElement(3, 0, 1000),
                       RoadElement(4, -1000, 0, west)});
}

TEST(JunctionTraversalTest, TurnsAgainstTheDrivingSideArePenalized)
{
    struct Case
    {
        EMapDrivingSide side;
        std::vector<uint32_t> penalties;
    };
    // Coming from the south, traffic on the right crosses the oncoming lane to turn west, index 3;
    // traffic on the left does so to turn east, index 1.
    for (const Case& test :
         {Case{EMapDrivingSide::Right, {0, 0, 0, kPenalty}}, Case{EMapDrivingSide::Left, {0, kPenalty, 0, 0}}})
    {
        CAdjacentBuffer crossing = Crossing();
        EXPECT_TRUE(crossing.ClassifyJunctionTraversing(1, test.side, kPenalty));
        EXPECT_EQ(Penalties(crossing), test.penalties);
    }
}

// The turn west, penalized in the plain crossing, becomes free when both roads are one-way. A
// one-way incoming road is not enough if the road it turns into carries both directions.
TEST(JunctionTraversalTest, OneWayIntoOneWayIsFreeAndTwoWayIsNot)
{
    const EMapDrivingSide right = EMapDrivingSide::Right;
    CAdjacentBuffer oneWays = Crossing(ETraffic::OneWay, ETraffic::OneWay);
    ASSERT_TRUE(oneWays.ClassifyJunctionTraversing(1, right, kPenalty));
    EXPECT_EQ(oneWays.GetJunctionTraversePenalty(3), 0u);
    CAdjacentBuffer intoTwoWay = Crossing(ETraffic::OneWay, ETraffic::TwoWay);
    ASSERT_TRUE(intoTwoWay.ClassifyJunctionTraversing(1, right, kPenalty));
    EXPECT_EQ(intoTwoWay.GetJunctionTraversePenalty(3), kPenalty);
}

TEST(JunctionTraversalTest, RoadBackOntoTheIncomingOneIsPenalizedAtTheEquator)
{
    CAdjacentBuffer buffer(Library::CIso("deu"), 10, 0);
    for (const auto& [offset, to] :
         {std::pair{1u, Library::LONGPOSITION_XYZ(0, -1000, 0)}, std::pair{2u, Library::LONGPOSITION_XYZ(0, 1000, 0)},
          std::pair{3u, Library::LONGPOSITION_XYZ(0, -500, 0)}})
    {
        CGraphElement road;
        road.m_nRoadOffset = offset;
        // Latitude 0 is where a degree of longitude is as long as one of latitude. The third road
        // points the same way as the first but is half as long, so only its angle marks it as a
        // way back.
        road.SetFromPosition({0, 0, 0});
        road.SetToPosition(to);
        buffer.AddRoad(road, 1, 1, 0);
    }
    // Straight on (180) is free; a road back along the incoming one (0 degrees) is a U-turn.
    ASSERT_TRUE(buffer.ClassifyJunctionTraversing(1, EMapDrivingSide::Right, kPenalty));
    EXPECT_EQ(Penalties(buffer), (std::vector<uint32_t>{0, 0, kPenalty}));
}

TEST(JunctionTraversalTest, NoTurnCostsWhereNothingCanBeClassified)
{
    const EMapDrivingSide right = EMapDrivingSide::Right;
    // With two roads there is just one way on, so even this turn west costs nothing.
    CAdjacentBuffer twoRoads = JunctionOf({RoadElement(1, 0, -1000), RoadElement(4, -1000, 0)});
    EXPECT_TRUE(twoRoads.ClassifyJunctionTraversing(1, right, kPenalty));
    EXPECT_EQ(Penalties(twoRoads), (std::vector<uint32_t>{0, 0}));

    CAdjacentBuffer crossing = Crossing();
    ASSERT_TRUE(crossing.ClassifyJunctionTraversing(1, right, kPenalty));
    // No road has offset 99, so the call returns false. It also clears the penalty that the
    // successful call before it had left on index 3.
    EXPECT_FALSE(crossing.ClassifyJunctionTraversing(99, right, kPenalty));
    EXPECT_EQ(Penalties(crossing), (std::vector<uint32_t>{0, 0, 0, 0}));

    // The roads lie as in Crossing, where index 3 would cost 77. Either attribute on the incoming
    // road alone makes every way through free.
    for (const int attribute : {MapReader::ControlledAccess, MapReader::Bifurcation})
    {
        CAdjacentBuffer freeway =
            JunctionOf({RoadElement(1, 0, -1000, ETraffic::TwoWay, attribute), RoadElement(2, 1000, 0),
                        RoadElement(3, 0, 1000), RoadElement(4, -1000, 0)});
        EXPECT_TRUE(freeway.ClassifyJunctionTraversing(1, right, kPenalty));
        EXPECT_EQ(Penalties(freeway), (std::vector<uint32_t>{0, 0, 0, 0})) << attribute;
    }
}
}  // namespace
