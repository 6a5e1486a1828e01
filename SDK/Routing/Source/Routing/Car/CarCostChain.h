#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/SearchCollaborators.h"

#include <cstdint>
#include <memory>

namespace Routing
{
class CAvoids;
class CRouteComputeSettings;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;

namespace Car
{
// What the car's cost chain is made of besides the settings: the search's reference speed (metres per hour), whether
// the target or the start lies in a block of roads the chain penalises away from its ends, and the search's closest
// approach and visited count, which the car heuristic watches (both outlive the chain).
struct CarCostInputs
{
    uint32_t costScale = 0;
    bool targetInIpmBlock = false;
    bool startInIpmBlock = false;
    const double* closestDistance = nullptr;
    const uint32_t* visited = nullptr;
};

// The car's fourteen cost functions over the unit of the settings' compute type, as every car search prices its
// candidates, and the routing overlay the roads of its cells. The provider and the avoids outlive the chain.
//
//   auto costs = RouteCompute::Car::MakeCarCostChain(provider, avoids, settings, {scale, false, false, &closest, &visited});
//   const auto [cost, priority] = costs->EvaluateNode(candidate);
std::unique_ptr<IElementCostManager> MakeCarCostChain(MapReaderServiceProvider& provider, Routing::CAvoids& avoids,
                                                      const Routing::CRouteComputeSettings& settings,
                                                      const CarCostInputs& inputs);
}  // namespace Car
}  // namespace RouteCompute
