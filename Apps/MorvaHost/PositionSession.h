#pragma once

#include "MorvaHost/RoutingSession.h"

#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Simulation/SimulationScheduling.h"

#include <chrono>
#include <functional>
#include <vector>

namespace MorvaHost
{
// The routing session's engine with the position module, whose timers and simulated sources the engine timer
// paces, and the further modules asked for.
class PositionSession
{
public:
    explicit PositionSession(std::vector<Context::EModule> more = {}) : m_routing(WithPosition(std::move(more))) {}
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
    static std::vector<Context::EModule> WithPosition(std::vector<Context::EModule> modules)
    {
        modules.insert(modules.begin(), {Context::EModule::Routing, Context::EModule::Position});
        return modules;
    }

    RoutingSession m_routing;
};
}  // namespace MorvaHost
