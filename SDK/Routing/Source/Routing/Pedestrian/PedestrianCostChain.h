#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/SearchCollaborators.h"

#include <cstdint>
#include <memory>

namespace Routing
{
class CAvoids;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;

namespace Pedestrian
{
// The walker's six cost functions over the shortest unit, as every walking search prices its candidates, and the
// routing overlay the roads of its cells; costScale is the search's reference speed (metres per hour). The provider
// and the avoids outlive the chain.
//
//   auto costs = RouteCompute::Pedestrian::MakePedestrianCostChain(provider, avoids, bundle.m_nCostScale);
std::unique_ptr<IElementCostManager> MakePedestrianCostChain(MapReaderServiceProvider& provider,
                                                             Routing::CAvoids& avoids, uint32_t costScale);
}  // namespace Pedestrian
}  // namespace RouteCompute
