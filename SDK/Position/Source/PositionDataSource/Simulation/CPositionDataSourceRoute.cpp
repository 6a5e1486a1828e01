/*
 * Moves a trace along a route on a repeating timer and emits each place it reaches as a simulated
 * location. The trace holds the position; the trajectory, created asynchronously, is kept at the
 * same distance and supplies the road whose speed drives the next step. Each tick advances the
 * trace, brings the trajectory level with it and then notifies. A timer id of 0 means that no
 * drive is under way, which decides whether a start begins anew or resumes.
 */
#include "Position/Source/PositionDataSource/Simulation/CPositionDataSourceRoute.h"

#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PositionDataSource/Simulation/SimulationTimer.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Time/MorvaUtc.h"
#include "Library/Source/Time/Runtime.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "PAL/System/CLowThread.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include <algorithm>
#include <utility>

namespace Position
{
namespace
{
using Status = CLocationStatus;

constexpr int32_t kTickMs = 1000;
constexpr double kAccuracyMetres = 0.1;
}  // namespace

CPositionDataSourceRoute::CPositionDataSourceRoute(SimulationScheduling scheduling,
                                                   std::shared_ptr<Routing::IRoute> route,
                                                   Trajectory::CTrajectoryFactory& trajectories)
    : m_scheduling(scheduling), m_pRoute(std::move(route))
{
    if (!m_pRoute)
        return;
    m_pTrace = std::make_shared<Routing::CRouteTrace>(m_pRoute, 0, 0);
    m_pTrace->ResetToStart();
    // Trajectory creation gets a trace of its own: the ticks move this one meanwhile.
    trajectories.Create(Trajectory::Policy::Incremental, std::make_shared<Routing::CRouteTrace>(m_pTrace.get()))
        .Then(
            "RouteSimulatorTrajectory",
            [this, alive = std::weak_ptr<bool>(m_alive)](Library::CFuture<std::unique_ptr<ITrajectory>> trajectory)
            {
                std::unique_ptr<ITrajectory> created = trajectory.GetValue();
                // The callback holds a bare this, so the token is checked before any member is
                // touched; a null trajectory leaves the state as it was.
                if (!alive.lock() || !created)
                    return;
                m_pTrajectory = std::move(created);
                // A start or seek may have moved the trace while the trajectory was being created.
                m_pTrajectory->SetPosition(units::length::meter_t(m_pTrace->GetDistanceFromRouteStart()));
                // StartUpdating does not wait for the trajectory, so a drive already Running or
                // Paused keeps its state here.
                if (m_state != ESimulationState::Stopped && m_state != ESimulationState::Running &&
                    m_state != ESimulationState::Paused)
                    ChangeState(ESimulationState::Stopped);
            },
            m_scheduling.dispatcher);
}

CPositionDataSourceRoute::~CPositionDataSourceRoute()
{
    const auto retire = [this]
    {
        // Expires the token the trajectory callback checks; the ticks are cancelled with it
        // because they call into this object.
        m_alive.reset();
        SimulationTimer::Cancel(m_scheduling, std::exchange(m_nTimerId, 0));
    };
    // Off the main thread the retiring goes through the dispatcher, where ticks and the callback
    // run; if RunSync returns false, it is done right here.
    if (CLowThread::ThreadIsMain() ||
        !m_scheduling.dispatcher.RunSync(Library::CDispatchedHandler::Create("RetireRouteSimulator", retire)))
        retire();
}

void CPositionDataSourceRoute::StartUpdating()
{
    EmitStatus(Status::ELocationStatus::Started);
    if (!m_pTrace)
        return;
    // A paused drive still has its timer and resumes in place. After a stop or the end the id is
    // 0, so the drive starts over, even if a seek came in between.
    if (m_nTimerId == 0)
    {
        ToRouteStart();
        m_nTimerId = SimulationTimer::Repeating(m_scheduling, "RouteSimulatorTick", kTickMs, [this] { Tick(); });
    }
    ChangeState(ESimulationState::Running);
}

void CPositionDataSourceRoute::StopUpdating()
{
    SimulationTimer::Cancel(m_scheduling, std::exchange(m_nTimerId, 0));
    if (m_pTrace)
    {
        ChangeState(ESimulationState::Stopped);
        ToRouteStart();
    }
    EmitStatus(Status::ELocationStatus::Stopped);
}

void CPositionDataSourceRoute::Pause()
{
    if (m_pTrace)
        ChangeState(ESimulationState::Paused);
    EmitStatus(Status::ELocationStatus::Paused);
}

void CPositionDataSourceRoute::Repeat(bool repeat)
{
    m_bRepeat = repeat;
}

void CPositionDataSourceRoute::SeekTo(int percent)
{
    if (!m_pTrace)
        return;
    m_pTrace->ResetToStart();
    // The move is relative, hence the reset before it: 25 percent of 8000 m moves the trace 2000 m
    // from the start.
    m_pTrace->MoveByDist(m_pTrace->GetRouteLength() * percent / 100.0, false);
    if (m_pTrajectory)
        m_pTrajectory->SetPosition(units::length::meter_t(m_pTrace->GetDistanceFromRouteStart()));
}

void CPositionDataSourceRoute::SetSpeedMultiplier(float multiplier)
{
    if (multiplier > 0.0f)
        m_fMultiplier = multiplier;
}

void CPositionDataSourceRoute::Tick()
{
    if (!m_pTrace)
        return;
    if (m_state == ESimulationState::Paused)
    {
        // Movement is measured by elapsed time, so the time is renewed on each paused tick;
        // otherwise the first tick after resuming would cover the whole pause.
        m_pTrace->UpdateSpeedTime();
        return;
    }
    const float roadSpeed = RoadSpeed();
    const bool moved = roadSpeed > 0.0f ? m_pTrace->MoveByElapsedTimeWithSpeed(roadSpeed * m_fMultiplier)
                                        : m_pTrace->MoveByElapsedTime(m_fMultiplier);
    // No movement is taken as the end of the route. Notify still runs below, so the last place
    // follows the Finished signal, or the route start when repeating.
    if (!moved)
    {
        if (m_bRepeat)
            SeekTo(0);
        else
        {
            SimulationTimer::Cancel(m_scheduling, std::exchange(m_nTimerId, 0));
            ChangeState(ESimulationState::Finished);
        }
    }
    if (m_pTrajectory)
        m_pTrajectory->SetPosition(units::length::meter_t(m_pTrace->GetDistanceFromRouteStart()));
    Notify();
}

void CPositionDataSourceRoute::Notify()
{
    const Routing::COnRouteStatus& place = m_pTrace->GetStatus();
    const float averageSpeed = m_pTrace->GetCurrentPartAvgSpeed();
    // Until the trajectory arrives the trace moves on, but no location is emitted.
    if (!m_pTrajectory || !CLocation(place.m_position).IsValid())
        return;
    const float roadSpeed = RoadSpeed();
    // A 50 km/h road with multiplier 2 gives 100 km/h, emitted as about 27.8 m/s.
    const double kmh = static_cast<double>((roadSpeed > 0.0f ? roadSpeed : averageSpeed) * m_fMultiplier);
    const CLocation location(place.m_position, units::length::meter_t(0.0), units::length::meter_t(kAccuracyMetres),
                             place.m_heading, Library::SpeedT<double>(kmh / 3.6), Library::Timestamp::Runtime_t::Now(),
                             Library::Timestamp::MorvaUtc_t::Now());
    const double length = m_pTrace->GetRouteLength();
    const float progress = length > 0.0 ? static_cast<float>(m_pTrace->GetDistanceFromRouteStart() / length) : 0.0f;
    const CLocationBundle bundle = SimulatedBundle(location);
    m_simulatedLocationUpdated.emit(bundle, progress);
    m_locationUpdated.emit(bundle);
}

void CPositionDataSourceRoute::ToRouteStart()
{
    m_pTrace->ResetToStart();
    if (m_pTrajectory)
        m_pTrajectory->SetPosition(units::length::meter_t(0.0));
}

float CPositionDataSourceRoute::RoadSpeed() const
{
    const ITrajectory::Road road = m_pTrajectory ? m_pTrajectory->CurrentRoad() : nullptr;
    if (!road)
        return 0.0f;
    const auto& levels = MapReader::IRoadExtended::SpeedLevels();
    // An attribute beyond the table takes the last speed level.
    const uint32_t category = std::min<uint32_t>(road->GetAttribute().GetAttribute(1), levels.size() - 1);
    return static_cast<float>(levels[category]);
}

void CPositionDataSourceRoute::ChangeState(ESimulationState state)
{
    if (m_state == state)
        return;
    // Set before the signal, so a handler that asks GetState gets the new state.
    m_state = state;
    m_simulationStateChanged.emit(state);
}

void CPositionDataSourceRoute::EmitStatus(CLocationStatus::ELocationStatus status)
{
    m_statusChanged.emit(CLocationStatus(status, Status::ELocationSource::Simulation, Status::ELocationType::Regular));
}
}  // namespace Position
