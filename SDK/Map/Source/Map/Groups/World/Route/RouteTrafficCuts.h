#pragma once

#include "Routing/Source/Routing/Traffic/CTrafficRouteFlags.h"

#include <cstdint>
#include <vector>

namespace Map
{
// A boundary of the traffic along a route and the jam that starts there: 0 free flow, 1 light, 2 hard, 3 closed.
struct RouteTrafficCut
{
    double distance = 0.0;  // metres from the route start
    int32_t jam = 0;

    bool operator==(const RouteTrafficCut& o) const;
};

// The sorted boundaries of the traffic stretches of a route, each with the largest jam of the stretches covering
// it (a stretch without a jam counts as hard) or free flow where none does; equal boundaries are kept once.
std::vector<RouteTrafficCut> ComputeTrafficCuts(const std::vector<CTrafficRouteData>& stretches);
}  // namespace Map
