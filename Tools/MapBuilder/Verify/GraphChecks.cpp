#include "MapBuilder/Verify/GraphChecks.h"

#include "MapReader/Source/MapReader/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace MapBuilder
{
namespace
{
using Neighbours = std::vector<std::pair<uint32_t, uint32_t>>;  // road offset, junction offset it leads to

MapReader::CAdjacentBufferStart Start(const Verification& verification, uint32_t junction)
{
    MapReader::CAdjacentBufferStart start;
    start.m_iso = verification.iso;
    start.m_nOffset = static_cast<int32_t>(verification.map.junctionOffsets[junction]);
    start.m_bIgnoreDirection = true;
    start.m_bIgnoreProhibited = true;
    start.m_bExcludeWalkways = false;
    start.m_nDirectionFilter = 0;  // every road
    return start;
}

Neighbours ReadNeighbours(const Verification& verification, uint32_t junction)
{
    Neighbours read;
    for (const MapReader::IGraphElement::Ptr& element :
         Take(MapReader::ISDKMapReader::SharedInstance()->GetAdjacentElements(Start(verification, junction))))
        read.emplace_back(element->GetUniqueId(), element->GetToPointOffset());
    std::sort(read.begin(), read.end());
    return read;
}

Neighbours ExpectedNeighbours(const Verification& verification, uint32_t junction)
{
    Neighbours expected;
    for (const JunctionRoad& entry : verification.network.junctions[junction].roads)
    {
        const Road& road = verification.network.roads[entry.road];
        expected.emplace_back(verification.map.roadOffsets[entry.road],
                              verification.map.junctionOffsets[entry.reversed ? road.from : road.to]);
    }
    std::sort(expected.begin(), expected.end());
    return expected;
}

// Breadth first from start over the junctions neighboursOf(junction) gives; returns how many it reached.
template <class NeighboursOf> size_t Walk(uint32_t start, std::vector<bool>& reached, NeighboursOf neighboursOf)
{
    size_t size = 0;
    std::deque<uint32_t> next{start};
    reached[start] = true;
    while (!next.empty())
    {
        const uint32_t junction = next.front();
        next.pop_front();
        ++size;
        for (const uint32_t other : neighboursOf(junction))
        {
            if (!reached[other])
            {
                reached[other] = true;
                next.push_back(other);
            }
        }
    }
    return size;
}

// The junctions of the network's component of start, undirected.
size_t ComponentSize(const RoadNetwork& network, uint32_t start, std::vector<bool>& seen)
{
    return Walk(start, seen,
                [&network](uint32_t junction)
                {
                    std::vector<uint32_t> others;
                    for (const JunctionRoad& entry : network.junctions[junction].roads)
                    {
                        const Road& road = network.roads[entry.road];
                        others.push_back(entry.reversed ? road.from : road.to);
                    }
                    return others;
                });
}

// The component of start as the engine walks it, each junction's roads checked on the way.
size_t WalkedSize(Verification& verification, uint32_t start, const std::map<uint32_t, uint32_t>& junctionAt,
                  std::vector<bool>& reached)
{
    return Walk(start, reached,
                [&verification, &junctionAt](uint32_t junction)
                {
                    const Neighbours read = ReadNeighbours(verification, junction);
                    if (read != ExpectedNeighbours(verification, junction))
                        verification.Fail("the junction at node "
                                          + std::to_string(verification.network.junctions[junction].node)
                                          + " reads back with other roads");
                    std::vector<uint32_t> others;
                    for (const auto& [road, to] : read)
                    {
                        const auto other = junctionAt.find(to);
                        if (other != junctionAt.end())
                            others.push_back(other->second);
                    }
                    return others;
                });
}

// Whether the manoeuvre list holds the roads followed by the empty id that closes a sequence.
bool Holds(const std::vector<MapReader::CObjectId>& list, const std::vector<MapReader::CObjectId>& roads)
{
    std::vector<MapReader::CObjectId> closed = roads;
    closed.push_back(MapReader::CRoadIdImpl::CreateEmpty());
    return std::search(list.begin(), list.end(), closed.begin(), closed.end()) != list.end();
}
}  // namespace

void CheckGraph(Verification& verification)
{
    std::map<uint32_t, uint32_t> junctionAt;
    for (uint32_t junction = 0; junction < verification.map.junctionOffsets.size(); ++junction)
        junctionAt[verification.map.junctionOffsets[junction]] = junction;
    const size_t count = verification.network.junctions.size();
    std::vector<bool> seen(count, false);
    std::vector<bool> reached(count, false);
    for (uint32_t junction = 0; junction < count; ++junction)
    {
        if (seen[junction])
            continue;
        const size_t expected = ComponentSize(verification.network, junction, seen);
        const size_t walked = WalkedSize(verification, junction, junctionAt, reached);
        if (walked != expected)
            verification.Fail("a walk from node " + std::to_string(verification.network.junctions[junction].node)
                              + " reaches " + std::to_string(walked) + " junctions of its "
                              + std::to_string(expected));
    }
}

void CheckRestrictions(Verification& verification)
{
    MapReader::ISDKMapReader& reader = *MapReader::ISDKMapReader::SharedInstance();
    for (const Restriction& restriction : verification.network.restrictions)
    {
        const MapReader::AdjacentBufferPtr junction =
            Take(reader.GetAdjacentElementsOld(Start(verification, restriction.junction), nullptr));
        for (const std::vector<uint32_t>& sequence : restriction.sequences)
        {
            std::vector<MapReader::CObjectId> before;
            for (size_t i = 0; i + 1 < sequence.size(); ++i)
                before.push_back(verification.RoadId(sequence[i]));
            const MapReader::ProhibitedManeuver::Ptr manoeuvres =
                junction ? Take(reader.GetProhibitedManeuver(junction->GetProhibitedOffset(), verification.iso,
                                                             verification.RoadId(sequence.back()), false))
                         : nullptr;
            if (!manoeuvres || !Holds(manoeuvres->roadIds, before))
                verification.Fail("restriction " + std::to_string(restriction.relation)
                                  + " is no prohibited manoeuvre of its junction");
        }
    }
}
}  // namespace MapBuilder
