#pragma once

#include "Routing/Source/Routing/Common/ComputeExecutors/RouteComputeContext.h"
#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"

#include <functional>
#include <memory>

namespace Routing
{
class CRouteComputeSettings;
}  // namespace Routing

namespace RouteCompute
{
namespace Overlay
{
class RouteOverlays;
}  // namespace Overlay

// How an executor's leg went over the routing overlay.
enum class EOverlayLeg
{
    Routed,
    ToSearch,  // the whole graph must be searched; the reason is logged
    Stopped,   // the computation was stopped meanwhile (a cancel, a map that failed to read), its result in the status
};

// Makes the vehicle's search of the context's leg kept to a planned way (RouteComputeBase::EGraph::PlannedWay), over
// the settings given (the part's, kept to level 0 while it runs).
using MakePlannedSearch = std::function<std::unique_ptr<RouteComputeBase>(Routing::CRouteComputeSettings& settings)>;

// The context's leg over the overlays where they hold it (Overlay::RouteOverOverlay): the path and arrival in the
// context when routed; else the path cleared and, unless the computation was stopped, the status as before, for
// the search over the whole graph. The verbose log says which, and why. A partial recompute and a search that keeps
// its debugging records are always the whole graph's.
EOverlayLeg SearchOverOverlay(RouteComputeContext& context, Overlay::RouteOverlays& overlays,
                              const MakePlannedSearch& makeSearch);
}  // namespace RouteCompute
