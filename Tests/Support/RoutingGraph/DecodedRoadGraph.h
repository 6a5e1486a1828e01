#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace MapReader
{
class CSDKMapReader;
}  // namespace MapReader

namespace MorvaTest::RoutingGraph
{
// The level-0 routing graph of loaded maps, read once through the map reader facade into arrays that a reference
// search walks without asking the maps again. An edge is a road driven in a direction the facade lets a car take
// (no walkways; ferries are marked); turn bans are not kept, as a plain junction search cannot honour them.
//
//   const DecodedRoadGraph graph = DecodeLevel0(reader, {{Library::CIso("mco"), monaco.build.junctionOffsets[0]}});
//   for (uint32_t e = graph.firstEdge[j]; e < graph.firstEdge[j + 1]; ++e) ... graph.edges[e].to ...
struct DecodedRoadGraph
{
    struct Junction
    {
        Library::CIso map;
        uint32_t offset = 0;             // of its record in the level-0 graph file
        Library::LONGPOSITION position;  // invalid for a junction no road meets
    };

    struct Edge
    {
        uint32_t to = 0;            // junction index
        uint32_t road = 0;          // the level-0 road offset it comes from
        Library::CIso roadMap;      // the map of that road
        double length = 0;          // metres
        uint8_t roadClass = 0;      // 0 (most important) to 4
        uint8_t speedCategory = 0;  // 0 to 7, an index of the speed levels
        bool openPositive = false;  // the road is open along its points
        bool openNegative = false;  // and against them
        bool ferry = false;
    };

    std::vector<Junction> junctions;
    std::vector<uint32_t> firstEdge;  // edges[firstEdge[j]] to edges[firstEdge[j + 1]] leave junction j
    std::vector<Edge> edges;

    std::unordered_map<uint64_t, uint32_t> byRecord;  // junction indexes by RecordKey

    size_t JunctionCount() const { return junctions.size(); }
    static uint64_t RecordKey(const Library::CIso& map, uint32_t offset)
    {
        return uint64_t{map.GetPacked()} << 32 | offset;
    }
    // The index of the junction at that level-0 record; none for a junction the walk did not reach.
    std::optional<uint32_t> Find(const Library::CIso& map, uint32_t offset) const;
};

// The junctions of one map that a walk starts from: the walk reaches every junction it can get to from them.
struct Seeds
{
    Library::CIso map;
    std::vector<uint32_t> offsets;  // level-0 junction records; 0 is skipped
};

// Every junction reachable from the seeds, in the order reached, seeds first, with the roads open from each in the
// facade's order. Throws std::runtime_error when a query does not answer within its deadline, and passes on a
// failed one.
DecodedRoadGraph DecodeLevel0(MapReader::CSDKMapReader& reader, const std::vector<Seeds>& seeds);
}  // namespace MorvaTest::RoutingGraph
