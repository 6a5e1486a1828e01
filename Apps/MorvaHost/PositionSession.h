#pragma once

#include "MorvaHost/RoutingSession.h"

#include <chrono>
#include <functional>

namespace Position
{
class CSDKPosition;
}  // namespace Position

namespace MorvaHost
{
// The routing session with the engine's shared search module and the position module initialised (the latter on
// the engine thread), and the engine timer that paces
// the module and the simulated sources; the module deinitialised and the timer stopped at the end.
class PositionSession
{
public:
    PositionSession();
    ~PositionSession();
    PositionSession(const PositionSession&) = delete;
    PositionSession& operator=(const PositionSession&) = delete;

    RoutingSession& Routing() { return m_routing; }
    static Position::CSDKPosition& Module();

    // Runs the work on the engine thread and returns once it ran; throws std::runtime_error when it could not run.
    static void OnEngine(const std::function<void()>& work);
    // Asks until the condition holds (on the engine thread) or the deadline passes on the command's clock
    // (CommandClock.h); false when it passed.
    static bool WaitOnEngine(const std::function<bool()>& condition, std::chrono::milliseconds deadline);

private:
    RoutingSession m_routing;
};
}  // namespace MorvaHost
