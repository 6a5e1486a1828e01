/*
 * Modify claims the single run on the dispatcher, screens the fix, adds it to the trace and starts
 * a chain: roads ahead, snap, route position, publish. The steps share Core through a weak pointer
 * and carry the run's number and epoch, by which the publishing step tells whether its outcome
 * still counts. Matching runs on the pool, while the last bundle is read and written on the
 * dispatcher. Every way out after TryStart has to finish the run, or all later fixes would be
 * refused.
 */
#include "Position/Source/Position/Modifiers/RoadSnapping/CRoadSnapping.h"

#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/Position/Modifiers/RoadSnapping/SnapConstraints.h"
#include "Position/Source/Position/Modifiers/RoadSnapping/SnapRunState.h"
#include "Position/Source/Position/Modifiers/RoutePosition/ComputeRoutePosition.h"
#include "Position/Source/TimeWatcher/CTimeWatcher.h"
#include "Position/Source/TimeWatcher/FutureTimeout.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>
#include <utility>

namespace Position::MapMatching
{
// What the steps of a snap share with the snapper. Each step holds it only while it runs, and never on the time
// watcher's thread, so the watcher is never destroyed by a record it runs.
struct CRoadSnapping::Core
{
    // Without a walker's facade the walker shares the other one. The fallback reads the member
    // facade, not the emptied parameter, so facade has to stay declared before walkerFacade.
    Core(Executors runOn, std::unique_ptr<SnapFacade> snapFacade, std::unique_ptr<SnapFacade> walkerSnapFacade,
         std::unique_ptr<ILocationHistory> trace, const RoutePositionCallback& callback, TrajectorySource source,
         Trajectory::CTrajectoryFactory* routeSource)
        : executors(runOn), facade(std::move(snapFacade)),
          walkerFacade(walkerSnapFacade ? std::shared_ptr<SnapFacade>(std::move(walkerSnapFacade)) : facade),
          history(std::move(trace)), routePositionCallback(callback), trajectories(std::move(source)),
          routes(routeSource), timeWatcher("CTimeWatcher-RoadSnapping")
    {
    }

    const Executors executors;
    const std::shared_ptr<SnapFacade> facade;
    const std::shared_ptr<SnapFacade> walkerFacade;
    const std::unique_ptr<ILocationHistory> history;  // written on the dispatcher alone
    const RoutePositionCallback routePositionCallback;
    const TrajectorySource trajectories;
    Trajectory::CTrajectoryFactory* const routes;  // the route being followed; null: none ever is
    Library::CTimeWatcher timeWatcher;
    SnapRunState state;
    Position::CLocationBundle lastBundle;  // dispatcher only
};

namespace
{
using SnapAndRoute = std::pair<ComputeSnapPointResult, RoutePosition>;

// The error keeps its own type inside the exception pointer, so a caller can tell no_match from
// other failures.
template <class T, class E> Library::CFuture<T> Failed(E error)
{
    return Library::MakeExceptionalFuture<T>(std::make_exception_ptr(std::move(error)));
}

// The returned pointer keeps Core alive to the end of the calling step; when the snapper is gone,
// the throw fails that step's future.
std::shared_ptr<CRoadSnapping::Core> Lock(const std::weak_ptr<CRoadSnapping::Core>& weak)
{
    std::shared_ptr<CRoadSnapping::Core> core = weak.lock();
    if (!core)
        throw std::logic_error("Road snapping doesnt exist");
    return core;
}

// A fix older than the newest of the trace starts the trace afresh: matching runs forward in time only.
void StartAfreshWhenOutOfOrder(ILocationHistory& history, Library::Timestamp::Runtime_t runtime)
{
    const std::vector<Library::Timestamp::Runtime_t> stamps = history.GetTimeStamps();
    // An equal stamp counts as out of order too: after a newest stamp of 5000, fixes at 4900 and
    // 5000 clear the trace and one at 5001 extends it.
    if (!stamps.empty() && runtime - stamps.back() <= 0)
        history.Clear();
}

// Needs a current candidate. The snapped location starts as a copy of the raw one, so speed,
// accuracy and time carry over; without a previous candidate the raw course stays as well.
Position::CLocationBundle Snapped(const Position::CLocationBundle& bundle, const ComputeSnapPointResult& snap,
                                  const SnapFacade& facade)
{
    Position::CLocationBundle out = bundle;
    out.m_snapped = bundle.m_raw;
    out.m_snapped.m_position = snap.currentCandidate->GetPosition().d();
    out.m_roadId = snap.currentCandidate->GetRoadData()->GetId();
    if (snap.previousCandidate)
        out.m_snapped.m_course =
            facade.GetSnapCourse(snap.previousCandidate, snap.currentCandidate, bundle.m_raw.m_course);
    return out;
}

// The vehicle moves forward: a snapped point well behind the last one keeps the last one's place and road.
void HoldWhenBehind(const Position::CLocationBundle& last, Position::CLocationBundle& out)
{
    // Behind is measured along the raw course of the new fix. Before anything has been snapped
    // there is no place to hold.
    if (!last.m_snapped.IsValid() || Detail::DistanceBehind(last.m_snapped.m_position, out.m_snapped.m_position,
                                                            out.m_raw.m_course) <= Detail::kBackwardTolerance)
        return;
    // Only place, course and road go back; speed and time stay those of the new fix.
    out.m_snapped.m_position = last.m_snapped.m_position;
    out.m_snapped.m_course = last.m_snapped.m_course;
    out.m_roadId = last.m_roadId;
}
}  // namespace

// One factory serves as the source of the roads ahead and as the source of the followed route. The
// lambda holds it by reference.
CRoadSnapping::CRoadSnapping(Executors executors, std::unique_ptr<SnapFacade> facade,
                             std::unique_ptr<ILocationHistory> history, const RoutePositionCallback& callback,
                             Trajectory::CTrajectoryFactory& trajectories, std::unique_ptr<SnapFacade> walkerFacade)
    : m_core(std::make_shared<Core>(
          executors, std::move(facade), std::move(walkerFacade), std::move(history), callback,
          [&trajectories](const Position::CLocationBundle& bundle)
          { return trajectories.Create(Trajectory::Policy::Incremental, bundle); },
          &trajectories))
{
}

// With a null route source no route trace is ever read, so the route position callback stays
// silent, and one facade does all matching.
CRoadSnapping::CRoadSnapping(Executors executors, std::unique_ptr<SnapFacade> facade,
                             std::unique_ptr<ILocationHistory> history, const RoutePositionCallback& callback,
                             TrajectorySource trajectories)
    : m_core(std::make_shared<Core>(executors, std::move(facade), nullptr, std::move(history), callback,
                                    std::move(trajectories), nullptr))
{
}

// Drops the snapper's share of Core. A step that is running keeps it until it ends; later steps
// find it gone and fail.
CRoadSnapping::~CRoadSnapping() = default;

bool CRoadSnapping::IsRunning() const
{
    return m_core->state.IsRunning();
}

void CRoadSnapping::Reset()
{
    // The run in flight stays marked as running until its chain fails or meets the deadline, so a
    // fix right after a Reset may still be refused.
    m_core->state.Invalidate();
    m_core->history->Clear();
    m_core->lastBundle = Position::CLocationBundle();
}

Library::CFuture<Position::CLocationBundle> CRoadSnapping::Modify(const Position::CLocationBundle& input)
{
    Core& core = *m_core;
    const uint64_t run = core.state.TryStart();
    if (run == 0)
    {
        // A fix while the one before is still being snapped: the next one catches up.
        MORVA_LOG(Debug) << "ROADSNAPPING: new location ignored.";
        return Failed<Position::CLocationBundle>(no_match{});
    }
    const Filter::Constraints constraints = Detail::kSnapConstraints;
    if (!Detail::CheckConstraints(constraints, input.m_raw))
    {
        // No chain will be started, so the run is ended here.
        core.state.Finish(run);
        // The standing fix gives only its time: it enters neither the trace nor lastBundle.
        if (core.lastBundle.m_snapped.IsValid())
            return Library::MakeReadyFuture(Detail::MakeArtificalSnappedLoc(core.lastBundle, input.m_raw.m_runtime));
        return Failed<Position::CLocationBundle>(no_match{});
    }

    Position::CLocationBundle bundle = input;
    // From here on the cleaned bundle is used, so a bad accuracy never reaches the trace.
    bundle.m_raw = Detail::UsableFix(input.m_raw);
    // Has to come before the Add: afterwards the newest stamp would be the fix's own, the
    // difference 0, and the trace would be cleared every time.
    StartAfreshWhenOutOfOrder(*core.history, bundle.m_raw.m_runtime);
    core.history->Add(bundle.m_raw.m_position, bundle.m_raw.m_accuracy, bundle.m_raw.m_runtime);
    // With nothing snapped yet (the first fix of a drive, or of a new source) a lone fix is matched by itself: it is
    // on its road like any later one. A trace started afresh behind a snapped place, and one that has not moved,
    // wait for a fix that moves.
    const bool firstOfDrive = core.history->Size() == 1 && !core.lastBundle.m_snapped.IsValid();
    if (!firstOfDrive && !Filter::SatisfiedLength(constraints, *core.history))
    {
        // The refused fix stays in the trace, so the next one has something to be measured
        // against.
        core.state.Finish(run);
        return Failed<Position::CLocationBundle>(no_match{});
    }

    // Taken on the dispatcher before the chain starts, so that any later Reset makes the
    // publishing step see a different epoch.
    const uint64_t epoch = core.state.Epoch();
    const std::weak_ptr<Core> weak = m_core;
    Library::CFuture<std::unique_ptr<ITrajectory>> trajectory;
    std::shared_ptr<Routing::CRouteTrace> trace;
    // The source may throw before there is a future to carry the failure. Uncaught, that would
    // leave the run marked as running with no chain to end it.
    try
    {
        trajectory = core.trajectories(bundle);
        if (core.routes)
            trace = core.routes->CurrentRouteTrace();
    }
    catch (...)
    {
        core.state.Finish(run);
        return Library::MakeExceptionalFuture<Position::CLocationBundle>(std::current_exception());
    }
    // Chosen once per run: matching and the snapped course then use the same facade, even when the
    // followed route changes between driving and walking meanwhile.
    const std::shared_ptr<SnapFacade> facade =
        trace && trace->GetCurrentVehicleType() == Routing::Pedestrian ? core.walkerFacade : core.facade;

    const auto snap = trajectory.Then(
        "RoadSnappingSnap",
        [weak, constraints, facade](Library::CFuture<std::unique_ptr<ITrajectory>> created)
        {
            // Rethrows a failure of the trajectory source, which passes down the chain to the
            // failure handler.
            std::unique_ptr<ITrajectory> ahead = created.GetValue();
            if (!ahead)
                throw std::logic_error("Trajectory does not exist");
            const std::shared_ptr<Core> owner = Lock(weak);
            Filter::MatchParameters parameters;
            parameters.coordinates = owner->history->GetCoordinates();
            parameters.accuracies = owner->history->GetAccuracies();
            parameters.timeStamps = owner->history->GetTimeStamps();
            // A Reset between Modify and this step leaves nothing to match.
            if (parameters.coordinates.empty())
                throw std::logic_error("Map matching history cleared");
            return ComputeSnapPoint(facade, owner->executors.pool, owner->timeWatcher, std::move(ahead), parameters,
                                    constraints);
        },
        core.executors.pool);

    const auto joined = snap.Then(
        "RoadSnappingJoin",
        [weak, trace,
         routes = core.routes](Library::CFuture<ComputeSnapPointResult> snapped) -> Library::CFuture<SnapAndRoute>
        {
            ComputeSnapPointResult result = snapped.GetValue();
            // An invalid route position makes the publishing step skip the callback but still
            // publish the snapped place.
            if (!result.currentCandidate || !trace)
                return Library::MakeReadyFuture(SnapAndRoute{std::move(result), RoutePosition::Invalid()});
            // The route source is not null here, since a trace can only have come from it. The
            // weak pointer lets the route step notice that the snapper is gone.
            return ComputeRoutePosition(*routes, trace, result, std::weak_ptr<const void>(weak))
                .Then(
                    [result](Library::CFuture<RoutePosition> position) {
                        return SnapAndRoute{result, position.GetValue()};
                    },
                    Library::InlineExecutor());
        },
        core.executors.pool);

    const auto published = joined.Then(
        "RoadSnappingPublish",
        [weak, run, epoch, bundle, facade](Library::CFuture<SnapAndRoute> done)
        {
            const std::shared_ptr<Core> owner = Lock(weak);
            // Rethrows the failure of an earlier step before anything shared is changed.
            const auto [snapped, routePosition] = done.GetValue();
            // Overtaken by the deadline or by a Reset: the trace it matched is not the snapper's any more.
            if (!owner->state.IsCurrent(run, epoch))
                throw no_match{};
            // Comes before the candidate check, so stale fixes leave the trace even when this fix
            // finds no road.
            owner->history->RemoveOldest(snapped.staleFixes);
            if (!snapped.currentCandidate || routePosition.IsHidden())
                throw no_match{};
            if (routePosition.IsValid())
                owner->routePositionCallback(units::length::meter_t(routePosition.distance), routePosition.routeId,
                                             routePosition.IsOnRoute());
            Position::CLocationBundle out = Snapped(bundle, snapped, *facade);
            // Held before it is stored, so the next fix is compared with the place published and
            // not with the one discarded.
            HoldWhenBehind(owner->lastBundle, out);
            owner->lastBundle = out;
            // Finished before the future completes, so a continuation on the result can already
            // start the next snap.
            owner->state.Finish(run);
            return out;
        },
        core.executors.engine);

    // Say run 7 passes 900 ms: its future fails and the handler below frees the snapper for run 8.
    // When run 7 reaches the publishing step late, its number is no longer current and its result
    // is dropped.
    const auto limited = Library::Timeout(published, kChainDeadline, road_snapping_timeout_error{}, core.timeWatcher);
    limited.OnFailure(
        "RoadSnappingFailed",
        [weak, run](std::exception_ptr)
        {
            // Also ends runs whose step threw, no_match included. With the snapper gone there is
            // no flag left to clear.
            if (const std::shared_ptr<Core> owner = weak.lock())
                owner->state.Finish(run);
        },
        core.executors.pool);
    return limited;
}
}  // namespace Position::MapMatching
