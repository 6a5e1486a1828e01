#pragma once

#include "Position/Source/PositionDataSource/Simulation/ISDKPositionSimulator.h"
#include "Position/Source/PositionDataSource/Simulation/SimulationScheduling.h"

#include <cstdint>
#include <vector>

namespace Position
{
// Plays a list of points, one every 500 ms on the engine timer, as if each were 0.1 s from the next: the speed is
// the distance to the next point over 0.1 s and the course points at it; the last point is repeated, standing,
// until the list starts again (repeat) or the source stops. Lives on the dispatcher: its operations are called
// there and its ticks run there; the speed multiplier means nothing to it.
class CPositionDataSourceSimulator : public ISDKPositionSimulator
{
public:
    CPositionDataSourceSimulator(SimulationScheduling scheduling, const std::vector<Library::DOUBLEPOSITION>& points);
    ~CPositionDataSourceSimulator() override;
    CPositionDataSourceSimulator(const CPositionDataSourceSimulator&) = delete;
    CPositionDataSourceSimulator& operator=(const CPositionDataSourceSimulator&) = delete;

    // From the first point, unless resuming a pause.
    void StartUpdating() override;
    void StopUpdating() override;
    // Ticks go on and do nothing.
    void Pause() override;
    void Repeat(bool repeat) override;
    // To the point at percent (clamped to 0..100) of the list, rounded down.
    void SeekTo(int percent) override;
    void SetSpeedMultiplier(float) override {}

private:
    // What the timer runs.
    void Tick();
    void ChangeState(ESimulationState state);
    void CancelTimer();

    const SimulationScheduling m_scheduling;
    std::vector<Library::DOUBLEPOSITION> m_points;
    int32_t m_nIndex = 0;
    ESimulationState m_state = ESimulationState::Stopped;
    uint32_t m_nTimerId = 0;
    bool m_bRepeat = false;
};
}  // namespace Position
