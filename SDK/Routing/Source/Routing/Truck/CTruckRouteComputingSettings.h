#pragma once

namespace Routing
{
// How a truck search treats roads the truck rules close.
struct CTruckRouteComputingSettings
{
    // Roads closed to trucks in both directions stay usable (judged 1 instead of 4), so that a truck whose start
    // or target lies on one still finds a route.
    bool m_bClosedRoadTolerance = false;
};
}  // namespace Routing
