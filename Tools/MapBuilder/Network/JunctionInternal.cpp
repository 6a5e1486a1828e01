#include "MapBuilder/Network/JunctionInternal.h"

#include "MapBuilder/Network/JunctionRoads.h"
#include "MapBuilder/Network/Length.h"
#include "MapBuilder/Network/PlaneGeometry.h"
#include "MapBuilder/Network/RoadUse.h"

#include <cmath>
#include <optional>
#include <vector>

namespace MapBuilder
{
namespace
{
constexpr double kOppositeTolerance = 45;   // degrees from antiparallel
constexpr double kMaxCarriagewayBend = 45;  // degrees between a carriageway's road in and its road out

// The bearing of a one-way road's travel at the junction, when it passes the junction in that direction: into the
// junction or out of it. A roundabout's ring is no carriageway: a road off it is its approach.
std::optional<double> OneWayBearing(const Road& road, const RoadAtJunction& entry, bool into)
{
    if (road.attributes.direction == EDirection::Both || road.attributes.roundabout || !IsForCars(road.attributes))
        return std::nullopt;
    if (into)
        return EntersAt(road, entry) ? std::optional<double>(BearingInto(road, entry)) : std::nullopt;
    return LeavesAt(road, entry) ? std::optional<double>(BearingAway(road, entry)) : std::nullopt;
}

// The bearing of the carriageway that passes through the junction, a one-way road into it continued by one out of
// it (neither the connector), when the connector leaves it at a crossing angle.
std::optional<double> CarriagewayAt(const RoadNetwork& network, uint32_t junction, uint32_t connector,
                                    double connectorBearing)
{
    std::vector<double> ins;
    std::vector<double> outs;
    for (const RoadAtJunction& entry : network.junctions[junction].roads)
    {
        if (entry.road == connector)
            continue;
        const Road& road = network.roads[entry.road];
        if (const std::optional<double> in = OneWayBearing(road, entry, true))
            ins.push_back(*in);
        if (const std::optional<double> out = OneWayBearing(road, entry, false))
            outs.push_back(*out);
    }
    for (const double in : ins)
    {
        const double angle = std::abs(TurnOf(in, connectorBearing));
        if (angle < kMinCrossingAngle || angle > 180 - kMinCrossingAngle)
            continue;
        for (const double out : outs)
        {
            if (std::abs(TurnOf(in, out)) <= kMaxCarriagewayBend)
                return in;
        }
    }
    return std::nullopt;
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
