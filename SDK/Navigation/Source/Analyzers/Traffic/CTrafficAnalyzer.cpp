/*
 * Turns the position module's current trace into a published delay: routing refreshes the traffic
 * on the trace's route, then the delay is read with that same trace. PrepareParams must run before
 * AnalyzerTask, which works on the trace stored there. Every result goes through Notify, whose
 * deferred handler compares it with the last info, decides on the sound and then emits.
 */
#include "Navigation/Source/Analyzers/Traffic/CTrafficAnalyzer.h"

#include "Navigation/Source/Analyzers/Framework/CWarnAnalyzerManager.h"
#include "Navigation/Source/Analyzers/Results/UnitEquality.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Log/Log.h"

#include <cmath>

namespace Navigation
{
namespace
{
// Seconds of accumulated change that are worth a warning.
constexpr double kWarnedChange = 300.0;
}  // namespace

CTrafficAnalyzer::CTrafficAnalyzer(CWarnAnalyzerManager* manager) : CBaseAnalyzer(manager)
{
    Signals().m_currentRouteChanged.connect(this, &CTrafficAnalyzer::RouteUpdated);
}

CTrafficAnalyzer::~CTrafficAnalyzer() = default;

void CTrafficAnalyzer::RouteUpdated(std::shared_ptr<Routing::IRoute> route)
{
    // A null route changes nothing. The accumulated change also survives a new route: with 200 s
    // gathered on the old one, a first delay of 150 s makes 350 s and warns.
    if (route)
        m_lastDelay = kNoDelaySeen;
}

void CTrafficAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&&)
{
    m_pRouteTrace = Services().position.GetCurrentRouteTrace();
}

void CTrafficAnalyzer::AnalyzerTask()
{
    if (!m_pRouteTrace || m_pRouteTrace->GetCurrentVehicleType() == Routing::Pedestrian)
    {
        // An empty info withdraws a delay published earlier; when the last info was already empty,
        // Notify's handler drops it.
        Notify(CTrafficInfo());
        return;
    }
    Library::CFuture<std::shared_ptr<Routing::IRoute>> refreshed =
        Services().routing.UpdateTrafficDataOnRoute(m_pRouteTrace->GetRoute());
    // Held by both continuations, so the analyzer outlives the pending refresh.
    const std::shared_ptr<CTrafficAnalyzer> self = SharedSelf<CTrafficAnalyzer>();
    Started();
    // A later PrepareParams may replace m_pRouteTrace while the refresh is pending; the copy keeps
    // route and delay of one info from the same trace.
    const std::shared_ptr<Routing::CRouteTrace> trace = m_pRouteTrace;
    refreshed
        .Then(
            "TrafficDelay",
            [self, trace](Library::CFuture<std::shared_ptr<Routing::IRoute>>)
            {
                // Stopped during the refresh: nothing is published, but the run begun with Started
                // still has to end.
                if (self->IsStopped())
                    return self->Finished();
                const units::time::second_t delay(self->Services().routing.GetDelayOnRoute(trace));
                const CTrafficInfo info(trace->GetRoute(), delay);
                MORVA_LOG(Trace) << "Traffic delay on route " << info.m_delay.value() << " s";
                self->Notify(info);
            },
            Services().dispatcher)
        .OnFailure(
            "TrafficFailed", [self](std::exception_ptr) { self->Finished(); }, Services().commonPool);
}

void CTrafficAnalyzer::NotifyWithLastValue(bool reset)
{
    // m_lastInfo is kept on a reset, so a later call without one can send it again.
    Signals().m_trafficChanged.emit(reset ? CTrafficInfo() : m_lastInfo);
}

void CTrafficAnalyzer::Notify(const CTrafficInfo& info)
{
    PublishLater("TrafficPublish",
                 [this, info]
                 {
                     if (info == m_lastInfo)
                         return;
                     PlayWarnSound(info);
                     m_lastInfo = info;
                     Signals().m_trafficChanged.emit(info);
                 });
}

void CTrafficAnalyzer::PlayWarnSound(const CTrafficInfo& info)
{
    const double delay = info.m_delay.value();
    const bool noneSeen = UnitsEqual(m_lastDelay, kNoDelaySeen);
    // The sentinel is the largest double, so it must not be subtracted; the first delay counts in
    // full. Delays of 120, 280 and 450 s accumulate to the same values, and the third one warns
    // and restarts the sum at 0.
    m_dCumulatedDelay += delay - (noneSeen ? 0.0 : m_lastDelay);
    const bool changed = !UnitsEqual(m_lastDelay, delay);
    if (changed && std::fabs(m_dCumulatedDelay) > kWarnedChange)
    {
        Signals().m_audioWarningReady.emit(std::make_shared<CTrafficInfo>(info));
        m_dCumulatedDelay = 0.0;
    }
    // "No more traffic" only once there was some: not on every new route that has none.
    const bool zero = UnitsEqual(delay, 0.0);
    // Catches falls too small for the limit above: from 100 s to 0 the sum changes by only 100.
    if (zero && m_bDelaySeen)
    {
        Signals().m_audioWarningReady.emit(std::make_shared<CTrafficInfo>(info));
        m_dCumulatedDelay = 0.0;
    }
    // Both marks are stored last, since the tests above compare with the previous delay.
    m_bDelaySeen = !zero;
    m_lastDelay = delay;
}
}  // namespace Navigation
