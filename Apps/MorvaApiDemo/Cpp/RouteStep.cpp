/*
 * Supplies the shared route step with a function that computes a route through the route manager
 * and returns it as plain data. Computation connects to the manager's signals, starts the job and
 * keeps the primary route when it arrives. The answer waits for the finished signal or comes at
 * once on a failure. Both ends go through Answer, which cuts the connections and calls the
 * callback once.
 */
#include "MorvaApiDemo/Cpp/RouteStep.h"

#include "MorvaApiDemo/Common/RouteCases.h"
#include "MorvaApiDemo/Cpp/StartStep.h"

#include "Core/Routing/Manager/RouteManager.h"

#include <memory>
#include <utility>

namespace MorvaApiDemo
{
namespace
{
using Morva::Router::ERouteManagerError;
using Morva::Router::RouteManager;
using Morva::Router::RoutePtr;
using RouteIDPtr = RouteManager::RouteIDPtr;

// Copies the figures and maneuvers out, in the route's order, so that the result does not depend
// on the engine's route object.
DemoRoute Described(const Morva::Router::Route& route)
{
    DemoRoute described{route.length, route.duration, {}};
    for (const Morva::Router::Maneuver& maneuver : route.maneuvers)
        described.maneuvers.push_back({maneuver.distanceFromStart, maneuver.type, maneuver.roundaboutExitIndex,
                                       maneuver.exitNumber, maneuver.roadName, maneuver.nextRoadName});
    return described;
}

// The route manager's signals of the one job it waits for, on the main thread.
struct Computation : Morva::Sigslot::has_slots<>
{
    // The callback is stored before the job is started, because Ours rejects signals while there
    // is none.
    void Start(const RouteEnd& start, const RouteEnd& end, std::function<void(DemoRoute, std::string)> done)
    {
        RouteManager& manager = *RouteManager::SharedRouteManager();
        manager.PrimaryRouteComputed.connect(this, &Computation::OnPrimary);
        manager.RouteComputeFinished.connect(this, &Computation::OnFinished);
        manager.RouteComputeFailed.connect(this, &Computation::OnFailed);
        answer = std::move(done);
        const Morva::Router::RouteComputeMode::Ptr mode =
            Morva::Router::RouteComputeModeFactory::CreateDefaultRouteComputeMode();
        // The routing service is left at the mode's default here, unlike in OfflineRoute, which
        // sets it to offline.
        mode->EnableAlternatives(false);
        using Morva::Router::EWaypointStatus;
        using Morva::Router::EWaypointType;
        job = manager.CalculateRouteWithStops(
            {Morva::Router::Waypoint::WaypointWithPosition({start.latitude, start.longitude}, EWaypointType::Start,
                                                           start.street, EWaypointStatus::Ahead),
             Morva::Router::Waypoint::WaypointWithPosition({end.latitude, end.longitude}, EWaypointType::End,
                                                           end.street, EWaypointStatus::Ahead)},
            mode);
    }
    // An empty callback means that nothing is waited for; it is tested first, so the job is not
    // looked at then.
    bool Ours(const RouteIDPtr& id) const { return answer && id->GetRouteProcessID() == job->GetRouteProcessID(); }
    void OnPrimary(const RouteIDPtr id, const RoutePtr found, const ERouteManagerError&,
                   const Morva::Router::RouteManagerSignals::Flags&)
    {
        // Just kept: OnFinished turns it into the answer.
        if (Ours(id))
            route = found;
    }
    void OnFinished(const RouteIDPtr id)
    {
        if (!Ours(id))
            return;
        // A job can finish without a primary route having come, and that is reported as a failure.
        if (!route)
            return Answer({}, "the route manager finished without a route");
        Answer(Described(*route), {});
    }
    void OnFailed(const RouteIDPtr id, const ERouteManagerError& error)
    {
        if (Ours(id))
            Answer({}, "the route could not be computed: code " + std::to_string(static_cast<int>(error)));
    }
    void Answer(DemoRoute described, std::string failure)
    {
        // Disconnecting first means that no later signal of the manager gets here. The callback is
        // emptied before it is called, so Ours is already false while it runs.
        disconnect_all();
        std::exchange(answer, {})(std::move(described), std::move(failure));
    }

    RouteIDPtr job;
    // Null until OnPrimary; OnFinished reads it to tell success from failure.
    RoutePtr route;
    std::function<void(DemoRoute, std::string)> answer;
};

RouteApi CppRouteApi()
{
    // The returned function shares ownership of the Computation, which keeps the signal handlers
    // alive while the job runs.
    const auto computation = std::make_shared<Computation>();
    return {[computation](const RouteEnd& start, const RouteEnd& end, auto answer)
            { computation->Start(start, end, std::move(answer)); }};
}
}  // namespace

void ComputeTheRoute(const StepRun& step, const DemoServers& servers)
{
    RunRouteStep(step, servers, CppFramework(), CppRouteApi());
}
}  // namespace MorvaApiDemo
