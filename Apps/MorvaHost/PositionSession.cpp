/*
 * Carries work from the command's thread to the engine thread and polls conditions there while the
 * command's clock keeps the deadline.
 */
#include "MorvaHost/PositionSession.h"

#include "MorvaHost/CommandClock.h"

#include "Library/Source/Threading/LFThreadPool.h"

namespace MorvaHost
{
Position::SimulationScheduling PositionSession::Scheduling()
{
    const Context::CEngineContext& engine = m_routing.Search().Engine();
    return {engine.Dispatcher(), engine.Timer(), engine.CommonPool()};
}

void PositionSession::OnEngine(const std::function<void()>& work)
{
    Context::CEngineContext::Running().OnEngine(work);
}

bool PositionSession::WaitOnEngine(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    return CommandClock::RunUntil(
        [&]
        {
            // Filled through the reference capture: OnEngine returns only after the work ran, so
            // the value read below is this poll's.
            bool holds = false;
            OnEngine([&] { holds = condition(); });
            return holds;
        },
        deadline);
}
}  // namespace MorvaHost
