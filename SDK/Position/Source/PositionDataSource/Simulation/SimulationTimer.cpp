/*
 * Starts and cancels the repeating ticks of simulated sources, an id of 0 meaning no timer. A
 * cancel from another thread is passed to the dispatcher and waited for.
 */
#include "Position/Source/PositionDataSource/Simulation/SimulationTimer.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "PAL/System/CLowThread.h"

#include <utility>

namespace Position::SimulationTimer
{
uint32_t Repeating(const SimulationScheduling& on, const char* name, int32_t periodMs, std::function<void()> tick)
{
    return on.timer.Schedule(name, periodMs, std::move(tick), true);
}

void Cancel(const SimulationScheduling& on, uint32_t id)
{
    if (id != 0)
        on.timer.Cancel(id);
}

// The lambda may capture on by reference because RunSync is done with it on return; when RunSync
// reports failure, the cancel runs on the calling thread.
void CancelOnDispatcher(const SimulationScheduling& on, uint32_t id)
{
    if (id == 0)
        return;
    // A dispatcher that is not running runs no tick either.
    if (CLowThread::ThreadIsMain() || !on.dispatcher.RunSync(Library::CDispatchedHandler::Create(
                                          "CancelSimulationTimer", [&on, id] { Cancel(on, id); })))
        Cancel(on, id);
}
}  // namespace Position::SimulationTimer
