#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Results/COnRouteInfo.h"

#include <memory>

namespace Routing
{
class CRouteTrace;
}  // namespace Routing

namespace Navigation
{
// How much of the followed route is left, read from the position module's route trace on the common pool and
// published when it changes; zeros off the route or without one.
class COnRouteInfoAnalyzer : public CBaseAnalyzer
{
public:
    using CBaseAnalyzer::CBaseAnalyzer;

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;

    // Fills the distance, time and share of the route from a trace (on any thread, with a trace of its own).
    static COnRouteInfo RouteInfo(Routing::CRouteTrace& trace);

private:
    // Publication from the dispatcher, always a turn later: a changed info is kept and emitted; the run ends.
    void Notify(const COnRouteInfo& info);

    COnRouteInfo m_lastInfo;
    std::shared_ptr<Routing::CRouteTrace> m_pRouteTrace;
};
}  // namespace Navigation
