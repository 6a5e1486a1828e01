/*
 * Answers whether a road is closed in one of two ways: by the traffic direction of the simple
 * road, or by the truck rules applied to the extended road and its logistic record. The settings
 * and configuration choose the way before anything further is read, so the plain case costs no
 * extra map access.
 */
#include "Routing/Source/Routing/Common/GeometryGeneration/Internal/ElementClosure.h"

#include "Routing/Source/Routing/Common/MapAccess/AwaitMapRead.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Truck/CLabelSetTruckProcesser.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

namespace RouteCompute
{
namespace
{
// Logistic rules are enough on their own. Without them m_bTruckInMap must be set and the vehicle
// must be a truck, camper or van, so a camper under the motorized configuration can still take the
// truck path.
bool TakesTruckPath(const GeometryConfiguration& configuration, const Routing::CRoutingSettings& settings)
{
    const Routing::ERouteVehicle vehicle = settings.m_eVehicle;
    return configuration.logisticRules ||
           (settings.m_bTruckInMap &&
            (settings.IsUsingTruckAttrib(vehicle) || settings.IsCamper(vehicle) || settings.IsVan(vehicle)));
}
}  // namespace

bool IsElementClosed(MapReaderServiceProvider& provider, const GeometryConfiguration& configuration,
                     const Routing::CRoutingSettings& settings, const MapReader::IRoadSimple& road)
{
    if (!TakesTruckPath(configuration, settings))
        return road.GetDirectionOfTraffic() == MapReader::Closed;

    // The logistic record hangs on the extended road, which is read by id here and does not go
    // through the RoadCache.
    const std::shared_ptr<MapReader::IRoadExtended> extended = provider.GetExtendedRoad(road.GetId());
    if (!extended)
        throw MapReadError("Could not get logistic informations, maps are incomplete.");
    const std::shared_ptr<MapReader::ILogisticInfo> logistic =
        AwaitMapRead(extended->GetLogisticInfo(), "Could not get logistic informations, maps are incomplete.");
    if (!logistic)
        return false;
    Truck::CLabelSetTruckProcesser::RoadInfo info(road.GetId());
    Truck::CLabelSetTruckProcesser::GetRoadInfo(*extended, logistic, info, /*reverse=*/false,
                                                /*singleDirection=*/true, /*time=*/-1,
                                                *settings.GetLogisticOptions(settings.m_eVehicle));
    // One open direction is enough to count as open, whichever way the element runs along the
    // road.
    return !info.openPositive && !info.openNegative;
}
}  // namespace RouteCompute
