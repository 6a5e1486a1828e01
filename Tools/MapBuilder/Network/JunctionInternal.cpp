#include "MapBuilder/Network/JunctionInternal.h"

#include "MapBuilder/Network/JunctionRoads.h"
#include "MapBuilder/Network/Length.h"
#include "MapBuilder/Network/PlaneGeometry.h"
#include "MapBuilder/Network/RoadUse.h"

#include <cmath>
#include <optional>

namespace MapBuilder
{
namespace
{
constexpr double kOppositeTolerance = 45;  // degrees from antiparallel

// The bearing of a one-way road's travel at the junction, when it passes the junction in that direction: into the
// junction or out of it.
std::optional<double> OneWayBearing(const Road& road, const RoadAtJunction& entry, bool into)
{
    if (road.attributes.direction == EDirection::Both || !IsForCars(road.attributes))
        return std::nullopt;
    if (into)
        return EntersAt(road, entry) ? std::optional<double>(BearingInto(road, entry)) : std::nullopt;
    return LeavesAt(road, entry) ? std::optional<double>(BearingAway(road, entry)) : std::nullopt;
}

// The bearing of the carriageway that passes through the junction on one-way roads other than the connector, when
// the connector leaves it at a crossing angle.
std::optional<double> CarriagewayAt(const RoadNetwork& network, uint32_t junction, uint32_t connector,
                                    double connectorBearing)
{
    std::optional<double> in;
    std::optional<double> out;
    for (const RoadAtJunction& entry : network.junctions[junction].roads)
    {
        if (entry.road == connector)
            continue;
        const Road& road = network.roads[entry.road];
        if (!in)
            in = OneWayBearing(road, entry, true);
        if (!out)
            out = OneWayBearing(road, entry, false);
    }
    if (!in || !out)
        return std::nullopt;
    const double crossing = std::abs(TurnOf(*in, connectorBearing));
    if (crossing < kMinCrossingAngle || crossing > 180 - kMinCrossingAngle)
        return std::nullopt;
    return *in;
}

bool IsConnector(const RoadNetwork& network, uint32_t index)
{
    const Road& road = network.roads[index];
    const RoadAttributes& attributes = road.attributes;
    if (!IsForCars(attributes) || attributes.roundabout || attributes.controlledAccess ||
        LengthOf(road.points) > kMaxConnectorLength)
        return false;
    const std::optional<double> atStart = CarriagewayAt(network, road.from, index, BearingAway(road, {index, false}));
    const std::optional<double> atEnd = CarriagewayAt(network, road.to, index, BearingAway(road, {index, true}));
    return atStart && atEnd && std::abs(TurnOf(*atStart, *atEnd)) >= 180 - kOppositeTolerance;
}
}  // namespace

void MarkJunctionInternalRoads(RoadNetwork& network)
{
    for (uint32_t road = 0; road < network.roads.size(); ++road)
        network.roads[road].attributes.junctionInternal = IsConnector(network, road);
}
}  // namespace MapBuilder
