// The recompute itself: the waypoints from the vehicle on, snapped where they have no road, handed to the offline
// search or to the online routing service; and the recompute that avoids traffic on an offline route.

#include "Navigation/Source/ComputeLogic/CComputeLogic.h"

#include "Navigation/Source/ComputeLogic/MonotonicTime.h"
#include "Navigation/Source/Interface/NavigationServices.h"
#include "Navigation/Source/Requests/SelectionRequest.h"

#include "OnlineServices/OnlineRouting/Source/ISDKOnlineComputing.h"
#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Navigation
{
namespace
{
using Selection = std::shared_ptr<Search::IReverseSearchResult>;
using Resolution = Online::ISDKOnlineComputing::Resolution;

// Between two recomputes that avoid traffic, however the events on the route change.
constexpr int64_t kTrafficRecomputeHoldOff = 30000;

// The waypoint part the trace is associated with decides, through its owner; without such a part
// the trace's current vehicle type is used. The answer depends on where the trace stands, so it
// has to be asked after any SetTracePosition.
Routing::ERouteVehicle VehicleOf(Routing::CRouteTrace& trace)
{
    const Routing::CTrackWPPartInterface* part = trace.GetAssociatedWPPart();
    return part ? part->GetOwner() : trace.GetCurrentVehicleType();
}
}  // namespace

// The first request is the vehicle itself, then comes the destination of each part still to be
// driven. With three parts and the trace on part 1 the list is vehicle, end of part 1, end of part
// 2. It is empty only when the trace has no route, which StartRecompute takes as a failure.
std::vector<Routing::CComputeRequest>
CComputeLogic::BuildRecomputeWaypointList(const Position::CLocation& raw, Routing::CRouteTrace& trace, bool skipped)
{
    std::vector<Routing::CComputeRequest> requests;
    const std::shared_ptr<Routing::IRoute> route = trace.GetRoute();
    if (!route)
        return requests;
    // From the part after the last waypoint passed on, for the offline recompute too, which reads the trace: a
    // skipped waypoint is gone back to, a passed one (the vehicle still matched before it) is not driven again.
    const uint64_t matched = trace.GetStatus().m_nWPPartIndex;
    // True when the match lags behind the part the vehicle should be on: with 2 expected, a match
    // on part 1 or no match at all counts, a match on part 2 or later does not. With 0 expected no
    // waypoint has been passed, so there is nothing to lag behind.
    const bool behind = m_nExpectedPart > 0 && (matched == Routing::COnRouteStatus::kNone || matched < m_nExpectedPart);
    // The bound keeps the trace from being moved past the last part: once the expected part equals
    // the part count, it stays where it is.
    if ((skipped || behind) && m_nExpectedPart < route->PartCount())
        trace.SetTracePosition(0, 0.0, static_cast<int>(m_nExpectedPart));
    const Library::LONGPOSITION position = raw.m_position.l();
    // Must stay first: Recompute reads requests.front() as the start of the new route, both
    // offline and online. It takes the raw position and course, not the matched ones.
    requests.emplace_back(nullptr, position, position, 0, Routing::Exact, VehicleOf(trace), raw.m_course,
                          Root::CString(), 0.0, Library::LONGRECT::Invalid);
    // Read anew, since the trace may have been moved above; the earlier value would bring back
    // parts already passed.
    const uint64_t current = trace.GetStatus().m_nWPPartIndex;
    for (size_t i = 0; i < route->PartCount(); ++i)
    {
        const std::shared_ptr<Routing::CTrackWPPartInterface> part = route->At(i);
        // Without a matched part all parts are kept. A null part is left out, so an index into the
        // requests says nothing about the part index.
        if (part && (current == Routing::COnRouteStatus::kNone || current <= i))
            requests.push_back(part->GetToRequest());
    }
    return requests;
}

// Gives exactly one future per request, in the same order. StartRecompute pairs the answers with
// the requests by index alone, so a request that needs no lookup still has to have its entry.
std::vector<Library::CFuture<Selection>>
CComputeLogic::BuildSelectionRequests(std::vector<Routing::CComputeRequest>& requests)
{
    std::vector<Library::CFuture<Selection>> selections;
    for (const Routing::CComputeRequest& request : requests)
    {
        if (request.GetSnappedRoad())
            selections.push_back(Library::MakeReadyFuture(Selection()));
        else
            selections.push_back(m_services.reverseGeocoder.GetSelectionAsync(request.GetReferencePosition()));
    }
    return selections;
}

// Runs in two asynchronous steps: first the lookups of all waypoints without a road, then
// Recompute with the completed list. The list sits in a shared pointer because the continuation
// fills it in after this function has returned.
void CComputeLogic::StartRecompute(const Position::CLocation& raw, const std::shared_ptr<Routing::CRouteTrace>& trace,
                                   bool skipped)
{
    // The trace is this fix's own copy: the list moves it to where the recompute goes on from.
    auto requests =
        std::make_shared<std::vector<Routing::CComputeRequest>>(BuildRecomputeWaypointList(raw, *trace, skipped));
    if (requests->empty())
    {
        RecomputeFailed();
        return;
    }
    const std::vector<Library::CFuture<Selection>> selections = BuildSelectionRequests(*requests);
    // Weak, so a pending lookup does not keep the logic alive; if it is gone by the time the
    // answer arrives, the continuations do nothing.
    const std::weak_ptr<CComputeLogic> self = weak_from_this();
    // The outcome comes back to the dispatcher, failed or not: the state is the dispatcher's alone.
    Library::WhenAll(selections.begin(), selections.end())
        .Then(
            "RecomputeSnapped",
            [self, trace, requests](Library::CFuture<std::vector<Library::CFuture<Selection>>> all)
            {
                const std::shared_ptr<CComputeLogic> logic = self.lock();
                if (!logic)
                    return;
                std::vector<Library::CFuture<Selection>> snapped = all.GetValue();
                for (size_t i = 0; i < snapped.size(); ++i)
                {
                    // Null both for the placeholders and for a lookup that found no road. In the
                    // second case the request goes on unsnapped instead of failing the whole
                    // recompute.
                    if (const Selection selection = snapped[i].GetValue())
                        (*requests)[i].SetSnappedInfo(selection->GetRoadData(), selection->GetPosition(),
                                                      static_cast<uint64_t>(selection->GetGeometrySnapIndex()));
                }
                logic->Recompute(trace, *requests);
            },
            m_services.dispatcher)
        .OnFailure(
            "RecomputeSnapFailed",
            [self](std::exception_ptr)
            {
                if (const std::shared_ptr<CComputeLogic> logic = self.lock())
                    logic->RecomputeFailed();
            },
            m_services.dispatcher);
}

// Asks first which service can compute these waypoints, then starts that one. Each path that ends
// without a computation under way either reports RecomputeFailed or clears m_bRecomputing; while
// one is running the flag is left as it is.
void CComputeLogic::Recompute(std::shared_ptr<Routing::CRouteTrace> trace,
                              std::vector<Routing::CComputeRequest>& requests)
{
    // Checked again although the list was built from a route: this runs in a later dispatcher step
    // than the list.
    const std::shared_ptr<Routing::IRoute> route = trace->GetRoute();
    if (!route)
    {
        RecomputeFailed();
        return;
    }
    // The provider is the default settings' choice, not the one the route was computed with.
    Routing::CRoutingSettings settings = route->GetRoutingSettings();
    settings.m_eService = Routing::CRoutingSettings(true).m_eService;
    Online::ISDKOnlineComputing* online = m_services.onlineRouting;
    // Without an online module the answer is ready at once as offline, so both cases go through
    // the same continuation below.
    Library::CFuture<Resolution> resolved =
        online ? online->ResolveRoutingService(settings, requests)
               : Library::MakeReadyFuture(Resolution{Routing::Offline, Routing::CComputeStatus::csESuccess});
    const std::weak_ptr<CComputeLogic> self = weak_from_this();
    // The requests are captured by copy, so the caller's list need not outlive this call. The
    // lambda is mutable because it writes the resolved service into its own copy of the settings.
    resolved
        .Then(
            "RecomputeResolved",
            [self, trace, route, settings, requests](Library::CFuture<Resolution> answer) mutable
            {
                const std::shared_ptr<CComputeLogic> logic = self.lock();
                if (!logic)
                    return;
                const auto [service, result] = answer.GetValue();
                settings.m_eService = service;
                // Tested before the service is looked at: a service that comes with a failed
                // result is not used.
                if (result != Routing::CComputeStatus::csESuccess)
                {
                    MORVA_LOG(Warn) << "Calling route recalculation, but neither of providers can be called!";
                    logic->RecomputeFailed();
                    return;
                }
                if (service == Routing::Offline)
                {
                    // Refused, as a route just set is: asked again at the next fix, not held off as a failure
                    // (that kept a vehicle off a new route it never joined without one for half a minute).
                    if (!logic->m_services.routing.OnOutOfRoute(trace, requests.front()))
                        logic->m_bRecomputing = false;
                    return;
                }
                // Neither case leaves a service to call: Automatic is still a choice to be made,
                // not a provider, and the pointer is dereferenced below.
                if (service == Routing::Automatic || !logic->m_services.onlineRouting)
                {
                    logic->RecomputeFailed();
                    return;
                }
                // Fetched before the request goes out, because the completion has to hand the same
                // id to FinishRemoteRecompute.
                const std::shared_ptr<Routing::IRouteID> id =
                    logic->m_services.routing.StartRemoteRecompute(route->GetParentProcessID());
                // The position the computation starts from, carried along to become
                // m_posLastRecompute; by the time the routes arrive the vehicle has moved on.
                const Library::LONGPOSITION start = requests.front().GetReferencePosition();
                // Captured by reference, so the callback can post without locking the logic first.
                // The dispatcher therefore has to outlive the online computation.
                Library::CDispatcher& dispatcher = logic->m_services.dispatcher;
                logic->m_services.onlineRouting->ComputeRoute(
                    settings, requests,
                    [self, id, start, &dispatcher](Routing::CComputeStatus::EResult computed,
                                                   std::vector<std::shared_ptr<Routing::IRoute>> routes)
                    {
                        // The callback itself touches no state, whichever thread the service
                        // answers on; the result is handled in a dispatcher step.
                        dispatcher.RunAsync(Library::CDispatchedHandler::Create(
                            "RecomputeOnlineDone",
                            [self, id, start, computed, routes = std::move(routes)]
                            {
                                if (const std::shared_ptr<CComputeLogic> done = self.lock())
                                    done->OnlineRecomputeDone(id, start, computed, routes);
                            }));
                    },
                    route->GetParentProcessID());
            },
            m_services.dispatcher)
        .OnFailure(
            "RecomputeResolveFailed",
            [self](std::exception_ptr)
            {
                if (const std::shared_ptr<CComputeLogic> logic = self.lock())
                    logic->RecomputeFailed();
            },
            m_services.dispatcher);
}

// Ends the online path on the dispatcher. Only a success with at least one route records the
// recompute and clears m_bRecomputing here.
void CComputeLogic::OnlineRecomputeDone(const std::shared_ptr<Routing::IRouteID>& id,
                                        const Library::LONGPOSITION& start, Routing::CComputeStatus::EResult result,
                                        const std::vector<std::shared_ptr<Routing::IRoute>>& routes)
{
    if (result != Routing::CComputeStatus::csESuccess)
    {
        RecomputeFailed();
        return;
    }
    // A success without a route is the routing module's recompute error, which reaches RecomputeError.
    m_services.routing.FinishRemoteRecompute(id, result, routes);
    if (routes.empty())
        return;
    // From here on a new route exists: its id, the time and the start position are kept for later
    // decisions, and the cleared flag lets the next recompute begin.
    m_pRemoteRecomputeId = id;
    m_tRecomputeLimit = MonotonicNow();
    m_posLastRecompute = start;
    m_bRecomputing = false;
}

// One event can cover several stretches, so ids may repeat and come in any order. Sorted and
// without duplicates, two lists compare equal exactly when the sets are equal: 7, 3, 7 becomes 3,
// 7.
std::vector<uint32_t> CComputeLogic::EventsOnRoute(Routing::IRoute& route)
{
    std::vector<uint32_t> events;
    for (const CTrafficRouteData& stretch : route.GetRawTrafficFlags().getOnRouteData())
        events.push_back(stretch.m_dwEntryId);
    std::sort(events.begin(), events.end());
    // std::unique drops only neighbouring duplicates, so it relies on the sort before it.
    events.erase(std::unique(events.begin(), events.end()), events.end());
    return events;
}

// Newer traffic replaces what is held, even during a hold-off. Traffic that need not be avoided is
// ignored and leaves the held one in place.
void CComputeLogic::Traffic(const CTrafficInfo& info)
{
    if (!info.m_bNeedAvoid)
        return;
    m_heldTraffic = info;
    RecomputeForTraffic();
}

// Entered from Traffic and again from the hold-off timer. Held traffic acts as the pending mark:
// every outcome clears it except the hold-off, which needs it when the timer fires.
void CComputeLogic::RecomputeForTraffic()
{
    if (!m_heldTraffic)
        return;
    Position::CLocation location = m_services.position.GetLocation().SnappedOrRaw();
    const std::shared_ptr<Routing::CRouteTrace> trace = m_services.position.GetCurrentRouteTrace();
    if (!trace || !trace->GetRoute())
    {
        m_heldTraffic.reset();
        return;
    }
    // Without a valid fix the position on the trace stands in, which is why the trace is checked
    // first.
    if (!location.IsValid())
        location = Position::CLocation(trace->GetPosition(false));
    const std::shared_ptr<Routing::IRoute> route = trace->GetRoute();
    if (!location.IsValid() || route->GetService() != Routing::Offline)
    {
        m_heldTraffic.reset();
        return;
    }
    // Once per set of events: a jam that every route crosses is not avoided again and again.
    const std::vector<uint32_t> events = EventsOnRoute(*route);
    // Any change of the set counts: after 3, 7 a route with 3, 7, 9 is recomputed, and so is one
    // with only 3.
    if (events == m_lastAvoidedEvents)
    {
        m_heldTraffic.reset();
        return;
    }
    const int64_t now = MonotonicNow();
    if (m_tLastTrafficRecompute && now - *m_tLastTrafficRecompute <= kTrafficRecomputeHoldOff)
    {
        // Looked at again, with whatever traffic is then held, once the hold-off ends.
        if (m_nTrafficTimer == 0)
        {
            const std::weak_ptr<CComputeLogic> self = weak_from_this();
            // The extra millisecond matches the <= above. Last recompute at 100000, now 112000:
            // the wait is 18001, so the timer fires at 130001, when 30001 ms have passed and the
            // test lets it through.
            const int64_t wait = *m_tLastTrafficRecompute + kTrafficRecomputeHoldOff + 1 - now;
            m_nTrafficTimer = m_services.timer.Schedule(
                "TrafficRecomputeHoldOff", static_cast<int32_t>(wait),
                [self]
                {
                    if (const std::shared_ptr<CComputeLogic> logic = self.lock())
                    {
                        // Zero means no timer is running. It is cleared before the call, so that
                        // the call can schedule another one if the hold-off is still on.
                        logic->m_nTrafficTimer = 0;
                        logic->RecomputeForTraffic();
                    }
                },
                /*repeat=*/false);
        }
        return;
    }
    // Recorded before the lookup, not after it: another call while the lookup is pending then
    // finds the same events and does not start a second one. A lookup that finds no road counts as
    // the attempt for this set too.
    m_heldTraffic.reset();
    m_lastAvoidedEvents = events;
    m_tLastTrafficRecompute = now;
    const std::weak_ptr<CComputeLogic> self = weak_from_this();
    const Routing::ERouteVehicle vehicle = VehicleOf(*trace);
    m_services.reverseGeocoder.GetSelectionAsync(location.m_position.l())
        .Then(
            "TrafficRecompute",
            [self, trace, vehicle](Library::CFuture<Selection> selected)
            {
                const std::shared_ptr<CComputeLogic> logic = self.lock();
                const Selection selection = selected.GetValue();
                if (!logic || !selection)
                    return;
                logic->m_services.routing.RecomputeFrom(
                    trace, RequestAtSelection(*selection, Routing::Exact, vehicle, Library::Heading::Invalid));
            },
            m_services.dispatcher);
}
}  // namespace Navigation
