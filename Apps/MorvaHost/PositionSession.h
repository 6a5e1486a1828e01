#pragma once

#include "MorvaHost/RoutingSession.h"

#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Simulation/SimulationScheduling.h"

#include <chrono>
#include <functional>

namespace MorvaHost
{
// The routing session's engine with the position module, whose timers and simulated sources the engine timer
// paces.
class PositionSession
{
public:
    PositionSession() : m_routing({Context::EModule::Routing, Context::EModule::Position}) {}
    PositionSession(const PositionSession&) = delete;
    PositionSession& operator=(const PositionSession&) = delete;

    RoutingSession& Routing() { return m_routing; }
    Position::CSDKPosition& Module() { return m_routing.Search().Engine().Position(); }
    // What a simulated source runs on in this engine.
    Position::SimulationScheduling Scheduling();

    // Runs the work on the engine thread of the command's engine and returns once it ran; throws
    // std::runtime_error when it could not run.
    static void OnEngine(const std::function<void()>& work);
    // Asks until the condition holds (on the engine thread) or the deadline passes on the command's clock
    // (CommandClock.h); false when it passed.
    static bool WaitOnEngine(const std::function<bool()>& condition, std::chrono::milliseconds deadline);

private:
    RoutingSession m_routing;
};
}  // namespace MorvaHost
