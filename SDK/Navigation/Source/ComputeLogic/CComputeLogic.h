#pragma once

#include "Navigation/Source/Analyzers/Results/CTrafficInfo.h"

#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

#include "Library/Source/Geo/LongPosition.h"
#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Library
{
template <class T> class CFuture;
}  // namespace Library

namespace Position
{
class CLocation;
struct CLocationBundle;
}  // namespace Position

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

namespace Navigation
{
class INavigationSignals;
struct NavigationServices;

// Decides, fix by fix, when the followed route must be computed again, and has it computed: when the vehicle has
// left the route (a good fix more than 4 s after the first, off the route for more than 2 s, not standing within
// 30 m of where the last online recompute started, no recompute within the hold-off) or has skipped a waypoint for
// more than 2 s; and, for a route computed offline, when traffic on the route asks to be avoided, once per set of
// events. The remaining waypoints from the vehicle on are snapped and computed offline or by the online routing
// service the default settings name.
//
// Owned by a shared pointer and made by Create, so that pending work holds it weakly; every change of its state
// happens on the dispatcher, where its slots run.
class CComputeLogic : public sigslot::has_slots<sigslot::multi_threaded_local>,
                      public std::enable_shared_from_this<CComputeLogic>
{
public:
    static std::shared_ptr<CComputeLogic> Create(const NavigationServices& services, INavigationSignals& navigation);
    ~CComputeLogic() override;
    CComputeLogic(const CComputeLogic&) = delete;
    CComputeLogic& operator=(const CComputeLogic&) = delete;

    // Slots, connected by Create.
    void DidUpdateLocation(const Position::CLocationBundle& bundle);
    void Traffic(const CTrafficInfo& info);
    void RouteChanged(std::shared_ptr<Routing::IRoute> route);
    void WaypointPassed(unsigned int part);
    void RecomputeFinished(std::shared_ptr<Routing::IRouteID> id, std::shared_ptr<Routing::IRoute> route);
    void RecomputeError(std::shared_ptr<Routing::IRouteID> id, Routing::CComputeStatus::EResult result);

private:
    CComputeLogic(const NavigationServices& services, INavigationSignals& navigation);
    void Connect();

    // The decision (ComputeDecision.cpp).
    bool IsOutOfRoute(const Position::CLocationBundle& bundle, const std::shared_ptr<Routing::CRouteTrace>& trace);
    bool WaypointSkipped(const Position::CLocationBundle& bundle, const std::shared_ptr<Routing::CRouteTrace>& trace);
    void PushToRemoteControl(int64_t now, const Position::CLocationBundle& bundle,
                             const std::shared_ptr<Routing::CRouteTrace>& trace);
    void RecomputeFailed();
    // Milliseconds from a mark to now; none while the mark is unset.
    std::optional<int64_t> Since(const std::optional<int64_t>& mark, int64_t now) const;
    bool RemoteControlWatches() const;

    // The execution (ComputeExecution.cpp).
    std::vector<Routing::CComputeRequest> BuildRecomputeWaypointList(const Position::CLocation& raw,
                                                                     Routing::CRouteTrace& trace, bool skipped);
    std::vector<Library::CFuture<std::shared_ptr<Search::IReverseSearchResult>>>
    BuildSelectionRequests(std::vector<Routing::CComputeRequest>& requests);
    void StartRecompute(const Position::CLocation& raw, const std::shared_ptr<Routing::CRouteTrace>& trace,
                        bool skipped);
    void Recompute(std::shared_ptr<Routing::CRouteTrace> trace, std::vector<Routing::CComputeRequest>& requests);
    void OnlineRecomputeDone(const std::shared_ptr<Routing::IRouteID>& id, const Library::LONGPOSITION& start,
                             Routing::CComputeStatus::EResult result,
                             const std::vector<std::shared_ptr<Routing::IRoute>>& routes);
    void RecomputeForTraffic();
    // The traffic events of the route the vehicle follows, by entry id in order.
    static std::vector<uint32_t> EventsOnRoute(Routing::IRoute& route);

    const NavigationServices& m_services;
    INavigationSignals& m_navigation;

    // Milliseconds of MonotonicNow; unset until first set.
    std::optional<int64_t> m_tFirstFix;
    std::optional<int64_t> m_tRecomputeLimit;
    std::optional<int64_t> m_tLastOnRoute;
    std::optional<int64_t> m_tLastNoSkip;
    std::shared_ptr<Routing::IRouteID> m_pRemoteRecomputeId;  // a succeeded online recompute's, until its route is set
    Library::LONGPOSITION m_posLastRecompute;                 // where the last succeeded online recompute started
    bool m_bRecomputing = false;
    uint32_t m_nExpectedPart = 0;  // the part after the last passed waypoint

    // Traffic recomputes: the events the last one avoided, when it started, the latest info asking for one while
    // the hold-off lasts, and the timer that looks at it again when the hold-off ends.
    std::vector<uint32_t> m_lastAvoidedEvents;
    std::optional<int64_t> m_tLastTrafficRecompute;
    std::optional<CTrafficInfo> m_heldTraffic;
    uint32_t m_nTrafficTimer = 0;
};
}  // namespace Navigation
