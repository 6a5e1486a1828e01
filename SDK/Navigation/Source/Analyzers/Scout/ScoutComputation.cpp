// The launches of a scout computation, offline through the routing module's scout job and online through the online
// routing service, and the bookkeeping that gives every launch exactly one outcome.

#include "Navigation/Source/Analyzers/Scout/CScoutAnalyzer.h"

#include "Navigation/Source/Interface/NavigationServices.h"
#include "Navigation/Source/Requests/SelectionRequest.h"

#include "OnlineServices/OnlineRouting/Source/ISDKOnlineComputing.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"

#include <vector>

namespace Navigation
{
namespace
{
// A launch that has told nothing after this long has failed somewhere out of sight.
constexpr int32_t kLaunchDeadlineMilliseconds = 60000;

// A trace of the launch's own: the pool and the routing job read it while the analyzer's moves on.
std::shared_ptr<Routing::CRouteTrace> OwnCopy(const std::shared_ptr<Routing::CRouteTrace>& trace)
{
    return std::make_shared<Routing::CRouteTrace>(trace.get());
}
}  // namespace

// Replaces whatever launch is pending with a new number and arms its deadline. The number is the
// launch's identity: each later step carries it and is ignored once m_nPendingLaunch holds
// another. 0 stands for no launch pending.
uint64_t CScoutAnalyzer::BeginLaunch()
{
    AbandonLaunch();
    m_nPendingLaunch = ++m_nLaunches;
    // The timer holds the analyzer weakly, so a waiting deadline does not keep it alive.
    const std::weak_ptr<CScoutAnalyzer> self = WeakSelf<CScoutAnalyzer>();
    const uint64_t launch = m_nPendingLaunch;
    m_nDeadlineTimer = Services().timer.Schedule(
        "ScoutDeadline", kLaunchDeadlineMilliseconds,
        [self, launch]
        {
            if (const std::shared_ptr<CScoutAnalyzer> analyzer = self.lock())
            {
                // The one-shot timer has fired, so its id is cleared first; otherwise
                // AbandonLaunch, reached through FailLaunch, would cancel a spent timer.
                analyzer->m_nDeadlineTimer = 0;
                analyzer->FailLaunch(launch);
            }
        },
        /*repeat=*/false);
    return launch;
}

// Forgets the pending launch without publishing an outcome. Work already under way is not stopped
// here; its result is dropped later because its number or id no longer matches.
void CScoutAnalyzer::AbandonLaunch()
{
    if (m_nDeadlineTimer != 0)
        Services().timer.Cancel(m_nDeadlineTimer);
    m_nDeadlineTimer = 0;
    m_nPendingLaunch = 0;
    m_pPendingId.reset();
}

void CScoutAnalyzer::EndLaunch(uint64_t launch, const CScoutInfo& outcome)
{
    // An outcome after the deadline or a route change: the launch has had its say.
    if (launch == 0 || launch != m_nPendingLaunch)
        return;
    // Cleared before publishing, so a second outcome for the same number is dropped and a launch
    // begun as a result of Notify would not be wiped afterwards.
    AbandonLaunch();
    Notify(outcome);
}

void CScoutAnalyzer::FailLaunch(uint64_t launch)
{
    // EndLaunch makes the same check, but it is needed here too: a stale failure must not clear
    // the traffic entries that belong to a newer launch.
    if (launch == 0 || launch != m_nPendingLaunch)
        return;
    // The traffic of this launch was never answered for: the next tick asks again.
    m_trafficEntries.clear();
    EndLaunch(launch, CScoutInfo());
}

void CScoutAnalyzer::TryRunScout()
{
    if (NeedToRunScout())
        Launch(&CScoutAnalyzer::StartOffline);
}

// Common path of both kinds of launch: number it, copy the trace, look up the selection at the
// trace's position, then run the given start method on the dispatcher. A failed lookup or an
// exception thrown by the start method ends in FailLaunch.
void CScoutAnalyzer::Launch(Start start)
{
    Started();
    const uint64_t launch = BeginLaunch();
    const std::shared_ptr<Routing::CRouteTrace> trace = OwnCopy(m_pRouteTrace);
    // Held strongly, unlike in the deadline timer, so the analyzer lives until the lookup has been
    // answered.
    const std::shared_ptr<CScoutAnalyzer> self = SharedSelf<CScoutAnalyzer>();
    Services()
        .reverseGeocoder.GetSelectionAsync(trace->GetPosition(false).l())
        .Then(
            "ScoutStart",
            [self, launch, trace, start](Library::CFuture<Search::IReverseSearchResult::Handle> selected)
            { ((*self).*start)(launch, trace, selected.GetValue()); },
            Services().dispatcher)
        .OnFailure(
            "ScoutStartFailed", [self, launch](std::exception_ptr) { self->FailLaunch(launch); },
            Services().dispatcher);
}

void CScoutAnalyzer::StartOffline(uint64_t launch, const std::shared_ptr<Routing::CRouteTrace>& trace,
                                  const std::shared_ptr<Search::IReverseSearchResult>& selection)
{
    const std::shared_ptr<Routing::IRoute> route = trace->GetRoute();
    Routing::CTrackWPPartInterface* part = trace->GetAssociatedWPPart();
    // Checked again because the selection arrives later. A current launch with something missing
    // fails at once instead of waiting for its deadline; for a stale one FailLaunch does nothing.
    if (launch != m_nPendingLaunch || !selection || !route || !part)
    {
        FailLaunch(launch);
        return;
    }
    const Routing::CComputeRequest start =
        RequestAtSelection(*selection, Routing::Exact, part->GetOwner(), Library::Heading::Invalid);
    // Stored before the job is started, so that a failure reported under this id can already be
    // matched to the launch.
    m_pPendingId = Services().routing.NewComputeId(route->GetParentProcessID());
    Services().routing.RunScoutCompute(m_pPendingId, trace, start, route->GetRoutingSettings());
}

void CScoutAnalyzer::OfflineScoutFailed(std::shared_ptr<Routing::IRouteID> id, Routing::CComputeStatus::EResult)
{
    // Compares the pointers, not the contents: only the very id object handed to the routing job
    // counts. A null id is refused first, since it would equal the empty m_pPendingId when no job
    // is pending.
    if (id && id == m_pPendingId)
        FailLaunch(m_nPendingLaunch);
}

void CScoutAnalyzer::TryRunScoutOnline()
{
    // NeedToRunScout is not asked here, so each call replaces a pending launch.
    Launch(&CScoutAnalyzer::StartOnline);
}

void CScoutAnalyzer::StartOnline(uint64_t launch, const std::shared_ptr<Routing::CRouteTrace>& trace,
                                 const std::shared_ptr<Search::IReverseSearchResult>& selection)
{
    const std::shared_ptr<Routing::IRoute> route = trace->GetRoute();
    Routing::CTrackWPPartInterface* part = trace->GetAssociatedWPPart();
    Online::ISDKOnlineComputing* online = Services().onlineRouting;
    if (launch != m_nPendingLaunch || !selection || !route || !part || !online)
    {
        FailLaunch(launch);
        return;
    }
    // The start comes first and the targets of the parts still ahead follow in route order. Unlike
    // the offline start, it carries the vehicle's course.
    std::vector<Routing::CComputeRequest> requests{
        RequestAtSelection(*selection, Routing::Exact, part->GetOwner(), m_location.m_course)};
    const uint64_t current = trace->GetStatus().m_nWPPartIndex;
    for (size_t i = 0; i < route->PartCount(); ++i)
    {
        const std::shared_ptr<Routing::CTrackWPPartInterface> ahead = route->At(i);
        // With three parts and current part 1, the targets of parts 1 and 2 are added; with kNone,
        // those of all three. Null parts are skipped.
        if (ahead && (current == Routing::COnRouteStatus::kNone || i >= current))
            requests.push_back(ahead->GetToRequest());
    }
    const std::weak_ptr<CScoutAnalyzer> self = WeakSelf<CScoutAnalyzer>();
    Library::CDispatcher& dispatcher = Services().dispatcher;
    online->ComputeRoute(
        route->GetRoutingSettings(), requests,
        [self, launch, trace, &dispatcher](Routing::CComputeStatus::EResult result,
                                           std::vector<std::shared_ptr<Routing::IRoute>> routes)
        {
            // Weak while the service computes, strong from here on, so the analyzer survives until
            // the comparison has been answered.
            const std::shared_ptr<CScoutAnalyzer> analyzer = self.lock();
            if (!analyzer)
                return;
            if (result != Routing::CComputeStatus::csESuccess || routes.empty())
            {
                // Posted rather than called here, so the launch fields are changed from the
                // dispatcher, as in the other continuations of a launch.
                dispatcher.RunAsync(Library::CDispatchedHandler::Create(
                    nullptr, [analyzer, launch] { analyzer->FailLaunch(launch); }));
                return;
            }
            // Only the first route returned is compared, and against the launch's own trace, so
            // movement since the launch does not alter the comparison.
            analyzer->CompareWithOld(trace, routes.front())
                .Then(
                    "ScoutOnlineCompared",
                    [analyzer, launch](Library::CFuture<CScoutInfo> info)
                    { analyzer->EndLaunch(launch, info.GetValue()); },
                    dispatcher)
                .OnFailure(
                    "ScoutOnlineComparisonFailed",
                    [analyzer, launch](std::exception_ptr) { analyzer->FailLaunch(launch); }, dispatcher);
        },
        route->GetParentProcessID());
}
}  // namespace Navigation
