#pragma once

#include "Position/Source/Position/MapMatching/Filter/ILocationHistory.h"
#include "Position/Source/Position/Modifiers/SnapPoint/SnapPoint.h"
#include "Position/Source/Position/Module/Interface/CPositionModifierInterface.h"

#include <units.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Position::Trajectory
{
class CTrajectoryFactory;
}  // namespace Position::Trajectory

namespace Position::MapMatching
{
// The position module's road snapping: each fix is matched with the recent trace to the roads ahead by the
// hidden-Markov-model matcher, and its bundle comes back with the snapped location and the road; while a route is
// followed, where the snapped point lies on the route goes to the route position callback.
//
//   auto snapping = std::make_shared<CRoadSnapping>(
//       CRoadSnapping::Executors{pool, dispatcher},
//       std::make_unique<FacadeImpl>(FacadeMapAccess::Over(reverse, reader, pool)),
//       std::make_unique<LocationHistory>(meter_t(100.0)), callback, trajectories);
//   snapping->Modify(bundle).Then("Publish", [](auto f) { Publish(f.GetValue()); }, dispatcher);
//
// At most one snap runs; a fix that arrives meanwhile is refused at once (the module publishes it as it came). A
// fix standing still, or invalid, gets the last snapped bundle restamped. Every failure is a failed future:
// no_match, road_snapping_timeout_error, or the failure of a step. Modify, Reset and the destructor are called on
// the dispatcher; the steps between run on the pool and own what they use, so the snapper may go while a snap runs.
class CRoadSnapping : public virtual CPositionModifierInterface
{
public:
    // Where a snap's steps run: matching on the pool, publishing on the engine thread (the dispatcher Modify is
    // called on). Both outlive the snapper and its snaps.
    struct Executors
    {
        Library::IExecutor& pool;
        Library::IExecutor& engine;
    };

    // No snapped location exists for the fix.
    struct no_match : std::exception
    {
    };

    using RoutePositionCallback = std::function<void(units::length::meter_t distance, uint32_t routeId, bool onRoute)>;
    // Where the roads ahead of a fix come from.
    using TrajectorySource =
        std::function<Library::CFuture<std::unique_ptr<ITrajectory>>(const Position::CLocationBundle& bundle)>;

    // A snap whose chain has not published within this is abandoned (road_snapping_timeout_error), so that a slow
    // map never keeps the snapper busy.
    static constexpr std::chrono::milliseconds kChainDeadline{900};

    // The roads ahead of a fix (Incremental) and the route being followed from the trajectory factory, which
    // outlives the snapper and its snaps. While the part of the route followed is walked, the walker's facade
    // matches (the facade without one).
    CRoadSnapping(Executors executors, std::unique_ptr<SnapFacade> facade, std::unique_ptr<ILocationHistory> history,
                  const RoutePositionCallback& callback, Trajectory::CTrajectoryFactory& trajectories,
                  std::unique_ptr<SnapFacade> walkerFacade = nullptr);
    // The roads ahead of a fix from the source, and no route followed.
    CRoadSnapping(Executors executors, std::unique_ptr<SnapFacade> facade, std::unique_ptr<ILocationHistory> history,
                  const RoutePositionCallback& callback, TrajectorySource trajectories);
    ~CRoadSnapping() override;
    CRoadSnapping(const CRoadSnapping&) = delete;
    CRoadSnapping& operator=(const CRoadSnapping&) = delete;

    Library::CFuture<Position::CLocationBundle> Modify(const Position::CLocationBundle& bundle) override;
    // Forgets the trace and the last snapped bundle; a snap in flight then publishes nothing.
    void Reset() override;

    // A snap is in flight.
    bool IsRunning() const;

    // What the steps of a snap share with the snapper; defined with it.
    struct Core;

private:
    std::shared_ptr<Core> m_core;
};
}  // namespace Position::MapMatching
