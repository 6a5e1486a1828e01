#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

#include "Library/Source/Geo/LongPositionXYZ.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_set>
#include <vector>

namespace RouteCompute
{
class MapReaderServiceProvider;

// The walk backwards from the target's junctions over the roads that lead into them on graph level 0, a road a step,
// in the order CutOffEnd takes them, held against the roads the leg's other side took (WalkWithin): each road it
// took counts once, as the search's side counts each road once however many entries it made of it. A car's walk
// turns as the search does: not through a barrier nor against a no-turn, so that it takes only roads a drive to the
// target may take. Walkers take walkways too, and roads against their direction.
class TargetSideWalk
{
public:
    // Where the walk stands against the other side's roads.
    enum class EStanding
    {
        Open,     // it took more roads than the other side's
        Smaller,  // it ended within as many roads as the other side's: the target's side is the smaller
        // It ended so, but holding a junction the start leaves by, within one map: a drive may lead from there, and
        // any drive to the target keeps to the junctions it took (Holds).
        HoldsStart,
        // The first junction taken read as nothing (its map went away), or a walk watching the start had none to
        // take or held it over more than one map: it tells nothing.
        TellsNothing,
    };

    TargetSideWalk(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target, bool pedestrian);
    // A walk that also watches for the junctions the start leaves by, for a caller that names an end before the
    // search's front runs out: a target's side that holds none of them holds no route to it.
    TargetSideWalk(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target,
                   const ComputeEndpointInfo& start, bool pedestrian);

    // Walks on while it has taken no more roads than otherSide, and tells where it stands; called again with as many
    // or more, it goes on from there. Throws what a junction's read throws.
    EStanding WalkWithin(uint32_t otherSide);
    // The roads it walked on from.
    uint32_t Walked() const { return m_nWalked; }
    // Whether the road leads to a junction the walk took.
    bool Holds(const CGraphElement& road) const;

private:
    // A junction and the road a drive to the target leaves it by: the turns onto that road decide which roads in
    // are walked on.
    struct Junction
    {
        Library::CIso iso;
        uint32_t offset = 0;
        MapReader::CObjectId onto;
        uint32_t roadOffset = 0;  // onto's, as graph elements carry it
    };
    struct RoadOut
    {
        uint64_t junction = 0;
        uint32_t road = 0;
        bool operator==(const RoadOut&) const = default;
    };
    struct RoadOutHash
    {
        size_t operator()(const RoadOut& road) const noexcept;
    };
    TargetSideWalk(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target,
                   std::vector<Library::LONGPOSITION> startJunctions, bool pedestrian);
    void Reach(const Junction& junction, const Library::LONGPOSITION_XYZ& position);
    void Step();

    MapReaderServiceProvider& m_rProvider;
    const bool m_bPedestrian;
    // Where the start's junctions lie: a junction at a border is one of either map's, each with its own offset.
    std::vector<Library::LONGPOSITION> m_startJunctions;
    const Library::CIso m_map;  // the target's: a walk over a border holds a junction once in each map
    std::deque<Junction> m_queue;
    std::unordered_set<RoadOut, RoadOutHash> m_seen;
    std::unordered_set<uint64_t> m_junctions;  // of m_seen
    uint32_t m_nWalked = 0;
    bool m_bTargetReadNothing = false;
    bool m_bReachedStart = false;
    bool m_bInOneMap = true;
};

// Which end of a leg lies on roads cut off from the rest, once the search ran out of roads: the search took
// forwardSettled roads, everything the start leads to. The target's side is walked (TargetSideWalk) up to as many
// roads: a walk that ends within them is the smaller side, the destination's (csETargetCutOff); else it is the
// start's (csEStartCutOff). A target junction that reads as nothing gives csEFrontEmpty.
Routing::CComputeStatus::EResult CutOffEnd(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target,
                                           uint32_t forwardSettled, bool pedestrian);
}  // namespace RouteCompute
