/*
 * Builds a route that starts with a given part and continues with what follows the trace's current
 * route part.
 */
#include "Routing/Source/Routing/PathBrowse/RouteHeadedByPart.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

namespace RouteCompute::PathUtils
{
std::shared_ptr<Routing::IRoute> CreateNewRouteHeadedByPart(const std::shared_ptr<Routing::CRouteTrace>& trace,
                                                            const std::shared_ptr<Routing::CTrackWPPartInterface>& part)
{
    if (!trace || !trace->GetRoute())
    {
        return nullptr;
    }
    // Erasing and inserting work on a copy, so the route that the trace reads keeps its parts.
    auto route = std::make_shared<CRoute>(*trace->GetRoute());
    size_t element = 0;
    size_t wpPart = 0;
    Routing::CRouteTrace::GetCurrentRoutePartIndex(trace.get(), element, wpPart);
    // An all-ones index reads as part 0; adding 1 to it below would wrap to 0. For a trace on part
    // 1 of 4, parts 0 and 1 go, and the new part leads the remaining two.
    const size_t current = wpPart == ~size_t(0) ? 0 : wpPart;
    route->Erase(0, current + 1);
    route->Insert(0, part);
    return route;
}
}  // namespace RouteCompute::PathUtils
