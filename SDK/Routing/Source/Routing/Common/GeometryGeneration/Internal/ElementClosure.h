#pragma once

#include "Routing/Source/Routing/Common/GeometryGeneration/UniversalGeometryGenerator.h"

namespace MapReader
{
class IRoadSimple;
}  // namespace MapReader

namespace Routing
{
class CRoutingSettings;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;

// Whether an element on road is closed to the vehicle of settings. Cars: the road is open in neither direction.
// Trucks, vans and campers: the truck rules over the road's logistic record, which is waited for (a failed read
// throws MapReadError "Could not get logistic informations, maps are incomplete."); without a record the road
// counts as open.
bool IsElementClosed(MapReaderServiceProvider& provider, const GeometryConfiguration& configuration,
                     const Routing::CRoutingSettings& settings, const MapReader::IRoadSimple& road);
}  // namespace RouteCompute
