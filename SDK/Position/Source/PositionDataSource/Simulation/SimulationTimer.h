#pragma once

#include "Position/Source/PositionDataSource/Simulation/SimulationScheduling.h"

#include <cstdint>
#include <functional>

// The engine timer as the simulated sources use it: repeating ticks on the dispatcher, cancelled so that no tick
// runs after the cancel returns.
namespace Position::SimulationTimer
{
uint32_t Repeating(const SimulationScheduling& on, const char* name, int32_t periodMs, std::function<void()> tick);
// For an id of 0 (no timer) nothing. On the dispatcher only: a tick already queued there could still run otherwise.
void Cancel(const SimulationScheduling& on, uint32_t id);
// From any thread: the cancel runs on the dispatcher and this returns after it.
void CancelOnDispatcher(const SimulationScheduling& on, uint32_t id);
}  // namespace Position::SimulationTimer
