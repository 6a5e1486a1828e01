#include "MapBuilder/Output/RoadRecord.h"

#include "MapReader/Source/MapReader/Map/AttributeMask.h"
#include "MapWriter/Roads/RoadAttributes.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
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
    kToll = 4,
    kUnpaved = 5,
    kRamp = 6,
    kControlledAccess = 8,
    kProhibited = 12,
    kSpeedLimit = 17,
    kBrunnel = 21,
    kRoundabout = 22,
    kWalkway = 29,
    kPedestrianZone = 30,
};

constexpr int32_t kMaxStep = std::numeric_limits<int16_t>::max();
constexpr size_t kMaxPoints = std::numeric_limits<uint16_t>::max();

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

// The points after the first, with points in between where a step is longer than 16 bits hold.
std::vector<MapWriter::RoadPoint> StoredPoints(const std::vector<Point>& points)
{
    std::vector<MapWriter::RoadPoint> stored;
    for (size_t i = 1; i < points.size(); ++i)
    {
        const Point from = points[i - 1];
        const Point to = points[i];
        const int32_t steps =
            1 + std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / kMaxStep;
        for (int32_t step = 1; step <= steps; ++step)
            stored.push_back({from.x + static_cast<int32_t>(static_cast<int64_t>(to.x - from.x) * step / steps),
                              from.y + static_cast<int32_t>(static_cast<int64_t>(to.y - from.y) * step / steps)});
    }
    return stored;
}

bool NeedsWideSteps(const Point& first, const std::vector<MapWriter::RoadPoint>& points)
{
    MapWriter::RoadPoint previous{first.x, first.y};
    for (const MapWriter::RoadPoint& point : points)
    {
        if (std::abs(point.x - previous.x) > std::numeric_limits<int8_t>::max()
            || std::abs(point.y - previous.y) > std::numeric_limits<int8_t>::max())
            return true;
        previous = point;
    }
    return false;
}
}  // namespace

uint32_t SpeedLimitCode(uint16_t kmh)
{
    if (kmh <= 130)
        return (kmh + 2u) / 5u;
    return std::min(31u, (kmh + 135u) / 10u);
}

std::map<int, uint32_t> StoredAttributes(const RoadAttributes& attributes)
{
    // Class 0 is stored as 4 and speed category 0 as 7: the reader turns both round.
    std::map<int, uint32_t> stored = {
        {kRoadClass, 4u - attributes.roadClass},
        {kSpeedCategory, 7u - attributes.speedCategory},
        {kDirection, DirectionCode(attributes.direction)},
        {kToll, attributes.toll},
        {kUnpaved, attributes.unpaved},
        {kRamp, attributes.ramp},
        {kControlledAccess, attributes.controlledAccess},
        {kProhibited, attributes.endsProhibitedManoeuvre},
        {MapWriter::kFerryAttribute, attributes.ferry},
        {kBrunnel, attributes.tunnel || attributes.bridge},
        {kRoundabout, attributes.roundabout},
        {kWalkway, attributes.walkway},
        {kPedestrianZone, attributes.pedestrianZone},
    };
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
    record.points = StoredPoints(road.points);
    record.points.pop_back();  // the to-junction's node
    if (record.points.size() > kMaxPoints)
        throw std::runtime_error("way " + std::to_string(road.way) + " has a stretch of "
                                 + std::to_string(record.points.size()) + " points; a road record holds at most 65535");
    if (record.points.size() > std::numeric_limits<uint8_t>::max())
        record.attributes[MapWriter::kWidePointCountAttribute] = 1;
    if (!road.attributes.ferry && NeedsWideSteps(road.points.front(), record.points))
        record.attributes[MapWriter::kWideDeltasAttribute] = 1;
    return record;
}

const MapWriter::AttributePositions& AttributePositions()
{
    static const MapWriter::AttributePositions positions = []
    {
        MapWriter::AttributePositions built{};
        for (int attribute = 0; attribute < MapReader::CAttributeMask::kAttributeCount; ++attribute)
            built[static_cast<size_t>(attribute)] = MapReader::CAttributeMask::defNewRoadAttributeMask.GetPosition(attribute);
        return built;
    }();
    return positions;
}
}  // namespace MapBuilder
