#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Results/CScoutInfo.h"

#include "Position/Source/Position/Location/CLocation.h"

#include <units.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
template <class T> class CFuture;
}  // namespace Library

namespace Routing
{
class CComputeRequest;
class CRouteTrace;
class IRoute;
class IRouteID;
}  // namespace Routing

namespace Search
{
class IReverseSearchResult;
}  // namespace Search

namespace Traffic
{
class CTrafficEntry;
}  // namespace Traffic

namespace Navigation
{
// The faster-route scout: every few minutes (ten, five for a route computed online, ten seconds while the remote
// control watches "scout") it computes a route from the vehicle to the destination, offline only when the traffic
// changed since it last asked, and publishes it when it saves enough time, with where it leaves the driven route and
// the area of the detour; a published route is withdrawn once the vehicle passes its split point, on a route change
// and when a later scout finds nothing better. Each launch ends in exactly one outcome: the comparison's result, an
// empty result on any failure, or an empty result when no outcome came within a minute.
class CScoutAnalyzer : public CBaseAnalyzer
{
public:
    explicit CScoutAnalyzer(CWarnAnalyzerManager* manager);
    ~CScoutAnalyzer() override;

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    // The last result (reset false) or the empty one; neither is played nor kept.
    void NotifyWithLastValue(bool reset) override;

    // Whether an offline scout is worth running: a car route computed offline, and traffic entries other than those
    // seen at the last question.
    virtual bool NeedToRunScout();
    // Whether a scout route beats the rest of the driven route; writes the time and length differences.
    virtual bool IsBetter(const std::shared_ptr<Routing::CRouteTrace>& trace,
                          const std::shared_ptr<Routing::IRoute>& scout, units::time::second_t& timeDiff,
                          units::length::meter_t& lengthDiff);
    // A split point and a detour rectangle.
    virtual bool IsResultValid(const CScoutInfo& info);

    // Seconds between two launches.
    unsigned int AnalyserUpdateInterval() const;

private:
    // The one way a result leaves the analyzer; a changed result with a route is also played. Ends the run.
    void Notify(const CScoutInfo& info);
    void RouteUpdated(std::shared_ptr<Routing::IRoute> route);

    // Launches (ScoutComputation.cpp).
    void TryRunScout();
    void TryRunScoutOnline();
    // A launch is pending from here until its outcome, its deadline or a route change.
    uint64_t BeginLaunch();
    void EndLaunch(uint64_t launch, const CScoutInfo& outcome);
    // The empty outcome of a launch that failed anywhere, or told nothing before its deadline.
    void FailLaunch(uint64_t launch);
    void AbandonLaunch();
    // A launch from the road where the vehicle is, handed to start on the dispatcher once it is found.
    using Start = void (CScoutAnalyzer::*)(uint64_t launch, const std::shared_ptr<Routing::CRouteTrace>& trace,
                                           const std::shared_ptr<Search::IReverseSearchResult>& selection);
    void Launch(Start start);
    void StartOffline(uint64_t launch, const std::shared_ptr<Routing::CRouteTrace>& trace,
                      const std::shared_ptr<Search::IReverseSearchResult>& selection);
    void StartOnline(uint64_t launch, const std::shared_ptr<Routing::CRouteTrace>& trace,
                     const std::shared_ptr<Search::IReverseSearchResult>& selection);
    void OfflineScoutFailed(std::shared_ptr<Routing::IRouteID> id, Routing::CComputeStatus::EResult result);

    // The comparison (ScoutComparison.cpp).
    void ScoutFinished(std::shared_ptr<Routing::IRouteID> id, std::shared_ptr<Routing::CRouteTrace> trace,
                       std::shared_ptr<Routing::IRoute> scout);
    // On the caller's thread; the work on the common pool.
    Library::CFuture<CScoutInfo> CompareWithOld(const std::shared_ptr<Routing::CRouteTrace>& trace,
                                                const std::shared_ptr<Routing::IRoute>& scout);
    void RemoteReportNewScoutRoute(bool better, double scoutTime, double remainingTime, double timeDiff) const;

    std::vector<std::shared_ptr<Traffic::CTrafficEntry>> m_trafficEntries;  // seen at the last question
    std::shared_ptr<Routing::CRouteTrace> m_pRouteTrace;
    std::shared_ptr<Position::ITrajectory> m_pTrajectory;  // only its presence counts
    Position::CLocation m_location;
    CScoutInfo m_lastInfo;
    uint32_t m_nLastRunTime = 0;  // engine seconds of the last launch or route change

    uint64_t m_nLaunches = 0;
    uint64_t m_nPendingLaunch = 0;                    // 0: none
    std::shared_ptr<Routing::IRouteID> m_pPendingId;  // the offline job of the pending launch
    uint32_t m_nDeadlineTimer = 0;
};
}  // namespace Navigation
