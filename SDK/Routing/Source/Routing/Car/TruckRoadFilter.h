#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/AdjacentElementFilteringContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/ElementCostContext.h"

#include <memory>
#include <vector>

namespace MapReader
{
class ILogisticOptions;
}  // namespace MapReader

namespace Routing
{
class CRoutingSettings;
struct CTruckRouteComputingSettings;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;

namespace Truck
{
class CLabelSetTruckProcesser;
}  // namespace Truck

namespace Car
{
// The adjacency filter of vehicles bound by the truck rules (trucks, vans, campers): drops the followers whose
// logistic record closes them to the vehicle, judged along the way the search would drive them. Weight, size and
// goods limits and truck directions are only in those records, which the adjacency loader does not read. Does
// nothing for other vehicles.
//
//   auto filters = CreateAdjacentElementFilters(std::move(scouting), std::move(loader),
//                                               TruckRoadFilter(provider, settings.m_routingSettings));
class TruckRoadFilter
{
public:
    // The vehicle's options are taken from the settings now.
    TruckRoadFilter(MapReaderServiceProvider& provider, const Routing::CRoutingSettings& settings);
    TruckRoadFilter(TruckRoadFilter&&) noexcept;
    ~TruckRoadFilter();

    // A record that cannot be read throws the map access's MapReadError.
    void FilterAdjacentElements(AdjacentElementFilteringContext& context, std::vector<ElementCostContext>& result);

private:
    MapReaderServiceProvider* m_pProvider;
    std::shared_ptr<MapReader::ILogisticOptions> m_pOptions;             // null: the rules do not bind the vehicle
    std::unique_ptr<Routing::CTruckRouteComputingSettings> m_pSettings;  // the processor refers to it
    std::unique_ptr<Truck::CLabelSetTruckProcesser> m_pTrucks;
};
}  // namespace Car
}  // namespace RouteCompute
