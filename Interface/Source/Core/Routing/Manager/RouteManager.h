#pragma once

// The process-wide entry of route computation in the public interface. Each operation returns the identity of the
// new compute job at once; everything that happens to the job afterwards arrives as one of the nine signals, on the
// main thread, each with a new RouteID of the same job (compare GetRouteProcessID()). Every listener receives the
// signals of every job.
//
//   auto manager = Morva::Router::RouteManager::SharedRouteManager();
//   manager->PrimaryRouteComputed.connect(&listener, &CListener::OnRoute);
//   auto job = manager->CalculateRouteWithStops({start, end}, mode);

#include "Core/Private/MorvaSigslot.h"
#include "Core/Routing/DynamicPenalty.h"
#include "Core/Routing/Route.h"
#include "Core/Routing/RouteComputeMode.h"
#include "Core/Routing/Waypoint.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Morva::Router
{
// The outcome of a job: 0 is success, code n (1..24) stands for the engine's compute result 1 - n, 25 for the
// engine's "no error recorded". Codes without a constant here are still delivered as their numbers.
enum class ERouteManagerError : int32_t
{
    Success = 0,
    Failure = 1,  // also: an online service answered without a usable route
    DiscontinuousNetwork = 2,
    UserCanceled = 3,
    LowMemory = 4,
    RoadsLimitReached = 5,
    FrontEmpty = 6,
    OptLogicInitFailed = 7,
    ReconstructRouteFailed = 8,
    WrongFromPoint = 9,  // also: offline, the start has no road
    WaypointWithoutRoad = 13,  // offline, a later waypoint has no road
    OutOfMap = 15,  // also: invalid or missing waypoints, fewer than two, no compute mode
    OnlineRoutingUnavailable = 18,
    FromAndToPointsTooClose = 21,
    NoErrorRecorded = 25,
};

// What a finished recomputation computed again; numbered as the engine's.
enum class ERecomputeType : int32_t
{
    None = 0,
    Partial = 1,
    Full = 2,
};

class RouteManagerSignals
{
public:
    using RouteIDPtr = std::shared_ptr<RouteID>;
    using Flags = std::bitset<1025>;  // always clear

    // The route signals always carry Success and clear flags.
    Sigslot::signal<const RouteIDPtr, const RoutePtr, const ERouteManagerError&, const Flags&> PrimaryRouteComputed;
    Sigslot::signal<const RouteIDPtr, const RoutePtr, const ERouteManagerError&, const Flags&>
        AlternativeRouteComputed;
    // The routing module's progress (0..1) and its number, unchanged.
    Sigslot::signal<const RouteIDPtr, float, int> RouteComputeProgress;
    Sigslot::signal<const RouteIDPtr> RouteComputeStarted;
    // The primary route and every alternative are done.
    Sigslot::signal<const RouteIDPtr> RouteComputeFinished;
    Sigslot::signal<const RouteIDPtr> RouteRecomputeStarted;
    Sigslot::signal<const RouteIDPtr, RoutePtr, const ERecomputeType> RouteRecomputeFinished;
    Sigslot::signal<const RouteIDPtr, const std::shared_ptr<RouteInfo>&> RouteInfoComputed;
    Sigslot::signal<const RouteIDPtr, const ERouteManagerError&> RouteComputeFailed;
};

class RouteManager : public RouteManagerSignals
{
public:
    using RouteIDPtr = RouteManagerSignals::RouteIDPtr;
    using Waypoints = std::vector<std::shared_ptr<Waypoint>>;

    // Safe from any thread; the engine is reached only by the first computation or cancellation.
    static std::shared_ptr<RouteManager> SharedRouteManager();

    // Every job of the routing module.
    virtual void CancelCalculation() = 0;
    // An empty id cancels nothing.
    virtual void CancelCalculation(RouteIDPtr id) = 0;
    // Again from the route's waypoints and mode; an empty pointer, and nothing started, for an empty route.
    virtual RouteIDPtr RecalculateRoute(RoutePtr route) = 0;
    // The primary route and the alternatives the mode asks for.
    virtual RouteIDPtr CalculateRouteWithStops(const Waypoints& waypoints, const RouteComputeMode::Ptr& mode) = 0;
    // One path from the first waypoint to the last (offline the via points are dropped), as RouteInfoComputed.
    virtual RouteIDPtr CalculateRouteInfo(const Waypoints& waypoints, const RouteComputeMode::Ptr& mode) = 0;
    // The route of a brief form (RouteBriefSerializator) computed again from its requests and settings. A text that
    // is not JSON fails the job with code 23, one without two requests with code 19.
    virtual RouteIDPtr CalculateRouteFromJson(const std::string& json) = 0;
    // The waypoints of a brief form, in request order (the first reached); none for a text that holds none. Waits
    // for the engine thread.
    virtual Waypoints CreateWaypointsFromJson(const std::string& json) = 0;
    // The route of a full form (RouteFullSerializator) as it was written, without computing; empty, with the reason
    // logged, for a text that holds no route. Waits for the engine thread.
    virtual RoutePtr LoadRouteFromJson(const std::string& json) = 0;

    // What every computation from waypoints (and every recomputation) started from now on avoids besides its mode,
    // until it is replaced; the manager never clears it. Set on the thread that starts the computations.
    DynamicPenalty dynamicPenalty;

protected:
    // Destroyed only through SharedRouteManager's pointer.
    ~RouteManager() = default;
};
}  // namespace Morva::Router
