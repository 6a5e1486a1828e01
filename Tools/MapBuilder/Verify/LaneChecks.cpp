/*
 * Reads back each road for which the build wrote lanes and compares it with what was written:
 * first the road's lanes flag, then each lane, then the connections to following roads. Two
 * helpers compare one set of lanes and one connection and answer yes or no; the road's check turns
 * a no into a failure that names the road.
 */
#include "MapBuilder/Verify/LaneChecks.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

namespace MapBuilder
{
namespace
{
// Lanes are compared by position, so the same lanes in another order count as different.
bool SameLanes(const RoadLanes& expected, const CLanesDirections& directions, const CLanesConectivity& lanes)
{
    // Directions and lanes come in separate objects; both counts must match before either is
    // indexed below.
    if (directions.GetDirectionsCount() != expected.lanes.size() || lanes.GetLanesCount() != expected.lanes.size())
        return false;
    for (uint32_t lane = 0; lane < expected.lanes.size(); ++lane)
    {
        const RecordLane& written = expected.lanes[lane];
        if (lanes.GetLane(lane).GetLaneData() != written.word || directions.GetDirection(lane) != written.direction ||
            directions.GetVehicleType(lane) != written.vehicles)
            return false;
    }
    return true;
}

// A written connection leads to exactly one road, so the set read back must hold a single id,
// followed by the same lane pairs in the same order.
bool SameConnection(const Verification& verification, const LaneConnection& expected, const CConectedArray& read)
{
    if (read.GetOffsetsCount() != 1 || read.GetIdAt(0) != verification.RoadId(expected.to) ||
        read.GetCLanesCount() != expected.pairs.size())
        return false;
    // Each pair holds the lane index on this road and the one on the road it leads to.
    for (uint32_t pair = 0; pair < expected.pairs.size(); ++pair)
    {
        if (read.GetFromRoadIndex(pair) != expected.pairs[pair].first ||
            read.GetToRoadIndex(pair) != expected.pairs[pair].second)
            return false;
    }
    return true;
}

void CheckRoadLanes(Verification& verification, const RoadLanes& expected)
{
    const std::shared_ptr<MapReader::IRoadExtended> road = verification.ReadRoad(expected.road);
    if (!road)
        return;
    const std::string what = verification.Describe(expected.road);
    // A missing flag is reported, but the lanes are still read and compared.
    if (road->GetAttribute().GetAttribute(MapReader::LanesFlag) != 1)
        verification.Fail(what + " has lanes but no lanes flag");
    auto [directions, lanes] = Take(road->GetLanes());
    if (!SameLanes(expected, directions, lanes))
        verification.Fail(what + " reads back lanes other than written");
    // Ends the check on a different count, because the loop below indexes the sets read back by
    // the number written.
    if (lanes.GetConectivityCount() != expected.connections.size())
    {
        verification.Fail(what + " reads back " + std::to_string(lanes.GetConectivityCount()) +
                          " lane connections, not " + std::to_string(expected.connections.size()));
        return;
    }
    // The sets are matched by position, and each one that differs is reported with its index,
    // counted from 0.
    for (uint32_t set = 0; set < expected.connections.size(); ++set)
    {
        if (!SameConnection(verification, expected.connections[set], lanes.GetConnectivity(set)))
            verification.Fail(what + " reads back lane connection " + std::to_string(set) + " other than written");
    }
}
}  // namespace

// Covers the roads listed in guidance.lanes; other roads are not read here.
void CheckLanes(Verification& verification)
{
    for (const RoadLanes& lanes : verification.map.guidance.lanes)
        verification.Run(verification.Describe(lanes.road) + "'s lanes", [&] { CheckRoadLanes(verification, lanes); });
}
}  // namespace MapBuilder
