#pragma once

#include "Routing/Source/Routing/Car/TruckRoadFilter.h"
#include "Routing/Source/Routing/Common/Adjacency/LoadAdjacentElements.h"

#include <utility>
#include <vector>

namespace RouteCompute::Car
{
// The car's adjacency filters after its backward search: the loader, then the truck rules. Every car search runs
// them, and the routing overlay prices its turns through them.
//
//   auto filters = CreateAdjacentElementFilters(std::move(scouting), CarRoadFilters{std::move(loader), trucks});
struct CarRoadFilters
{
    LoadAdjacentElements loader;
    TruckRoadFilter trucks;

    void FilterAdjacentElements(AdjacentElementFilteringContext& context, std::vector<ElementCostContext>& result)
    {
        loader.FilterAdjacentElements(context, result);
        trucks.FilterAdjacentElements(context, result);
    }
};
}  // namespace RouteCompute::Car
