#pragma once

#include "Routing/Source/Routing/Common/ComputeExecutors/RouteComputeContext.h"
#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"

#include <functional>
#include <memory>
#include <optional>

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

// Makes the vehicle's search of the context's leg over the graph given (a planned way's, or the whole), over the
// settings given (the part's, kept to level 0 while it runs).
using MakePlannedSearch = std::function<std::unique_ptr<RouteComputeBase>(Routing::CRouteComputeSettings& settings,
                                                                          RouteComputeBase::EGraph graph)>;

// The context's leg over the overlays where they hold it (Overlay::RouteOverOverlay), as the executor answers it: true
// with the path and arrival in the context when routed, false when the computation was stopped meanwhile (a cancel, a
// map that failed to read, a leg without a route, its end cut off named; its result in the status). None, with the path
// cleared and the status as before, where the search over the whole graph must answer: no overlays, or a leg they do
// not hold; the verbose log says which, and why. A partial recompute and a search that keeps its debugging records are
// always the whole graph's.
//
//   if (const std::optional<bool> answer = LegOverOverlay(context, m_pOverlays.get(), planned))
//       return *answer;
std::optional<bool> LegOverOverlay(RouteComputeContext& context, Overlay::RouteOverlays* overlays,
                                   const MakePlannedSearch& makeSearch);
}  // namespace RouteCompute
