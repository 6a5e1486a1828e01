/*
 * Fetches the position module's route trace, reads the remaining distance, time and progress from
 * it on the common pool, and returns to the dispatcher to publish the result. PrepareParams has to
 * run before AnalyzerTask, which works on the trace stored there. Both outcomes of a run, the
 * computed info and the default one for no route, go through Notify, where m_lastInfo is compared
 * and replaced.
 */
#include "Navigation/Source/Analyzers/OnRouteInfo/COnRouteInfoAnalyzer.h"

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Dispatcher/CDispatcher.h"

namespace Navigation
{
void COnRouteInfoAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&&)
{
    m_pRouteTrace = Services().position.GetCurrentRouteTrace();
}

void COnRouteInfoAnalyzer::AnalyzerTask()
{
    if (!m_pRouteTrace || m_pRouteTrace->GetStatus().IsOutOfRoute())
    {
        Notify(COnRouteInfo());
        return;
    }
    // The pool job holds its own reference, so the trace outlives a later PrepareParams that
    // replaces the member.
    const std::shared_ptr<Routing::CRouteTrace> trace = m_pRouteTrace;
    Library::CFuture<COnRouteInfo> computed =
        Library::Async("OnRouteInfo", Services().commonPool, [trace] { return RouteInfo(*trace); });
    const std::shared_ptr<COnRouteInfoAnalyzer> self = SharedSelf<COnRouteInfoAnalyzer>();
    Started();
    // GetValue rethrows a failed computation, which skips Notify and reaches OnFailure: the run
    // then ends with nothing published.
    computed
        .Then(
            "OnRouteInfoNotify", [self](Library::CFuture<COnRouteInfo> info) { self->Notify(info.GetValue()); },
            Services().dispatcher)
        .OnFailure(
            "OnRouteInfoFailed", [self](std::exception_ptr) { self->Finished(); }, Services().commonPool);
}

void COnRouteInfoAnalyzer::NotifyWithLastValue(bool reset)
{
    // A reset emits the default info without storing it, so m_lastInfo stays the reference for
    // later comparisons.
    Signals().m_onRouteInfoChanged.emit(reset ? COnRouteInfo() : m_lastInfo);
}

COnRouteInfo COnRouteInfoAnalyzer::RouteInfo(Routing::CRouteTrace& trace)
{
    const units::length::meter_t distanceToEnd(trace.GetDistanceToEnd());
    const units::time::second_t timeToEnd(trace.GetTimeToEnd());
    const double length = trace.GetRouteLength();
    // A route of no length gives 0 instead of a division by zero; 2500 m driven of 10000 m gives
    // 0.25.
    const float progress =
        UnitsEqual(length, 0.0) ? 0.0f : static_cast<float>(trace.GetDistanceFromRouteStart() / length);
    return COnRouteInfo(distanceToEnd, timeToEnd, progress);
}

void COnRouteInfoAnalyzer::Notify(const COnRouteInfo& info)
{
    PublishLater("OnRouteInfoPublish",
                 [this, info]
                 {
                     if (info == m_lastInfo)
                         return;
                     m_lastInfo = info;
                     Signals().m_onRouteInfoChanged.emit(info);
                 });
}
}  // namespace Navigation
