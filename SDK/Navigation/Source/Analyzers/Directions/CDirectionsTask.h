#pragma once

#include "Navigation/Source/Analyzers/Results/CDirectionInfo.h"

#include "Library/Source/Async/CFutureFwd.h"

#include <memory>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Position
{
class ITrajectory;
}  // namespace Position

namespace Routing
{
class CRouteTrace;
}  // namespace Routing

namespace Navigation
{
// One computation of the next two manoeuvres from the route trace and of the tunnel from the trajectory: the next
// junction of the route part, and the one after it (past a roundabout's exit); a tunnel that goes on beyond the
// next junction puts that junction second. It stamps the next junction's first seen tick, moves the trajectory and
// reads the route trace, both its own.
//
//   CDirectionsTask::CreateTask(trace, trajectory, pool).Then("Publish", ..., dispatcher);
class CDirectionsTask
{
public:
    static constexpr double kTunnelBeforeJunctionMetres = 200.0;

    static Library::CFuture<CDirectionInfo> CreateTask(std::shared_ptr<Routing::CRouteTrace> trace,
                                                       std::shared_ptr<Position::ITrajectory> trajectory,
                                                       Library::IExecutor& pool);

    CDirectionsTask(std::shared_ptr<Routing::CRouteTrace> trace, std::shared_ptr<Position::ITrajectory> trajectory);

    // Fills the default record; it stays default where the trace finds no junction ahead.
    void UpdateStatus(CDirectionInfo& info);

private:
    std::shared_ptr<Position::ITrajectory> m_pTrajectory;
    std::shared_ptr<Routing::CRouteTrace> m_pRouteTrace;
};
}  // namespace Navigation
