#pragma once

#include "Routing/Source/Routing/Common/GeometryGeneration/RoadCache.h"

// What the generators that complete a computed route part name in their interfaces.
namespace Routing
{
class CComputeStatus;
class CJunctionEntry;
class CTrackWPPartInterface;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;
}  // namespace RouteCompute
