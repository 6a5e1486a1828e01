#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/CandidateRoad.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/Containers/CFlatHashMap.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace RouteCompute
{
class PriorityFrontEntry;
class SearchJunctions;

// The prohibited manoeuvres over via roads at the junctions a car search reaches, read once per junction. A
// search that keeps one label per road lets the cheapest arrival onto a via road stand for every other: where a
// banned manoeuvre runs over the road from the road that arrival came by, the drive on was lost for all of them,
// and with it a legal way in by another road. So an arrival onto the last via road of such a manoeuvre from the
// road where it begins is a node of its own (NodeKey); every other arrival is one node, as before.
//
//   ViaRoadManoeuvres vias(junctions);
//   candidate.m_nWayIn = vias.WayIn(road, entry);
class ViaRoadManoeuvres
{
public:
    // The junctions outlive this.
    explicit ViaRoadManoeuvres(SearchJunctions& junctions) : m_junctions(junctions) {}
    // Moved, its answers stay where they were made; a copy would point into the original's.
    ViaRoadManoeuvres(ViaRoadManoeuvres&&) = default;
    ViaRoadManoeuvres(const ViaRoadManoeuvres&) = delete;
    ViaRoadManoeuvres& operator=(const ViaRoadManoeuvres&) = delete;

    // The end road of entry where a prohibited manoeuvre at the end of road runs over road from entry's road;
    // kAnyWayIn elsewhere. Reads the junction at the road's end (and its manoeuvres, once), which throws what the
    // provider throws.
    uint32_t WayIn(CandidateRoad road, const PriorityFrontEntry& entry);

private:
    // The last two roads before the banned one of a manoeuvre over a via road.
    struct LastTwo
    {
        MapReader::CObjectId before;
        MapReader::CObjectId via;
    };
    const std::vector<LastTwo>& AtEndOf(CandidateRoad road);
    // Null where the junction read as nothing.
    const std::vector<LastTwo>* ReadAtEndOf(CandidateRoad road);
    static const std::vector<LastTwo> kNone;

    // A junction's read: its map, offset and graph level.
    struct JunctionKey
    {
        uint32_t iso = 0;
        uint32_t offset = 0;
        uint8_t level = 0;
        bool operator==(const JunctionKey&) const = default;
    };
    struct JunctionKeyHash
    {
        size_t operator()(const JunctionKey& key) const noexcept;
    };

    SearchJunctions& m_junctions;
    // By map and the junction's block of prohibited manoeuvres; junctions without one have none.
    std::unordered_map<uint64_t, std::vector<LastTwo>> m_known;
    // What AtEndOf answered for each junction read while the maps stay as they were: every road into a junction
    // asks for it, and the junctions' read is shared with the whole search.
    Root::CFlatHashMap<JunctionKey, const std::vector<LastTwo>*, JunctionKeyHash> m_atJunction{1024};
    uint64_t m_nMapsGeneration = 0;
};
}  // namespace RouteCompute
