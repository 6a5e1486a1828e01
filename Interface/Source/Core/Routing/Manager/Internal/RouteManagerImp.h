#pragma once

#include "Core/Routing/Manager/RouteManager.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

#include "PAL/System/Sigslot.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Routing
{
class CComputeRequest;
class IRoute;
class IRouteID;
class ISDKRouting;
}  // namespace Routing

namespace Morva::Router
{
class RouteManagerImp final : public RouteManager, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    using EngineId = std::shared_ptr<Routing::IRouteID>;
    using EngineRoute = std::shared_ptr<Routing::IRoute>;

    RouteManagerImp();
    virtual ~RouteManagerImp();

    void CancelCalculation() override;
    void CancelCalculation(RouteIDPtr id) override;
    RouteIDPtr RecalculateRoute(RoutePtr route) override;
    RouteIDPtr CalculateRouteWithStops(const Waypoints& waypoints, const RouteComputeMode::Ptr& mode) override;
    RouteIDPtr CalculateRouteInfo(const Waypoints& waypoints, const RouteComputeMode::Ptr& mode) override;
    RouteIDPtr CalculateRouteFromJson(const std::string& json) override;
    Waypoints CreateWaypointsFromJson(const std::string& json) override;
    RoutePtr LoadRouteFromJson(const std::string& json) override;

    // The public route of an engine route, with its waypoints, maneuvers and the mode it was computed with; empty
    // for an empty one. Reads the route unguarded: call it on the engine thread or holding the only reference.
    static RoutePtr MakeRoute(const EngineRoute& route);
    // The waypoint of a compute request: asked for at its reference position, navigable at its snapped one, mapped
    // at its nearest accessible point, named by its payload.
    static std::shared_ptr<Waypoint> WaypointOf(const Routing::CComputeRequest& request, EWaypointType type,
                                                EWaypointStatus status);
    static ERouteManagerError ConvertError(Routing::CComputeStatus::EResult result);
    static ERecomputeType ConvertRecomputeType(Routing::CComputeStatus::ERecomputeType type);

private:
    // The running engine's routing module; null without one.
    static Routing::ISDKRouting* RunningRouting();
    // Connects the handlers to the module, again after the engine was restarted.
    void AttachSignals(Routing::ISDKRouting* routing);
    RouteIDPtr Calculate(const Waypoints& waypoints, const RouteComputeMode::Ptr& mode, bool routeInfo);
    RouteIDPtr FailWithoutEngine();
    RouteIDPtr CalculateRoutes(Routing::ISDKRouting& routing, const Waypoints& waypoints, const Routing::CRoutingSettings& settings, bool routeInfo,
                               std::chrono::system_clock::time_point departure);
    void ClearRouteCache();
    // The public route made once per engine route id until the cache is emptied (an empty one stays empty).
    RoutePtr CachedRoute(const EngineRoute& route);
    // Runs emit on the main thread with a new RouteID of the job.
    void Post(const EngineId& id, std::function<void(RouteManagerImp&, const RouteIDPtr&)>&& emit);

    void OnRouteComputeError(EngineId id, Routing::CComputeStatus::EResult result);
    void OnRouteProgress(EngineId id, float progress, int number);
    void OnPrimaryComputeStarted(EngineId id);
    void OnAlternativeComputeFinished(EngineId id, EngineRoute route);
    void OnAlternativeComputeFinishedAll(EngineId id);
    void OnPrimaryComputeFinished(EngineId id, EngineRoute route);
    void OnRecomputeStarted(EngineId id);
    void OnRecomputeFinished(EngineId id, EngineRoute route);
    void OnRouteToPointFound(EngineId id, EngineRoute route);
    void OnRouteCalculated(const EngineId& id, const EngineRoute& route, bool primary);

    // The jobs between their start step and their hand-over to the routing module, which cannot cancel them yet; on
    // the engine thread only.
    std::shared_ptr<std::unordered_set<Routing::IRouteID*>> m_pendingJobs =
        std::make_shared<std::unordered_set<Routing::IRouteID*>>();
    std::mutex m_cacheMutex;
    std::unordered_map<unsigned, RoutePtr> m_routeCache;
    Routing::ISDKRouting* m_attachedTo = nullptr;  // on the caller's thread only
};
}  // namespace Morva::Router
