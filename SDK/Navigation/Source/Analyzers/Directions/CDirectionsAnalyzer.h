#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Results/CDirectionInfo.h"

#include <memory>

namespace Routing
{
class CRouteTrace;
}  // namespace Routing

namespace Navigation
{
// The next two manoeuvres of the route followed and the tunnel ahead: each run computes them on the common pool
// (CDirectionsTask) and publishes the record when it changed; off the route, the empty record.
class CDirectionsAnalyzer : public CBaseAnalyzer
{
public:
    using CBaseAnalyzer::CBaseAnalyzer;

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;

private:
    // Publication a dispatcher turn later; the run ends.
    void Notify(CDirectionInfo info);

    CDirectionInfo m_lastValue;
    std::shared_ptr<Position::ITrajectory> m_pTrajectory;
    std::shared_ptr<Routing::CRouteTrace> m_pRouteTrace;
};
}  // namespace Navigation
