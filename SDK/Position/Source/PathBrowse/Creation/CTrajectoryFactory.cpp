/*
 * Builds trajectories along a followed route or, when there is none to use, along the roads at a
 * location. Both entry points end in the same route path when a usable trace exists; it asks the
 * cache for a matched road sequence and supplies a builder for the case that none is held. The
 * sequence is wrapped in a new trajectory object per call, so callers share the matching but not
 * their position on it.
 */
#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"

#include "Position/Source/PathBrowse/Creation/CreateHelper.h"
#include "Position/Source/PathBrowse/OnlineRoute/OnlineAppender.h"
#include "Position/Source/PathBrowse/RouteAppender/OfflineAppender.h"
#include "Position/Source/PathBrowse/Trajectory/MatchedTrajectory.h"
#include "Position/Source/PathBrowse/Trajectory/TrajectoryImpl.h"
#include "Position/Source/PathBrowse/TrajectoryCache/TrajectoryCache.h"
#include "Position/Source/Position/Location/CLocationBundle.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Async/CFuture.h"
#include "Root/Source/Log/Log.h"

#include <utility>

namespace Position::Trajectory
{
namespace
{
TrajectoryFuture NoTrajectory()
{
    return Library::MakeReadyFuture(std::unique_ptr<ITrajectory>());
}
}  // namespace

CTrajectoryFactory::CTrajectoryFactory(MapReader::ISDKMapReader& reader, Search::ISDKReverseGeocoder& reverse,
                                       Library::IExecutor& pool, RouteTraceSource currentTrace)
    : m_reader(reader), m_reverse(reverse), m_pool(pool),
      m_network(NextRoadReader::NetworkAccess::Over(reader, reverse)), m_currentTrace(std::move(currentTrace))
{
}

// The route path: the route's matched roads, at the trace's distance from the route start.
TrajectoryFuture CTrajectoryFactory::AlongRoute(Policy policy, const std::shared_ptr<Routing::CRouteTrace>& trace)
{
    // Both callers have checked the trace and its route for null, so neither is checked again
    // here.
    const std::shared_ptr<Routing::IRoute> route = trace->GetRoute();
    const bool offline = route->GetService() == Routing::Offline;
    const std::shared_ptr<TrajectoryCache> cache =
        m_cache.Route(offline ? Type::Offline : Type::Online, policy, route->GetId());
    // Read now and copied into the continuation, so the trajectory is placed where the trace stood
    // at the time of the call, even if the matching finishes later. The builder captures by
    // reference instead, and so has to run before Get returns.
    const double distance = trace->GetDistanceFromRouteStart();
    return cache
        ->Get(
            [&]
            {
                std::shared_ptr<IAppender> appender;
                if (offline)
                    appender = std::make_shared<OfflineAppender>(route, policy, m_reader, m_pool);
                else
                    appender = std::make_shared<OnlineAppender>(route, policy, m_reader, m_reverse, m_pool);
                return MatchedTrajectory::Create(appender);
            })
        .Then(
            [distance](Library::CFuture<TrajectoryCache::Sequence> built) -> std::unique_ptr<ITrajectory>
            {
                auto trajectory = std::make_unique<TrajectoryImpl>(built.GetValue());
                trajectory->SetPosition(units::length::meter_t(distance));
                return trajectory;
            },
            Library::InlineExecutor());
}

TrajectoryFuture CTrajectoryFactory::Create(Policy policy, const std::shared_ptr<Routing::CRouteTrace>& trace)
{
    if (!trace || !trace->GetRoute())
    {
        MORVA_LOG(Error) << "Position::Trajectory::Create: trajectory doesn't have any route pointer";
        return NoTrajectory();
    }
    return AlongRoute(policy, trace);
}

TrajectoryFuture CTrajectoryFactory::Create(Policy policy, const CLocationBundle& bundle)
{
    // Fetched once, so that the tests below and AlongRoute work on the same trace.
    const std::shared_ptr<Routing::CRouteTrace> trace = CurrentRouteTrace();
    // A trace without a route, or one the vehicle has left, falls through to the roads without the
    // error that the other overload logs.
    if (trace && trace->GetRoute() && !trace->IsOutOfRoute())
        return AlongRoute(policy, trace);
    // The raw fix alone decides whether there is a location to work from, even though a snapped
    // one is preferred for the placing.
    if (!bundle.m_raw.IsValid())
        return NoTrajectory();

    return CreateHelper::GetTrajectoryFromCache(*this, m_cache.Road(policy), policy, bundle);
}
}  // namespace Position::Trajectory
