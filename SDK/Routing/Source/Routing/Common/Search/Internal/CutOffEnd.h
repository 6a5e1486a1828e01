#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

#include <cstdint>

namespace RouteCompute
{
class MapReaderServiceProvider;

// Which end of a leg lies on roads cut off from the rest, once the search ran out of roads: the search took
// forwardSettled junctions, everything the start leads to. The roads that lead into the target are walked backwards
// on graph level 0 up to one junction more: a walk that ends before is the smaller side, the destination's
// (csETargetCutOff); else it is the start's (csEStartCutOff). Walkers take walkways too, and roads against their
// direction. A target
// junction that reads as nothing gives csEFrontEmpty.
Routing::CComputeStatus::EResult CutOffEnd(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target,
                                           uint32_t forwardSettled, bool pedestrian);
}  // namespace RouteCompute
