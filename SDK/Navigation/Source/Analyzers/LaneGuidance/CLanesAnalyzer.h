#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"

#include "Library/Source/Async/CFuture.h"
#include "Position/Source/Position/Location/CLocation.h"

#include <cstdint>
#include <memory>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Routing
{
class CRouteTrace;
class IRoute;
}  // namespace Routing

namespace Navigation
{
class LanesAnalyzerCompute;

// One run of the lane computation on a pool: the lanes of the junctions ahead, not yet active.
class CLanesAnalyzerTask
{
public:
    static Library::CFuture<CLanesInfo> CreateTask(const std::shared_ptr<Position::ITrajectory>& trajectory,
                                                   std::shared_ptr<LanesAnalyzerCompute> compute,
                                                   const Position::CLocation& location, Library::IExecutor& pool);
    // The vehicle's trajectory distance and the computation's roads.
    void UpdateStatus(CLanesInfo& info);

private:
    std::shared_ptr<Position::ITrajectory> m_trajectory;
    std::shared_ptr<LanesAnalyzerCompute> m_compute;
    Position::CLocation m_location;
};

// The lane guidance of the junctions ahead (kind Lanes) while a car route is followed, run at each fix (the
// instructions say its lanes after it): each run computes the route
// roads with their highlighted lanes on the analyzers' pool, decides whether they are to be shown now (active while
// a road in view has a lane the route does not use, and 3 s after), and publishes the result on m_lanesChanged when
// it differs from the last. Off the route and on foot it publishes the empty result.
class CLanesAnalyzer : public CBaseAnalyzer
{
public:
    explicit CLanesAnalyzer(CWarnAnalyzerManager* manager);

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;
    // Dispatcher: the computation starts afresh, at once or, while a run goes on, at the next PrepareParams.
    void OnRouteChanged(std::shared_ptr<Routing::IRoute> route);
    void Reset();

private:
    // Sets the active flag of the info (dispatcher).
    void CheckVisibility(CLanesInfo& info);
    // Publication a dispatcher turn later; the run ends.
    void Notify(const CLanesInfo& info);

    CLanesInfo m_lastInfo;
    std::shared_ptr<Routing::CRouteTrace> m_routeTrace;
    std::shared_ptr<Position::ITrajectory> m_trajectory;
    Position::CLocation m_location;
    std::shared_ptr<LanesAnalyzerCompute> m_compute;
    uint32_t m_visibleUntil = 0;  // application tick; 0 while the hold has not started
    bool m_bResetPending = false;
};
}  // namespace Navigation
