#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

#include "Library/Source/Geo/LongPositionXYZ.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <cstdint>
#include <deque>
#include <unordered_set>
#include <vector>

namespace RouteCompute
{
class MapReaderServiceProvider;

// The walk backwards from the target's junctions over the roads that lead into them on graph level 0, a junction a
// step, in the order CutOffEnd takes them, held against the junctions of the leg's other side (WalkWithin). Walkers
// take walkways too, and roads against their direction.
class TargetSideWalk
{
public:
    // Where the walk stands against the other side's junctions.
    enum class EStanding
    {
        Open,     // it took one junction more than the other side's, with more left
        Smaller,  // it ended within one junction more than the other side's: the target's side is the smaller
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

    // Walks on while it has taken no more junctions than otherSide, and tells where it stands; called again with as
    // many or more, it goes on from there. Throws what a junction's read throws.
    EStanding WalkWithin(uint32_t otherSide);
    uint32_t Walked() const { return m_nWalked; }
    // Whether the road leads to a junction the walk took.
    bool Holds(const CGraphElement& road) const;

private:
    struct Junction
    {
        Library::CIso iso;
        uint32_t offset = 0;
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
    std::unordered_set<uint64_t> m_seen;
    uint32_t m_nWalked = 0;
    bool m_bTargetReadNothing = false;
    bool m_bReachedStart = false;
    bool m_bInOneMap = true;
};

// Which end of a leg lies on roads cut off from the rest, once the search ran out of roads: the search took
// forwardSettled junctions, everything the start leads to. The target's side is walked (TargetSideWalk) up to one
// junction more: a walk that ends before is the smaller side, the destination's (csETargetCutOff); else it is the
// start's (csEStartCutOff). A target junction that reads as nothing gives csEFrontEmpty.
Routing::CComputeStatus::EResult CutOffEnd(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target,
                                           uint32_t forwardSettled, bool pedestrian);
}  // namespace RouteCompute
