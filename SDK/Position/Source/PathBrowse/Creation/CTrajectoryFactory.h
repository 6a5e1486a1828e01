#pragma once

#include "Position/Source/PathBrowse/RoadAppender/RoadNetworkAccess.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/PathBrowse/Trajectory/TrajectoryKinds.h"
#include "Position/Source/PathBrowse/TrajectoryCache/TrajectoryCacheProvider.h"

#include "Library/Source/Async/CFutureFwd.h"

#include <functional>
#include <memory>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace Position
{
struct CLocationBundle;
}  // namespace Position

namespace Routing
{
class CRouteTrace;
}  // namespace Routing

namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace Position::Trajectory
{
using TrajectoryFuture = Library::CFuture<std::unique_ptr<ITrajectory>>;

// How every consumer gets a trajectory: along the route being followed while the vehicle is on it, else along the
// roads ahead of the location. Each call gives a new object; the matched road sequence beneath is shared through
// the factory's cache, so consecutive calls on one road or route reuse one matching. The position module owns one,
// over the maps and the reverse geocoder it was made with and its own route trace, and hands it to those that make
// trajectories: its road snapping and vehicle interpolator, and the drive along a route.
//
//   factory.Create(Policy::Incremental, bundle).Then([](auto f) {
//       if (std::unique_ptr<Position::ITrajectory> trajectory = f.GetValue())
//           Follow(*trajectory);
//   });
//
// A ready null trajectory means that none exists for the input; a failed future carries the failure of the step.
// Never waits; any thread may call. The maps, the geocoder, the pool its steps run on and the trace source outlive the
// factory, and the factory outlives the work it started.
class CTrajectoryFactory
{
public:
    // A copy of the trace along the route being followed; null while none is.
    using RouteTraceSource = std::function<std::shared_ptr<Routing::CRouteTrace>()>;

    CTrajectoryFactory(MapReader::ISDKMapReader& reader, Search::ISDKReverseGeocoder& reverse, Library::IExecutor& pool,
                       RouteTraceSource currentTrace);
    CTrajectoryFactory(const CTrajectoryFactory&) = delete;
    CTrajectoryFactory& operator=(const CTrajectoryFactory&) = delete;

    // The bundle's position is its snapped location when that is valid, else its raw location.
    TrajectoryFuture Create(Policy policy, const CLocationBundle& bundle);
    // Positioned at the trace's distance from the route start; null for a trace without a route (logged).
    TrajectoryFuture Create(Policy policy, const std::shared_ptr<Routing::CRouteTrace>& trace);

    std::shared_ptr<Routing::CRouteTrace> CurrentRouteTrace() const { return m_currentTrace(); }
    // The matched road sequences shared per policy, route and road.
    TrajectoryCacheProvider& Cache() { return m_cache; }
    // The roads ahead of a location are read from it.
    const NextRoadReader::NetworkAccess& Network() const { return m_network; }
    Search::ISDKReverseGeocoder& ReverseGeocoder() const { return m_reverse; }
    // Where the steps of its trajectories, and work over them, run.
    Library::IExecutor& Pool() const { return m_pool; }

private:
    TrajectoryFuture AlongRoute(Policy policy, const std::shared_ptr<Routing::CRouteTrace>& trace);

    MapReader::ISDKMapReader& m_reader;
    Search::ISDKReverseGeocoder& m_reverse;
    Library::IExecutor& m_pool;
    const NextRoadReader::NetworkAccess m_network;
    const RouteTraceSource m_currentTrace;
    TrajectoryCacheProvider m_cache;
};
}  // namespace Position::Trajectory
