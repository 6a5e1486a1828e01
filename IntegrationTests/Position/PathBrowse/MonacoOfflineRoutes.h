#pragma once

#include "Routing/Support/MonacoPlaces.h"
#include "Routing/Support/MonacoRouting.h"

#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Simulation/SimulationScheduling.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Routing/Source/Routing/Common/OfflineCompute/OfflineComputeProvider.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Support/Library/FutureTestHelpers.h"

#include <memory>
#include <utility>
#include <vector>

namespace PositionTest
{
// Places of Monaco that car routes run between: across the principality, with a stop at the port.
using RoutingTest::kCasino;
const Library::LONGPOSITION kPort(742300, 4373500);
using RoutingTest::kStadium;

// The built Monaco loaded through the map reader's facade into an engine with the position module, and car routes
// computed on it offline as the routing module computes them (the artificial elements at the waypoints included).
class MonacoOfflineRoutes : public RoutingTest::MonacoRouting
{
protected:
    MonacoOfflineRoutes() : MonacoRouting({.modules = {Context::EModule::Routing, Context::EModule::Position}}) {}
    // Routing and position with further modules (the renderer, to draw what the route shows).
    explicit MonacoOfflineRoutes(Context::EngineOptions options) : MonacoRouting(std::move(options)) {}

    Position::CSDKPosition& Module() const { return m_engine->Position(); }
    Position::Trajectory::CTrajectoryFactory& Trajectories() const { return Module().Trajectories(); }
    // What a simulated source runs on in this engine.
    Position::SimulationScheduling Scheduling() const
    {
        return {m_engine->Dispatcher(), m_engine->Timer(), m_engine->CommonPool()};
    }

    // One part per pair of consecutive stops; null, with a failure, when the computation fails.
    std::shared_ptr<Routing::IRoute> CarRoute(const std::vector<Library::LONGPOSITION>& stops)
    {
        return RouteOf(Routing::CarBasic, stops);
    }
    std::shared_ptr<Routing::IRoute> RouteOf(Routing::ERouteVehicle vehicle,
                                             const std::vector<Library::LONGPOSITION>& stops)
    {
        UseVehicle(vehicle, Routing::Fastest);
        std::vector<Routing::CComputeRequest> requests;
        for (const Library::LONGPOSITION& stop : stops)
            requests.push_back(RequestNear(stop, vehicle));
        std::shared_ptr<Routing::IRoute> route = std::make_shared<RouteCompute::CRoute>(
            *m_provider, Routing::Offline, requests, m_settings.m_routingSettings, /*alternative=*/false);
        RouteCompute::OfflineComputeProvider compute(
            *m_provider, nullptr, [](const std::shared_ptr<Routing::IRouteID>&, float, int) {},
            RoutingTest::NoTrafficAvoids());
        if (!compute.DirectRouteCompute(route))
        {
            ADD_FAILURE() << "route not computed: " << compute.GetStatus().GetLastError();
            return nullptr;
        }
        return route;
    }

    // The elements of every part, in route order.
    static std::vector<const Routing::CWPPartElementInterface*> Elements(const Routing::IRoute& route)
    {
        std::vector<const Routing::CWPPartElementInterface*> elements;
        for (size_t p = 0; p < route.PartCount(); ++p)
        {
            for (size_t e = 0; e < route.At(p)->GetPartsCount(); ++e)
                elements.push_back(route.At(p)->GetPart(e));
        }
        return elements;
    }

    std::shared_ptr<MapReader::IRoadSimple> ReadRoad(const MapReader::CObjectId& id) const
    {
        return TakeInTime(m_manager->Facade().GetSimpleRoad(id));
    }
};
}  // namespace PositionTest
