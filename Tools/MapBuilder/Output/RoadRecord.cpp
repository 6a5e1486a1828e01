/*
 * Converts a road of the network into its level-0 record. Level0RecordOf joins the parts:
 * StoredAttributes gives the codes by attribute number, and the points go in without the two ends
 * once long steps are split. Two further attributes follow from the finished points, as they tell
 * how wide the count and the deltas are. AttributePositions gives the mask positions by the same
 * attribute numbers.
 */
#include "MapBuilder/Output/RoadRecord.h"

#include "MapBuilder/Output/PointSteps.h"
#include "MapReader/Source/MapReader/Map/AttributeMask.h"
#include "MapWriter/Roads/RoadAttributes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace MapBuilder
{
namespace
{
// The stored attribute numbers (see the map reader's attribute mask).
enum EAttribute : int
{
    kRoadClass = 0,
    kSpeedCategory = 1,
    kDirection = 2,
    kClosedRoadDirection = 3,
    kToll = 4,
    kUnpaved = 5,
    kRamp = 6,
    kControlledAccess = 8,
    kUrban = 9,
    kWalkerAccess = 10,
    kLogistics = 11,
    kProhibited = 12,
    kIpmBlock = 16,
    kSpeedLimit = 17,
    kJunctionInternal = 18,
    kTunnel = 21,  // the "brunnel" bit: guidance and positioning read it as a tunnel
    kRoundabout = 22,
    kWalkway = 29,
    kPedestrianZone = 30,
    kLanes = 32,
    kRoadType = 33,
};

// Follows the codes 0 to 2 that DirectionCode gives.
constexpr uint32_t kClosed = 3;
}  // namespace

uint32_t DirectionCode(EDirection direction)
{
    switch (direction)
    {
    case EDirection::Forward:
        return 1;
    case EDirection::Backward:
        return 2;
    case EDirection::Both:
        break;
    }
    return 0;
}

std::vector<MapWriter::RoadPoint> RoadPoints(const std::vector<GeoPoint>& points)
{
    std::vector<MapWriter::RoadPoint> stored;
    for (const GeoPoint& point : points)
        stored.push_back({point.x, point.y});
    return stored;
}

uint32_t SpeedLimitCode(uint16_t kmh)
{
    // Rounds to the nearest 5: 47 gives 9, 48 and 50 give 10, 130 gives 26.
    if (kmh <= 130)
        return (kmh + 2u) / 5u;
    // Goes on from 26: 140 gives 27 and 180 gives 31, where higher limits stay too. 131 to 134
    // still give 26.
    return std::min(31u, (kmh + 135u) / 10u);
}

std::map<int, uint32_t> StoredAttributes(const RoadAttributes& attributes)
{
    // A closed forward road stores direction 3 and closed-road direction 1, an open one 1 and 0.
    // Class and speed category are subtracted as unsigned numbers, so they must not pass 4 and 7,
    // or the value wraps.
    const bool closed = attributes.carAccess == EAccess::Closed;
    // Class 0 is stored as 4 and speed category 0 as 7: the reader turns both round.
    std::map<int, uint32_t> stored = {
        {kRoadClass, 4u - attributes.roadClass},
        {kSpeedCategory, 7u - attributes.speedCategory},
        // A road closed to cars is closed to every reader; the cars that start or end on it keep its one-way.
        {kDirection, closed ? kClosed : DirectionCode(attributes.direction)},
        {kClosedRoadDirection, closed ? DirectionCode(attributes.direction) : 0u},
        // The search takes a road closed to walkers only at a route's ends.
        {kWalkerAccess, attributes.walkerAccess != EAccess::Open},
        {kToll, attributes.toll},
        {kUnpaved, attributes.unpaved},
        {kRamp, attributes.ramp},
        {kControlledAccess, attributes.controlledAccess},
        {kUrban, attributes.urban},
        {kLogistics, attributes.HasLogistics()},
        {kProhibited, attributes.endsProhibitedManoeuvre},
        // Priced dearer for cars unless the route ends near.
        {kIpmBlock, attributes.carAccess == EAccess::Destination},
        {MapWriter::kFerryAttribute, attributes.ferry},
        {kJunctionInternal, attributes.junctionInternal},
        {kTunnel, attributes.tunnel},
        {kRoundabout, attributes.roundabout},
        {kWalkway, attributes.walkway},
        {kPedestrianZone, attributes.pedestrianZone},
        {kLanes, attributes.lanes},
        {kRoadType, attributes.roadType},
    };
    // Without a limit the attribute is left out of the map rather than stored as 0.
    if (attributes.speedLimit != 0)
        stored[kSpeedLimit] = SpeedLimitCode(attributes.speedLimit);
    return stored;
}

MapWriter::Level0Road Level0RecordOf(const Road& road, uint32_t complexOffset, uint32_t fromJunction,
                                     uint32_t toJunction)
{
    MapWriter::Level0Road record;
    record.complexOffset = complexOffset;
    record.attributes = StoredAttributes(road.attributes);
    record.fromPointOffset = fromJunction;
    record.toPointOffset = toJunction;
    record.first = {road.points.front().x, road.points.front().y};
    // The first and the last point are the junctions' nodes.
    const std::vector<GeoPoint> points = WithShortSteps(road.points);
    // Dropping both ends takes a list of at least two points; one of just two leaves nothing
    // between.
    record.points = RoadPoints(std::vector<GeoPoint>(points.begin() + 1, points.end() - 1));
    // Counted after the splitting, so points put in for long steps count towards the limit too.
    if (record.points.size() > MapWriter::Level0RoadLayout::kMaxPointCount)
        throw std::runtime_error("way " + std::to_string(road.way) + " has a stretch of " +
                                 std::to_string(record.points.size()) + " points; a road record holds at most " +
                                 std::to_string(MapWriter::Level0RoadLayout::kMaxPointCount));
    if (record.points.size() > MapWriter::Level0RoadLayout::kMaxNarrowPointCount)
        record.attributes[MapWriter::kWidePointCountAttribute] = 1;
    // The last point is left out because the record holds no delta to it, so a long final step
    // does not widen the others. The first stays, as the first delta starts there.
    if (!road.attributes.ferry && !HasNarrowSteps(std::vector<GeoPoint>(points.begin(), points.end() - 1)))
        record.attributes[MapWriter::kWideDeltasAttribute] = 1;
    return record;
}

const MapWriter::AttributePositions& AttributePositions()
{
    // The lambda runs once, on the first call, and the result lives as long as the program, so the
    // returned reference stays valid.
    static const MapWriter::AttributePositions positions = []
    {
        MapWriter::AttributePositions built{};
        for (int attribute = 0; attribute < MapReader::CAttributeMask::kAttributeCount; ++attribute)
            built[static_cast<size_t>(attribute)] =
                MapReader::CAttributeMask::defNewRoadAttributeMask.GetPosition(attribute);
        return built;
    }();
    return positions;
}
}  // namespace MapBuilder
