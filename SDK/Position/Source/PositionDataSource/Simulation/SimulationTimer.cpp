#include "Position/Source/PositionDataSource/Simulation/SimulationTimer.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "PAL/System/CLowThread.h"
#include "Root/Source/Base/CSingleton.h"

#include <utility>

namespace Position::SimulationTimer
{
namespace
{
Library::CTimer& Timer()
{
    return Root::CSingleton<Library::CTimer>::ref();
}
}  // namespace

uint32_t Repeating(const char* name, int32_t periodMs, std::function<void()> tick)
{
    return Timer().Schedule(name, periodMs, std::move(tick), true);
}

void Cancel(uint32_t id)
{
    if (id != 0)
        Timer().Cancel(id);
}

void CancelOnDispatcher(uint32_t id)
{
    if (id == 0)
        return;
    // A dispatcher that is not running runs no tick either.
    if (CLowThread::ThreadIsMain() ||
        !Root::CSingleton<Library::CDispatcher>::ref().RunSync(
            Library::CDispatchedHandler::Create("CancelSimulationTimer", [id] { Cancel(id); })))
        Cancel(id);
}
}  // namespace Position::SimulationTimer
