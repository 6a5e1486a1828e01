/*
 * Computes the lanes of the roads ahead on a pool and decides on the dispatcher whether they are
 * to be shown. PrepareParams takes the vehicle's state, the task fills a CLanesInfo,
 * CheckVisibility sets its active flag and Notify publishes it if it changed. The
 * LanesAnalyzerCompute object is shared between the analyzer and its tasks and lasts across runs,
 * so it is reset between runs and not during one. The hold time in m_visibleUntil also outlasts a
 * run and keeps the lanes shown for a while.
 */
#include "Navigation/Source/Analyzers/LaneGuidance/CLanesAnalyzer.h"

#include "Navigation/Source/Analyzers/Framework/CWarnAnalyzerManager.h"
#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "PAL/System/CLowTime.h"

#include <utility>

namespace Navigation
{
namespace
{
constexpr uint32_t kHoldMilliseconds = 3000;

// How far ahead of the vehicle the lanes are looked at: farther on faster roads.
double ViewLength(const Position::ITrajectory::Road& road)
{
    if (!road)
        return 70.0;
    const MapReader::CRoadFerryAttribute& attributes = road->GetAttribute();
    // Road class goes before speed: a controlled-access road gets 200 m whatever its limit.
    if (attributes.GetAttribute(MapReader::ControlledAccess) != 0)
        return 200.0;
    // A value of 70 already gives 150 m, 69 still gives 70 m.
    return attributes.GetAttribute(MapReader::SpeedRestriction) > 69 ? 150.0 : 70.0;
}

// A lane the route does not use and that is not an exit or entrance lane: the driver has a choice to be shown.
bool HasLaneToAvoid(const CRouteRoadData& road)
{
    for (const CLaneInfo& lane : road.m_lanes)
    {
        if (!lane.IsHighlighted() && lane.GetLaneType() != 1)
            return true;
    }
    return false;
}
}  // namespace

Library::CFuture<CLanesInfo> CLanesAnalyzerTask::CreateTask(const std::shared_ptr<Position::ITrajectory>& trajectory,
                                                           std::shared_ptr<LanesAnalyzerCompute> compute,
                                                           const Position::CLocation& location,
                                                           Library::IExecutor& pool)
{
    CLanesAnalyzerTask task;
    task.m_trajectory = trajectory;
    task.m_compute = std::move(compute);
    task.m_location = location;
    return Library::Async("LanesComputed", pool,
                          [task]() mutable
                          {
                              CLanesInfo info;
                              task.UpdateStatus(info);
                              return info;
                          });
}

void CLanesAnalyzerTask::UpdateStatus(CLanesInfo& info)
{
    // Read before the trajectory is handed to the computation, so this is the distance at the
    // start of the run.
    info.m_dDistance = m_trajectory->DistanceFromStart();
    m_compute->Compute(m_trajectory, info.m_roads);
}

CLanesAnalyzer::CLanesAnalyzer(CWarnAnalyzerManager* manager)
    : CBaseAnalyzer(manager, EPace::EachFix),
      m_compute(std::make_shared<LanesAnalyzerCompute>(&Services().mapReader, &Services().maps))
{
    Signals().m_currentRouteChanged.connect(this, &CLanesAnalyzer::OnRouteChanged);
}

void CLanesAnalyzer::OnRouteChanged(std::shared_ptr<Routing::IRoute>)
{
    // A task on the pool may be using m_compute at this moment, so the reset waits for the next
    // PrepareParams.
    if (IsRunning())
        m_bResetPending = true;
    else
        Reset();
}

void CLanesAnalyzer::Reset()
{
    m_compute->Reset();
    m_visibleUntil = 0;
}

void CLanesAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory)
{
    // Trajectories are compared by id, and a missing one on either side is no change. The test
    // must come before m_trajectory is replaced below, as it needs the old one.
    if (m_bResetPending || (m_trajectory && trajectory && m_trajectory->GetId() != trajectory->GetId()))
    {
        Reset();
        m_bResetPending = false;
    }
    Position::ISDKPosition& position = Services().position;
    const Position::CLocationBundle& bundle = position.GetLocation();
    m_location = bundle.m_snapped.IsValid() ? bundle.m_snapped : bundle.m_raw;
    m_routeTrace = position.GetCurrentRouteTrace();
    m_trajectory = std::move(trajectory);
}

void CLanesAnalyzer::AnalyzerTask()
{
    // The empty result is published instead of skipping the run, so lanes shown earlier disappear.
    if (!m_trajectory || !m_routeTrace || m_routeTrace->GetCurrentVehicleType() == Routing::Pedestrian ||
        m_routeTrace->GetStatus().IsOutOfRoute())
    {
        Notify(CLanesInfo());
        return;
    }
    const std::shared_ptr<CLanesAnalyzer> self = SharedSelf<CLanesAnalyzer>();
    Started();
    CLanesAnalyzerTask::CreateTask(m_trajectory, m_compute, m_location, Manager().AnalyzersPool())
        .Then(
            "LanesFound",
            [self](Library::CFuture<CLanesInfo> computed)
            {
                CLanesInfo info = computed.GetValue();
                // Has to come before Notify: it compares the new roads with m_lastInfo, and the
                // flag it sets is part of what is published.
                self->CheckVisibility(info);
                self->Notify(info);
            },
            Services().dispatcher)
        .OnFailure(
            "LanesFailed", [self](std::exception_ptr) { self->Finished(); }, Services().commonPool);
}

void CLanesAnalyzer::CheckVisibility(CLanesInfo& info)
{
    // The lanes stay inactive until the vehicle reaches the first road: if that starts at 400 m
    // along the route, a vehicle at 350 m sees nothing yet.
    info.m_bActive = m_location.IsValid() && !info.m_roads.empty() &&
                     info.m_dDistance >= info.m_roads.front().m_dRouteStartDistance;
    // Other roads than last time end the old hold, so the new ones get their own three seconds.
    if (info.m_roads != m_lastInfo.m_roads)
        m_visibleUntil = 0;
    if (!info.m_bActive)
        return;
    // A limit along the route: at 1000 m on a controlled-access road it is 1200 m, and a road
    // starting at 1250 m is not looked at yet.
    const double limit = info.m_dDistance.value() + ViewLength(m_trajectory->CurrentRoad());
    const uint32_t now = CLowTime::TimeGetTickApp();
    // Goes from the farthest road back towards the vehicle.
    for (auto road = info.m_roads.rbegin(); road != info.m_roads.rend(); ++road)
    {
        if (road->m_dRouteStartDistance.value() > limit)
            continue;
        if (HasLaneToAvoid(*road))
        {
            // Renewed at each fix while such a lane is in view, so the three seconds count from
            // the last time it was seen.
            m_visibleUntil = now + kHoldMilliseconds;
            return;
        }
        // This road starts behind the vehicle, so those before it in the list are already passed
        // and no longer matter.
        if (info.m_dDistance > road->m_dRouteStartDistance)
            break;
    }
    // With no lane to avoid and no hold running, the lanes are still shown briefly. A hold begun
    // at tick 10000 lasts through 13000, and at 13001 the flag goes off. Later fixes do not extend
    // it, because the value is no longer 0.
    if (m_visibleUntil == 0)
        m_visibleUntil = now + kHoldMilliseconds;
    if (now > m_visibleUntil)
        info.m_bActive = false;
}

void CLanesAnalyzer::Notify(const CLanesInfo& info)
{
    PublishChanged("LanesPublish", info, m_lastInfo, Signals().m_lanesChanged);
}

void CLanesAnalyzer::NotifyWithLastValue(bool reset)
{
    // A reset sends an empty result to the listeners but keeps m_lastInfo, which later runs are
    // still compared with.
    Signals().m_lanesChanged.emit(reset ? CLanesInfo() : m_lastInfo);
}
}  // namespace Navigation
