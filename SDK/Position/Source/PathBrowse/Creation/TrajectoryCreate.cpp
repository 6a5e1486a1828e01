/*
 * Turns a route trace or a location into a future trajectory. Both overloads lead to one helper
 * when there is a route to follow; the location overload falls back to the road cache otherwise.
 * On the route path the cached road sequence is shared, while each caller gets its own object over
 * it, with its own position.
 */
#include "Position/Source/PathBrowse/Creation/TrajectoryCreate.h"

#include "Position/Source/PathBrowse/Creation/CreateHelper.h"
#include "Position/Source/PathBrowse/OnlineRoute/OnlineAppender.h"
#include "Position/Source/PathBrowse/RouteAppender/OfflineAppender.h"
#include "Position/Source/PathBrowse/Trajectory/MatchedTrajectory.h"
#include "Position/Source/PathBrowse/Trajectory/TrajectoryImpl.h"
#include "Position/Source/PathBrowse/TrajectoryCache/TrajectoryCache.h"
#include "Position/Source/PathBrowse/TrajectoryCache/TrajectoryCacheProvider.h"
#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Position/Source/Position/Module/Interface/ModuleTrajectoryCache.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Async/CFuture.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>
#include <utility>

namespace Position::Trajectory
{
namespace
{
// A ready future holding null, so callers chain on it just as on a real result.
TrajectoryFuture NoTrajectory()
{
    return Library::MakeReadyFuture(std::unique_ptr<ITrajectory>());
}

// The route path: the route's matched roads, at the trace's distance from the route start.
TrajectoryFuture CreateTrjectoryFromRouteTrace(Policy policy, const std::shared_ptr<Routing::CRouteTrace>& trace)
{
    // The trace and its route are used unchecked from here on; both callers test them first.
    const std::shared_ptr<Routing::IRoute> route = trace->GetRoute();
    // This one flag picks both the cache and the appender, so online and offline matchings of a
    // route are kept under different types.
    const bool offline = route->GetService() == Routing::Offline;
    const std::shared_ptr<TrajectoryCache> cache =
        ModuleTrajectoryCache().Route(offline ? Type::Offline : Type::Online, policy, route->GetId());
    // Read now and captured by value: the trajectory starts where the trace stood at the call,
    // even if the matching completes later.
    const double distance = trace->GetDistanceFromRouteStart();
    // The builder refers to this function's locals, so it may run only before this function
    // returns; the continuation below holds its own copy of the distance and may run later.
    return cache
        ->Get(
            [&]
            {
                std::shared_ptr<IAppender> appender;
                if (offline)
                    appender = std::make_shared<OfflineAppender>(route, policy);
                else
                    appender = std::make_shared<OnlineAppender>(route, policy);
                return MatchedTrajectory::Create(appender);
            })
        .Then(
            [distance](Library::CFuture<TrajectoryCache::Sequence> built) -> std::unique_ptr<ITrajectory>
            {
                // GetValue rethrows a failed matching, which passes the failure on to the returned
                // future.
                auto trajectory = std::make_unique<TrajectoryImpl>(built.GetValue());
                trajectory->SetPosition(units::length::meter_t(distance));
                return trajectory;
            },
            Library::InlineExecutor());
}
}  // namespace

TrajectoryFuture Create(Policy policy, const std::shared_ptr<Routing::CRouteTrace>& trace)
{
    if (!trace || !trace->GetRoute())
    {
        MORVA_LOG(Error) << "Position::Trajectory::Create: trajectory doesn't have any route pointer";
        return NoTrajectory();
    }
    return CreateTrjectoryFromRouteTrace(policy, trace);
}

TrajectoryFuture Create(Policy policy, const CLocationBundle& bundle)
{
    const std::shared_ptr<Routing::CRouteTrace> trace = ISDKPosition::SharedInstance().GetCurrentRouteTrace();
    // A trace that has left its route is passed over, so the trajectory then follows the roads
    // around the location.
    if (trace && trace->GetRoute() && !trace->IsOutOfRoute())
        return CreateTrjectoryFromRouteTrace(policy, trace);
    // Without a route to follow, an invalid raw location ends in the null trajectory before the
    // road cache is asked for.
    if (!bundle.m_raw.IsValid())
        return NoTrajectory();

    return CreateHelper::GetTrajectoryFromCache(ModuleTrajectoryCache().Road(policy), policy, bundle);
}
}  // namespace Position::Trajectory
