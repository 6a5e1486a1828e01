#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

#include <cstdint>
#include <deque>
#include <unordered_set>

namespace RouteCompute
{
class MapReaderServiceProvider;

// The walk backwards from the target's junctions over the roads that lead into them on graph level 0, a junction a
// step, in the order CutOffEnd takes them. Walkers take walkways too, and roads against their direction.
class TargetSideWalk
{
public:
    TargetSideWalk(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target, bool pedestrian);

    // Whether a junction is left to take.
    bool HasMore() const { return !m_queue.empty(); }
    // Takes the next junction; a step with none left does nothing. Throws what the junction's read throws.
    void Step();
    uint32_t Walked() const { return m_nWalked; }
    // The first junction taken read as nothing (its map went away): the walk tells nothing of the target's roads.
    bool TargetReadNothing() const { return m_bTargetReadNothing; }

private:
    struct Junction
    {
        Library::CIso iso;
        uint32_t offset = 0;
    };
    void Reach(const Junction& junction);

    MapReaderServiceProvider& m_rProvider;
    const bool m_bPedestrian;
    std::deque<Junction> m_queue;
    std::unordered_set<uint64_t> m_seen;
    uint32_t m_nWalked = 0;
    bool m_bTargetReadNothing = false;
};

// Which end of a leg lies on roads cut off from the rest, once the search ran out of roads: the search took
// forwardSettled junctions, everything the start leads to. The target's side is walked (TargetSideWalk) up to one
// junction more: a walk that ends before is the smaller side, the destination's (csETargetCutOff); else it is the
// start's (csEStartCutOff). A target junction that reads as nothing gives csEFrontEmpty.
Routing::CComputeStatus::EResult CutOffEnd(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target,
                                           uint32_t forwardSettled, bool pedestrian);
}  // namespace RouteCompute
