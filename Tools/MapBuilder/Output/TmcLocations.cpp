/*
 * Builds a traffic file whose locations lie on the network's own roads. Roads are taken way by
 * way, cut into chains of consecutive eligible roads, and given ascending codes. Each road yields
 * one location per drivable direction, linked by id to its neighbour in that direction. Once all
 * locations are sorted by id, the links are turned into record offsets, which depend on the final
 * order.
 */
#include "MapBuilder/Output/TmcLocations.h"

#include "MapBuilder/Output/Tiles.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace MapBuilder
{
namespace
{
constexpr uint8_t kLowestChainClass = 3;

bool OnChain(const Road& road)
{
    // Lower class numbers are included, so classes 0 to 3 pass, but an unnamed road or a ferry
    // breaks the chain.
    return road.attributes.roadClass <= kLowestChainClass && !road.names.empty() && !road.attributes.ferry;
}

bool Open(const Road& road, bool positive)
{
    return road.attributes.direction == EDirection::Both ||
           road.attributes.direction == (positive ? EDirection::Forward : EDirection::Backward);
}

struct Location
{
    uint32_t id = 0;
    uint32_t nextId = 0;  // 0: the chain ends here
    uint32_t road = 0;
    bool positive = true;
};

// No points of its own: the decoder draws a location with roads from their geometry, after the points it brings.
MapWriter::TrafficDetail DetailOf(const Road& road, uint32_t roadOffset, bool positive)
{
    const MapWriter::Bounds box = BoundsOf(road.points);
    MapWriter::TrafficDetail detail;
    detail.bounds = {box.left, box.top, box.right, box.bottom};
    detail.roadWords = {MapWriter::TrafficRoadWord(roadOffset, positive)};
    return detail;
}

// The locations of one way's roads [first, last), codes from code on.
void AddChain(const RoadNetwork& network, size_t first, size_t last, uint16_t code, std::vector<Location>& out)
{
    for (size_t road = first; road < last; ++road)
    {
        // A chain of three roads starting at code 10 gets 10, 11 and 12, shared by both
        // directions. Positive links run 10 to 11 to 12, negative ones 12 to 11 to 10.
        const uint16_t own = static_cast<uint16_t>(code + (road - first));
        for (const bool positive : {true, false})
        {
            if (!Open(network.roads[road], positive))
                continue;
            const bool hasNext = positive ? road + 1 < last : road > first;
            // On a chain's first road the negative neighbour does not belong to the chain, and for
            // road 0 the subtraction wraps; hasNext keeps such a value from being used as an
            // index.
            const size_t next = positive ? road + 1 : road - 1;
            const bool nextOpen = hasNext && Open(network.roads[next], positive);
            const uint16_t nextCode = static_cast<uint16_t>(positive ? own + 1 : own - 1);
            // A neighbour closed in this direction has no location, so the link becomes 0 and the
            // chain ends early that way.
            out.push_back({SyntheticTmcLocationId(own, positive),
                           nextOpen ? SyntheticTmcLocationId(nextCode, positive) : 0, static_cast<uint32_t>(road),
                           positive});
        }
    }
}
}  // namespace

uint32_t SyntheticTmcLocationId(uint16_t code, bool positive)
{
    // From the top: direction in bit 28, country in bits 24 to 27, table in bits 16 to 23, code in
    // the low 16. Code 1 gives 0x1FFF0001 in the positive direction and 0x0FFF0001 in the
    // negative.
    return (((((positive ? 1u : 0u) << 4) | kSyntheticTmcCountry) << 8 | kSyntheticTmcTable) << 16) | code;
}

MapWriter::TrafficFile SyntheticTmcLocations(const RoadNetwork& network, const std::vector<uint32_t>& roadOffsets)
{
    std::vector<Location> locations;
    uint32_t code = 1;
    for (size_t first = 0; first < network.roads.size();)
    {
        size_t last = first + 1;
        while (last < network.roads.size() && network.roads[last].way == network.roads[first].way)
            ++last;
        // A way's roads follow each other along it; the chain stops at its first road off the chain.
        for (size_t road = first; road < last;)
        {
            size_t end = road;
            while (end < last && OnChain(network.roads[end]))
                ++end;
            // A chain whose codes do not fit is left out whole, while a shorter one later may
            // still fit. At code 65530 a chain of 5 is taken (65535) and one of 6 is not (65536).
            if (end > road && code + (end - road) <= std::numeric_limits<uint16_t>::max())
            {
                AddChain(network, road, end, static_cast<uint16_t>(code), locations);
                code += static_cast<uint32_t>(end - road);
            }
            // The road at end is either off the chain or past the way, so the next search starts
            // behind it.
            road = end + 1;
        }
        first = last;
    }
    // Record offsets follow from a location's index, so the order must be final before indexOf is
    // filled. The direction bit puts all negative locations before the positive ones.
    std::sort(locations.begin(), locations.end(), [](const Location& a, const Location& b) { return a.id < b.id; });
    std::unordered_map<uint32_t, size_t> indexOf;
    for (size_t i = 0; i < locations.size(); ++i)
        indexOf[locations[i].id] = i;

    MapWriter::TrafficFile file;
    for (const Location& location : locations)
    {
        // The lookup cannot miss: AddChain sets a link only to a road of the same chain that is
        // open in that direction, and such a road gets its own location.
        const int32_t next =
            location.nextId ? static_cast<int32_t>(MapWriter::TrafficRecordOffset(indexOf.at(location.nextId))) : 0;
        file.locations.push_back({location.id, next, 0,
                                  DetailOf(network.roads[location.road], roadOffsets.at(location.road),
                                           location.positive),
                                  {}, {}});
    }
    return file;
}
}  // namespace MapBuilder
