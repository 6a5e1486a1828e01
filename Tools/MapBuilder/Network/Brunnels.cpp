/*
 * Collects the brunnels of a network by walking its roads once, after the level crossings have
 * been assigned to road indices. The records therefore come in road order, and a road's own bridge
 * or tunnel record stands before those of its crossings.
 */
#include "MapBuilder/Network/Brunnels.h"

#include "MapBuilder/Network/RoadUse.h"
#include "MapBuilder/Output/PointSteps.h"

#include <algorithm>
#include <map>

namespace MapBuilder
{
namespace
{
// By road, the level crossings on it: at the first road for cars whose points hold the crossing's.
std::map<uint32_t, std::vector<GeoPoint>> CrossingsByRoad(const RoadNetwork& network,
                                                          const std::vector<PointNode>& crossings, uint64_t& offRoads)
{
    std::map<uint32_t, std::vector<GeoPoint>> byRoad;
    for (const PointNode& crossing : crossings)
    {
        // A crossing matches only where a road has a point at exactly its position. If roads 4 and
        // 9 for cars both hold it, it goes to road 4 alone, so it is recorded once.
        const auto passes = [&crossing](const Road& road)
        {
            return IsForCars(road.attributes) &&
                   std::find(road.points.begin(), road.points.end(), crossing.position) != road.points.end();
        };
        const auto road = std::find_if(network.roads.begin(), network.roads.end(), passes);
        // Added to the caller's count, which is not reset here.
        if (road == network.roads.end())
            ++offRoads;
        else
            byRoad[static_cast<uint32_t>(road - network.roads.begin())].push_back(crossing.position);
    }
    return byRoad;
}
}  // namespace

void AddBrunnels(const RoadNetwork& network, const std::vector<PointNode>& levelCrossings, RoadGuidance& guidance)
{
    const std::map<uint32_t, std::vector<GeoPoint>> crossings =
        CrossingsByRoad(network, levelCrossings, guidance.crossingsOffRoads);
    for (uint32_t road = 0; road < network.roads.size(); ++road)
    {
        const RoadAttributes& attributes = network.roads[road].attributes;
        // A brunnel record steps 16 bits from point to point, as a road record does.
        if (attributes.tunnel || attributes.bridge)
            guidance.brunnels.push_back({road, attributes.tunnel ? EBrunnel::Tunnel : EBrunnel::Bridge,
                                         WithShortSteps(network.roads[road].points)});
        const auto onRoad = crossings.find(road);
        if (onRoad == crossings.end())
            continue;
        // A crossing is a single point. A road tagged as both tunnel and bridge was recorded above
        // as a tunnel.
        for (const GeoPoint& point : onRoad->second)
            guidance.brunnels.push_back({road, EBrunnel::LevelCrossing, {point}});
    }
}
}  // namespace MapBuilder
