#pragma once

#include <cstdint>

class CGraphElement;

namespace Routing
{
class CRouteComputeSettings;
}  // namespace Routing

namespace RouteCompute
{
// A search's estimate of the seconds from the departure to the end of a stretch of metres of the road of element,
// reached eta seconds after the departure: at nine tenths of the compute settings' speed of the road's speed
// category (the road's own speed where that is 0), capped for slow vehicles and changed by the road class's speed
// change. A road of no known speed adds no time.
uint32_t TimeAtEnd(const Routing::CRouteComputeSettings& settings, const CGraphElement& element, double metres,
                   uint32_t eta);
}  // namespace RouteCompute
