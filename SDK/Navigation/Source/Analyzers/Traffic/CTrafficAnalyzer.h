#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Results/CTrafficInfo.h"

#include <limits>
#include <memory>

namespace Routing
{
class CRouteTrace;
class IRoute;
}  // namespace Routing

namespace Navigation
{
// The traffic on the rest of the followed route: each run has routing refresh the route's traffic stretches, reads
// the delay still ahead, rates it and publishes the info when it changed. A change is also heard as a warning once
// the changes since the last warning add up to more than five minutes either way, or when a delay, on this route or
// the one before, falls to zero.
class CTrafficAnalyzer : public CBaseAnalyzer
{
public:
    explicit CTrafficAnalyzer(CWarnAnalyzerManager* manager);
    ~CTrafficAnalyzer() override;

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;

private:
    // A new route: no delay seen on it yet.
    void RouteUpdated(std::shared_ptr<Routing::IRoute> route);
    // Publication from the dispatcher, always a turn later; the run ends.
    void Notify(const CTrafficInfo& info);
    // Whether the change deserves a warning; only inside a publication.
    void PlayWarnSound(const CTrafficInfo& info);

    static constexpr double kNoDelaySeen = std::numeric_limits<double>::max();

    double m_lastDelay = kNoDelaySeen;  // seconds, of the last info that reached the warning decision
    std::shared_ptr<Routing::CRouteTrace> m_pRouteTrace;
    CTrafficInfo m_lastInfo;
    // Seconds of delay change since the last warning; the analyzer's own, so that one drive does not inherit
    // another's.
    double m_dCumulatedDelay = 0.0;
    // The last delay seen was not zero: its fall to zero is heard. A new route keeps it.
    bool m_bDelaySeen = false;
};
}  // namespace Navigation
