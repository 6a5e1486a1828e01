#pragma once

#include <memory>

namespace Routing
{
class CRouteTrace;
class CTrackWPPartInterface;
class IRoute;
}  // namespace Routing

namespace RouteCompute::PathUtils
{
// The route of a recompute: the trace's route (sharing its parts) without the parts up to and including the
// trace's, headed by part. Null for a trace without a route.
std::shared_ptr<Routing::IRoute>
CreateNewRouteHeadedByPart(const std::shared_ptr<Routing::CRouteTrace>& trace,
                           const std::shared_ptr<Routing::CTrackWPPartInterface>& part);
}  // namespace RouteCompute::PathUtils
