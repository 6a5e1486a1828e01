#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Private/CountryCodes/IsoConversion.h"
#include "Core/Routing/ModeSettings.h"
#include "Core/Routing/Manager/Internal/ComputeJob.h"
#include "Core/Routing/RouteImpl.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "OnlineServices/OnlineRouting/Source/ISDKOnlineComputing.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Request/IRoadLocator.h"

#include <stdexcept>
#include <unordered_set>
#include <string>
#include <utility>

namespace Morva::Router
{
namespace
{
using Result = Routing::CComputeStatus::EResult;
using Requests = std::vector<Routing::CComputeRequest>;
using RoadFutures = std::vector<Library::CFuture<Routing::RoadAtPosition>>;

constexpr Result kOutOfMap = Result(-14);
constexpr Result kStartWithoutRoad = Result(-8);
constexpr Result kWaypointWithoutRoad = Result(-12);
// 2001-01-01 00:00:00 UTC in seconds since 1970, the origin of the requests' start times.
constexpr int64_t kRequestTimeOrigin = 978307200;

Library::LONGPOSITION NavigablePositionOf(const Waypoint& waypoint)
{
    Library::LONGPOSITION position;
    Position::GeoCoordinatesFactory::LONGPOSITIONFromGeo(position, waypoint.navigablePosition);
    return position;
}

// The kind of route part the offline search computes for the vehicle: motor vehicles drive the road search, which
// takes the settings' vehicle (a truck's dimensions, say) from the settings; walkers walk.
Routing::ERouteVehicle PartVehicle(Routing::ERouteVehicle vehicle)
{
    switch (vehicle)
    {
    case Routing::CarAdvanced:
    case Routing::PublicBus:
    case Routing::Taxi:
    case Routing::HighOccupancyVehicle:
    case Routing::TransportTruck:
    case Routing::DeliveryTruck:
    case Routing::EmergencyVehicle:
        return Routing::CarBasic;
    default:
        return vehicle;
    }
}

// As the host binds its ends: the request at the position asked for, on the road found there, by the segment the
// route's end is matched back to.
Routing::CComputeRequest RequestAt(const Library::LONGPOSITION& position, const Routing::RoadAtPosition& found,
                                   const Waypoint& waypoint, Routing::ERouteVehicle vehicle)
{
    return Routing::CComputeRequest(found.road, position, position, found.EdgeIndex(), Routing::Exact,
                                    PartVehicle(vehicle),
                                    Library::Heading::Invalid, Root::CString(waypoint.name), 0.0,
                                    Library::LONGRECT::Invalid);
}

// Under the settings' own service (Automatic, say) the engine would not bind the requests to their roads, and every
// such job would fail: what is computed here is computed offline.
void ComputeOffline(const ComputeJob& job, const Requests& requests)
{
    Routing::CRoutingSettings settings = job.settings;
    settings.m_eService = Routing::Offline;
    if (job.routeInfo)
        job.routing.RunScoutPath(job.id, requests.front(), requests.back(), settings);
    else
        job.routing.Compute(job.id, requests, settings);
}

void ComputeOnline(const ComputeJob& job, const Requests& requests, Online::ISDKOnlineComputing& service)
{
    if (!job.routeInfo)
        job.routing.StartRemoteCompute(job.id, job.settings);
    service.ComputeRoute(
        job.settings, requests,
        [job](Result result, Online::ISDKOnlineComputing::Routes routes)
        {
            if (result == Routing::CComputeStatus::csESuccess && (routes.empty() || !routes.front()))
            {
                MORVA_LOG(Error) << "Online computing service returned empty or invalid route";
                result = Routing::CComputeStatus::csEGeneral;
            }
            if (!job.routeInfo)
                job.routing.FinishRemoteCompute(job.id, result, routes);
            else if (result == Routing::CComputeStatus::csESuccess)
                job.routing.ScoutPathFinished(job.id, routes.front());
            else
                job.routing.RouteComputeError(job.id, result);
        },
        job.id);
}

void Decide(const ComputeJob& job, const Requests& requests, Online::ISDKOnlineComputing& service,
            const Online::ISDKOnlineComputing::Resolution& resolution)
{
    const auto [routeService, result] = resolution;
    if (result != Routing::CComputeStatus::csESuccess)
    {
        MORVA_LOG(Warn) << "Calling route calculation, but neither of providers can be called!";
        job.routing.FailedCompute(job.id, result);
        return;
    }
    switch (routeService)
    {
    case Routing::Morva:
    case Routing::Google:
    case Routing::Tomtom:
        ComputeOnline(job, requests, service);
        return;
    case Routing::Offline:
        ComputeOffline(job, requests);
        return;
    default:
        job.routing.FailedCompute(job.id, Routing::CComputeStatus::csESuccess);
    }
}

}  // namespace

void CalculateByRouteSettings(const ComputeJob& job, const Requests& requests)
{
    Online::ISDKOnlineComputing* const service = Context::CEngineContext::Current()->OnlineRouting();
    if (!service)
    {
        ComputeOffline(job, requests);
        return;
    }
    service->ResolveRoutingService(job.settings, requests)
        .Then([job, requests, service](Library::CFuture<Online::ISDKOnlineComputing::Resolution> resolved)
              { Decide(job, requests, *service, resolved.GetValue()); },
              Library::InlineExecutor());
}

namespace
{
// On the engine thread, with the roads of the waypoints in their order: a road lookup that failed throws.
void SelectRoads(const ComputeJob& job, const RouteManager::Waypoints& waypoints, RoadFutures& roads,
                 std::chrono::system_clock::time_point departure)
{
    if (job.pending->erase(job.id.get()) == 0)
    {
        job.routing.FailedCompute(job.id, Routing::CComputeStatus::csEUserCanceled);
        return;
    }
    Requests requests;
    const bool offline = job.settings.m_eService == Routing::Offline;
    for (size_t index = 0; index < roads.size(); ++index)
    {
        const Routing::RoadAtPosition found = roads[index].GetValue();
        if (offline && !found.road)
        {
            job.routing.FailedCompute(job.id, index == 0 ? kStartWithoutRoad : kWaypointWithoutRoad);
            return;
        }
        requests.push_back(RequestAt(NavigablePositionOf(*waypoints[index]), found, *waypoints[index],
                                     job.settings.m_eVehicle));
    }
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(departure.time_since_epoch()).count();
    requests.front().SetStartTime(static_cast<int>(seconds - kRequestTimeOrigin));
    CalculateByRouteSettings(job, requests);
}

// On the engine thread: the roads of all waypoints are looked up together; the engine thread waits for none.
void StartJob(const ComputeJob& job, const RouteManager::Waypoints& waypoints, std::chrono::system_clock::time_point departure,
              Library::CDispatcher& dispatcher)
{
    const std::shared_ptr<Routing::IRoadLocator> locator = Routing::RoadLocatorService::Service();
    RoadFutures roads;
    for (const std::shared_ptr<Waypoint>& waypoint : waypoints)
    {
        const Library::LONGPOSITION position = NavigablePositionOf(*waypoint);
        if (!position.IsValidGeo() || !locator)
        {
            job.routing.FailedCompute(job.id, kOutOfMap);
            return;
        }
        roads.push_back(locator->FindRoad(position, job.settings.m_eVehicle));
    }
    job.pending->insert(job.id.get());
    Library::WhenAll(roads.begin(), roads.end())
        .Then(
            [job, waypoints, departure](Library::CFuture<RoadFutures> joined)
            {
                RoadFutures found = joined.GetValue();
                try
                {
                    SelectRoads(job, waypoints, found, departure);
                }
                catch (const std::exception&)
                {
                    MORVA_LOG(Warn) << "Unable to build selections";
                    job.routing.FailedCompute(job.id, kOutOfMap);
                }
            },
            dispatcher);
}

// The penalty's countries avoided whole, on top of the mode's avoids there, and its road elements as the only road
// avoids, each under the map it was read from. Throws std::invalid_argument for a country code that is no ISO 3166
// code.
void ApplyPenalty(Routing::CRoutingSettings& settings, const DynamicPenalty& penalty)
{
    const TypeLinkerTempl<std::string, Library::CIso> isoOf;
    for (const std::string& country : penalty.GetCountryAvoids())
        settings.m_mapCountryAvoids[isoOf(country)].insert(Routing::CAvoids::country);
    settings.m_mapRoadAvoids.clear();
    for (const std::shared_ptr<RoadElement>& element : penalty.GetRoadElementAvoids())
        if (const CGraphElement* const graph = RouteImpl::GraphElementOf(element.get()))
            settings.m_mapRoadAvoids[graph->GetIso()].push_back(*graph);
}

// Module-wide state of the routing module, replaced at each start. A unique id that is no number avoids nothing.
void ApplyTrafficAvoids(Routing::ISDKRouting& routing, const DynamicPenalty& penalty)
{
    routing.ResetAllTrafficAvoids();
    for (const Traffic::TrafficNotificationInfo& event : penalty.GetTrafficAvoids())
    {
        bool number = false;
        const unsigned int id = Root::CStringConversion::ToUInt(Root::CString(event.uniqueId.c_str()), &number);
        if (number)
            routing.AvoidTrafficOnRoute(id);
    }
}

// A route runs between two waypoints at least: one alone is answered as a missing one is.
bool AreValid(const RouteManager::Waypoints& waypoints)
{
    if (waypoints.size() < 2)
        return false;
    for (const std::shared_ptr<Waypoint>& waypoint : waypoints)
        if (!waypoint || !waypoint->navigablePosition.IsValidGeo())
            return false;
    return true;
}
}  // namespace

RouteManager::RouteIDPtr RouteManagerImp::CalculateRoutes(Routing::ISDKRouting& routing, const Waypoints& waypoints,
                                                          const Routing::CRoutingSettings& settings, bool routeInfo,
                                                          std::chrono::system_clock::time_point departure)
{
    const ComputeJob job{routing, routing.NewComputeId(nullptr), settings, routeInfo, m_pendingJobs};
    if (!AreValid(waypoints))
    {
        routing.FailedCompute(job.id, kOutOfMap);
        return std::make_shared<RouteIDImpl>(job.id);
    }
    ApplyTrafficAvoids(routing, dynamicPenalty);
    ClearRouteCache();
    Library::CDispatcher& dispatcher = Context::CEngineContext::Current()->Dispatcher();
    dispatcher.RunSync(Library::CDispatchedHandler::Create(
        nullptr, [&job, &waypoints, departure, &dispatcher] { StartJob(job, waypoints, departure, dispatcher); }));
    return std::make_shared<RouteIDImpl>(job.id);
}

RouteManager::RouteIDPtr RouteManagerImp::CalculateRouteWithStops(const Waypoints& waypoints,
                                                                  const RouteComputeMode::Ptr& mode)
{
    if (!mode)
        MORVA_LOG(Error) << "RouteManagerImpl: Trying to calculate route with invalid settings!";
    else
        ClearRouteCache();
    return Calculate(waypoints, mode, /*routeInfo=*/false);
}

RouteManager::RouteIDPtr RouteManagerImp::CalculateRouteInfo(const Waypoints& waypoints,
                                                             const RouteComputeMode::Ptr& mode)
{
    return Calculate(waypoints, mode, /*routeInfo=*/true);
}

// A mode that cannot be turned into settings (none, or a country code of the mode or the penalty that is no ISO 3166
// code) fails the job as invalid waypoints do, so that the application sees a failure signal, never an exception.
RouteManager::RouteIDPtr RouteManagerImp::Calculate(const Waypoints& waypoints, const RouteComputeMode::Ptr& mode,
                                                    bool routeInfo)
{
    Routing::ISDKRouting* const routing = RunningRouting();
    if (!routing)
        return FailWithoutEngine();
    AttachSignals(routing);
    std::optional<Routing::CRoutingSettings> settings;
    if (mode)
    {
        try
        {
            settings.emplace(SettingsFromMode(mode));
            ApplyPenalty(*settings, dynamicPenalty);
        }
        catch (const std::invalid_argument&)
        {
            settings.reset();
        }
    }
    if (!settings)
    {
        const EngineId id = routing->NewComputeId(nullptr);
        routing->FailedCompute(id, kOutOfMap);
        return std::make_shared<RouteIDImpl>(id);
    }
    return CalculateRoutes(*routing, waypoints, *settings, routeInfo, mode->GetStartTime());
}

// Without a running routing module no job can exist: the failure reaches the main thread under an id of no job.
RouteManager::RouteIDPtr RouteManagerImp::FailWithoutEngine()
{
    Post(nullptr, [](RouteManagerImp& self, const RouteIDPtr& job)
         { self.RouteComputeFailed(job, ConvertError(kOutOfMap)); });
    return std::make_shared<RouteIDImpl>(nullptr);
}

RouteManager::RouteIDPtr RouteManagerImp::RecalculateRoute(RoutePtr route)
{
    if (!route)
        return nullptr;
    return CalculateRouteWithStops(route->waypoints, route->computeMode);
}

void RouteManagerImp::CancelCalculation()
{
    if (Routing::ISDKRouting* const routing = RunningRouting())
    {
        AttachSignals(routing);
        Context::CEngineContext::Current()->Dispatcher().RunSync(
            Library::CDispatchedHandler::Create(nullptr,
                                                [routing, pending = m_pendingJobs]
                                                {
                                                    pending->clear();
                                                    routing->CancelCompute();
                                                }));
    }
    ClearRouteCache();
}

void RouteManagerImp::CancelCalculation(RouteIDPtr id)
{
    Routing::ISDKRouting* const routing = RunningRouting();
    const auto* const job = dynamic_cast<const RouteIDImpl*>(id.get());
    if (routing && job && job->GetSource())
    {
        AttachSignals(routing);
        Context::CEngineContext::Current()->Dispatcher().RunSync(Library::CDispatchedHandler::Create(
            nullptr,
            [routing, source = job->GetSource(), pending = m_pendingJobs]
            {
                pending->erase(source.get());
                routing->CancelCompute(source);
            }));
    }
    ClearRouteCache();
}
}  // namespace Morva::Router
