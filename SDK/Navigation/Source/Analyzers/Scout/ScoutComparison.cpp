// The comparison of a scout route with the rest of the driven route: its traffic refreshed, whether it is better,
// and the result that says where it leaves the driven route and what its detour covers.

#include "Navigation/Source/Analyzers/Scout/CScoutAnalyzer.h"
#include "Navigation/Source/Analyzers/Scout/ScoutRouteComparison.h"

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "OnlineServices/OnlineRemoteControl/Source/ISDKOnlineRemoteControl.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>

namespace Navigation
{
namespace
{
const char* Word(bool holds)
{
    return holds ? "TRUE" : "false";
}
}  // namespace

// Runs the comparison as a chain on the dispatcher: the traffic of the driven route is refreshed,
// then that of the scout, and only then are the two compared, because IsBetter reads the delays of
// both. The chain ends in EndLaunch, or in FailLaunch when a step throws.
void CScoutAnalyzer::ScoutFinished(std::shared_ptr<Routing::IRouteID> id, std::shared_ptr<Routing::CRouteTrace> trace,
                                   std::shared_ptr<Routing::IRoute> scout)
{
    // Another launcher's scout, or this analyzer's after its launch ended.
    if (!id || id != m_pPendingId)
        return;
    // The number is taken now and carried through the chain, because by its end the deadline or a
    // route change may have closed this launch and another may be pending.
    const uint64_t launch = m_nPendingLaunch;
    // Once cleared, a repeated signal for the same job no longer matches; the null test above
    // keeps a null id from matching the cleared one.
    m_pPendingId.reset();
    // The steps hold this pointer, which keeps the analyzer alive until the chain is done.
    const std::shared_ptr<CScoutAnalyzer> self = SharedSelf<CScoutAnalyzer>();
    Library::CDispatcher& dispatcher = Services().dispatcher;
    Routing::ISDKRouting& routing = Services().routing;
    routing.UpdateTrafficDataOnRoute(trace->GetRoute())
        .Then(
            "ScoutScoutTraffic",
            [&routing, scout](Library::CFuture<std::shared_ptr<Routing::IRoute>>)
            { return routing.UpdateTrafficDataOnRoute(scout); },
            dispatcher)
        .Then(
            "ScoutCompare",
            [self, trace](Library::CFuture<std::shared_ptr<Routing::IRoute>> refreshed)
            { return self->CompareWithOld(trace, refreshed.GetValue()); },
            dispatcher)
        .Then(
            "ScoutCompared",
            [self, launch](Library::CFuture<CScoutInfo> info) { self->EndLaunch(launch, info.GetValue()); }, dispatcher)
        .OnFailure(
            "ScoutComparisonFailed", [self, launch](std::exception_ptr) { self->FailLaunch(launch); },
            dispatcher);
}

// A better scout gives a future that the pool fulfils with the full result. Any other scout gives
// an empty result at once, though it may first start a job that refreshes the driven route's
// durations.
Library::CFuture<CScoutInfo> CScoutAnalyzer::CompareWithOld(const std::shared_ptr<Routing::CRouteTrace>& trace,
                                                            const std::shared_ptr<Routing::IRoute>& scout)
{
    // The pool's work holds the analyzer weakly, so a queued task alone does not prolong its life.
    const std::weak_ptr<CScoutAnalyzer> self = WeakSelf<CScoutAnalyzer>();
    units::time::second_t timeDiff{0.0};
    units::length::meter_t lengthDiff{0.0};
    if (IsBetter(trace, scout, timeDiff, lengthDiff))
    {
        return Library::Async("ScoutResult", Services().commonPool,
                              [self, trace, scout, timeDiff, lengthDiff]
                              {
                                  CScoutInfo info;
                                  const std::shared_ptr<CScoutAnalyzer> analyzer = self.lock();
                                  if (!analyzer)
                                      return info;
                                  info.m_timeDiff = timeDiff;
                                  info.m_lengthDiff = lengthDiff;
                                  bool reachedEnd = false;
                                  // This call also writes the split point, and the next one writes
                                  // the detour rectangle. IsResultValid tests these two, so it has
                                  // to come after both.
                                  info.m_splitDistance = ScoutRouteComparison::CalculateSplitDistance(
                                      trace->GetRoute(), scout, info.m_splitPoint, reachedEnd);
                                  ScoutRouteComparison::GetScoutPartBoundary(trace->GetAssociatedWPPart(),
                                                                             scout->At(0).get(), info.m_detourBoundary);
                                  // The exception travels in the future to the failure step of
                                  // ScoutFinished, which ends the launch with an empty outcome.
                                  if (!analyzer->IsResultValid(info))
                                      throw std::logic_error("Scout has invalid bounding box");
                                  // Set last, since a route in the record is what marks it as a
                                  // faster route to Notify and AnalyzerTask.
                                  info.m_pRoute = scout;
                                  return info;
                              });
    }
    // The scout was computed later and may have newer times for the same road; with equal totals
    // there is nothing worth taking over.
    if (!UnitsEqual(timeDiff.value(), 0.0))
    {
        // Whether the scout follows the driven route to its end is found on the pool; the driven route, which the
        // dispatcher's readers share, changes on the dispatcher.
        const std::shared_ptr<Routing::IRoute> driven = trace->GetRoute();
        // Nobody waits for this job: the empty result below is returned at once, and the refresh
        // may come after the launch has ended.
        Library::Async("ScoutFollowsToEnd", Services().commonPool,
                       [driven, scout]
                       {
                           Library::LONGPOSITION split;
                           bool reachedEnd = false;
                           ScoutRouteComparison::CalculateSplitDistance(driven, scout, split, reachedEnd);
                           return reachedEnd;
                       })
            .Then(
                "ScoutDurationRefresh",
                [self, driven, scout](Library::CFuture<bool> followsToEnd)
                {
                    // The lock only asks whether the analyzer still exists; if it is gone, the
                    // driven route is left as it is.
                    if (self.lock() && followsToEnd.GetValue())
                        ScoutRouteComparison::UpdateDurationsAndTrafficOnRoute(driven, scout);
                },
                Services().dispatcher);
    }
    return Library::MakeReadyFuture(CScoutInfo());
}

bool CScoutAnalyzer::IsBetter(const std::shared_ptr<Routing::CRouteTrace>& trace,
                              const std::shared_ptr<Routing::IRoute>& scout, units::time::second_t& timeDiff,
                              units::length::meter_t& lengthDiff)
{
    // Both totals contain the traffic delay. With 3000 s to the end and 600 s of delay the driven
    // route needs 3600 s; a scout of 3000 s with 100 s of delay needs 3100 s, a difference of 500
    // s. The scout counts in full because it starts at the vehicle.
    const double remaining = Services().routing.GetDelayOnRoute(trace) + trace->GetTimeToEnd();
    const double remainingDistance = trace->GetDistanceToEnd();
    const double scoutTime = scout->Duration() + scout->GetRawTrafficFlags().GetOnRouteDelay();
    const ScoutRouteComparison::Times times = ScoutRouteComparison::Compare(remaining, scoutTime);
    // Both differences are written for a losing scout too, as CompareWithOld reads the time
    // difference on that path. The length difference is negative when the scout is shorter: 48 km
    // against 50 km remaining gives -2000 m.
    timeDiff = units::time::second_t(times.difference);
    lengthDiff = units::length::meter_t(scout->Length() - remainingDistance);
    RemoteReportNewScoutRoute(times.better, scoutTime, remaining, times.difference);
    return times.better;
}

void CScoutAnalyzer::RemoteReportNewScoutRoute(bool better, double scoutTime, double remainingTime,
                                               double timeDiff) const
{
    // The report is made only while the remote control watches the scout, the same flag that
    // shortens the launch interval.
    if (Online::RemoteControlFlags(Services().remoteControl) != "scout")
        return;
    const double share = static_cast<double>(ScoutRouteComparison::kSaveScoutCoefficient) * remainingTime;
    // Each message is a script call after the js: mark, so the quotes and brackets around the
    // numbers have to stay balanced. This first condition alone shows the direction: the
    // difference is absolute, so 3000 s against 3400 s gives 400 s whichever route is faster.
    MORVA_LOG(Trace) << "js:"
                     << "g.log('scout: nScoutTime < nRemainingTime: " << scoutTime << " s"
                     << " < " << remainingTime << " s"
                     << " = " << Word(remainingTime > scoutTime) << "');\n";
    MORVA_LOG(Trace) << "js:"
                     << "g.log('scout: nTimeDiff > MINIMAL_SAVE_TIME: " << timeDiff << " s"
                     << " > " << ScoutRouteComparison::kMinimalSaveTime << " s"
                     << " = " << Word(timeDiff > ScoutRouteComparison::kMinimalSaveTime) << "');\n";
    MORVA_LOG(Trace) << "js:"
                     << "g.log('scout: nTimeDiff > (SAVE_SCOUT_COEF * nRemainingTime): " << timeDiff << " s"
                     << " > " << share << " s"
                     << " = " << Word(timeDiff > share) << "');\n";
    MORVA_LOG(Trace) << "js:"
                     << "g.log('<b>CScoutAnalyzer::IsBetter=" << (better ? "YES" : "no") << "</b>');\n";
    // The first better route takes the watching flag away, so these reports stop and the launches
    // go back to their normal interval until the flag is set again.
    if (better)
        Services().remoteControl->SetFlags(Root::CString());
}
}  // namespace Navigation
