#pragma once

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/PositionDataSource/Simulation/ISDKPositionSimulator.h"
#include "Position/Source/PositionDataSource/Simulation/SimulationScheduling.h"

#include <cstdint>
#include <memory>

namespace Routing
{
class CRouteTrace;
class IRoute;
}  // namespace Routing

namespace Position
{
namespace Trajectory
{
class CTrajectoryFactory;
}  // namespace Trajectory

// Drives a computed route once a second on the engine timer, at the speed level of the road it is on (the route
// part's average speed while the trajectory has no road) times the speed multiplier. Unavailable until the
// trajectory along the route is ready, which gives the roads; an empty route stays Unavailable and only answers
// with its statuses. Lives on the dispatcher: its operations are called there and its ticks run there.
class CPositionDataSourceRoute : public ISDKPositionSimulator
{
public:
    // The trajectory along the route from the factory (the position module's), which outlives the drive's start.
    CPositionDataSourceRoute(SimulationScheduling scheduling, std::shared_ptr<Routing::IRoute> route,
                             Trajectory::CTrajectoryFactory& trajectories);
    ~CPositionDataSourceRoute() override;
    CPositionDataSourceRoute(const CPositionDataSourceRoute&) = delete;
    CPositionDataSourceRoute& operator=(const CPositionDataSourceRoute&) = delete;

    // From the route start, unless resuming a pause.
    void StartUpdating() override;
    void StopUpdating() override;
    // Ticks go on without moving; the pause does not count as driving time.
    void Pause() override;
    void Repeat(bool repeat) override;
    // To percent of the route's length (below 0 the start, above 100 the end).
    void SeekTo(int percent) override;
    // Ignored unless above 0: a drive that cannot move would count as having reached the end.
    void SetSpeedMultiplier(float multiplier) override;

    ESimulationState GetState() const { return m_state; }

private:
    void Tick();
    // The current place as a location, when there is one and the trajectory is ready.
    void Notify();
    void ToRouteStart();
    // km/h of the trajectory's current road; none without one.
    float RoadSpeed() const;
    void ChangeState(ESimulationState state);
    void EmitStatus(CLocationStatus::ELocationStatus status);

    const SimulationScheduling m_scheduling;
    std::shared_ptr<Routing::CRouteTrace> m_pTrace;
    std::unique_ptr<ITrajectory> m_pTrajectory;
    uint32_t m_nTimerId = 0;
    float m_fMultiplier = 1.0f;
    std::shared_ptr<Routing::IRoute> m_pRoute;
    ESimulationState m_state = ESimulationState::Unavailable;
    bool m_bRepeat = false;
    // Alive until the destructor retires it on the dispatcher, where the trajectory arrives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
}  // namespace Position
