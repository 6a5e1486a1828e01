#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/CandidateRoad.h"

#include <cstdint>

namespace Routing
{
class CRouteComputeSettings;
}  // namespace Routing

namespace RouteCompute
{
// A search's estimate of the seconds from the departure to the end of a stretch of metres of the road,
// reached eta seconds after the departure: at nine tenths of the compute settings' speed of the road's speed
// category (the road's own speed where that is 0), capped for slow vehicles and changed by the road class's speed
// change. A road of no known speed adds no time.
uint32_t TimeAtEnd(const Routing::CRouteComputeSettings& settings, CandidateRoad road, double metres, uint32_t eta);
}  // namespace RouteCompute
