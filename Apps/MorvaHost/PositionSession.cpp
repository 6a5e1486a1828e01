#include "MorvaHost/PositionSession.h"

#include "MorvaHost/CommandClock.h"

namespace MorvaHost
{
void PositionSession::OnEngine(const std::function<void()>& work)
{
    Context::CEngineContext::Running().OnEngine(work);
}

bool PositionSession::WaitOnEngine(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    return CommandClock::RunUntil(
        [&]
        {
            bool holds = false;
            OnEngine([&] { holds = condition(); });
            return holds;
        },
        deadline);
}
}  // namespace MorvaHost
