#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <optional>

namespace Routing
{
class CRouteComputeSettings;
}  // namespace Routing

namespace RouteCompute
{
struct ElementCostContext;

// The stretches of the start's and the target's roads that a search drives: from the start to the road end it
// leaves by, and from the road end it enters by to the target, each as a graph element of that stretch's length.
namespace EndStretches
{
// The start's road from the start to the road end at end, where the search starts. A start at a junction starts
// there without a road, so that every road of the junction follows it and none is a turn back.
CGraphElement StartStretch(const ComputeEndpointInfo& start, const EndpointPoint& point,
                           const Library::LONGPOSITION_XYZ& end);

// One road from the start to the target, both between its ends, when the start may leave towards the target and
// the target be approached from the start's side: an arrival as soon as the search starts.
std::optional<CGraphElement> DirectStretch(const ComputeEndpointInfo& start, const ComputeEndpointInfo& target);

// A follower that enters the target's road, where the target lies between its ends, drives it only to the target:
// so no route passes its target. It is cut there and marked as the arrival, its length and time in proportion.
// With the target's side fixed, an approach from the other end turns round at the target.
void CutAtTarget(const ComputeEndpointInfo& target, bool targetSideFixed,
                 const Routing::CRouteComputeSettings& settings, ElementCostContext& follower);
}  // namespace EndStretches
}  // namespace RouteCompute
