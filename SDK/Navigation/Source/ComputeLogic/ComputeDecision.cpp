// The recompute decision: every fix tested for leaving the route and for a skipped waypoint, the hold-offs between
// recomputes, the state that the routing module's outcomes and the route changes leave, and the remote control's
// table of the decision's conditions.

#include "Navigation/Source/ComputeLogic/CComputeLogic.h"

#include "Navigation/Source/ComputeLogic/MonotonicTime.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "OnlineServices/OnlineRemoteControl/Source/ISDKOnlineRemoteControl.h"
#include "OnlineServices/OnlineTraffic/Source/Module/ISDKOnlineTraffic.h"
#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Geo/Geometry.h"
#include "Root/Source/Log/Log.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace Navigation
{
namespace
{
constexpr int64_t kFirstFixWait = 4000;        // ms after the first good fix in which a settling signal decides nothing
constexpr double kSettledAccuracy = 50.0;      // m: a fix this accurate has settled, however soon after the first
constexpr double kWorstAccuracy = 500.0;       // m: no decision on a fix this inaccurate
constexpr int64_t kOffRouteGrace = 2000;       // ms off the route before it counts
constexpr double kStandingMetres = 30.0;       // around the start of the last online recompute
constexpr int64_t kRecomputeHoldOff = 2000;    // ms after the recompute limit
constexpr int64_t kFailedHoldOff = 30000;      // added to the limit by a failure
constexpr int64_t kOnlineRouteHoldOff = 4000;  // added when an online recompute's route is set
constexpr int64_t kSkipPersists = 2000;        // ms a skipped waypoint must be seen for

// No decision on a fix this inaccurate, nor on one of a signal still settling after its first fix: a wrong turn at
// the start with fixes as good as any later one is met after the grace off the route alone.
bool SignalBlocks(int64_t sinceFirstFix, double accuracy)
{
    // The comparisons are negated so that a NaN accuracy blocks. At 3 s after the first fix, 20 m
    // passes and 60 m blocks; at 5 s, 60 m passes too, while 500 m blocks at any time.
    return (sinceFirstFix <= kFirstFixWait && !(accuracy < kSettledAccuracy)) || !(accuracy < kWorstAccuracy);
}

bool IsInvalidMarker(double coordinate)
{
    // The marker is the lowest double. The tolerance scales with it to about 4e292, yet an
    // ordinary coordinate lies some 1.8e308 away and is never taken for it.
    const double marker = std::numeric_limits<double>::lowest();
    return std::fabs(coordinate - marker) <=
           std::numeric_limits<double>::epsilon() * std::max({std::fabs(coordinate), std::fabs(marker), 1.0});
}

// The first point of the first element with a valid boundary: where the route starts.
Library::LONGPOSITION FirstPoint(const Routing::IRoute& route)
{
    for (size_t p = 0; p < route.PartCount(); ++p)
    {
        const std::shared_ptr<Routing::CTrackWPPartInterface> part = route.At(p);
        // A null part ends the search, whereas an invalid one is only skipped.
        if (!part)
            break;
        if (!part->IsValid())
            continue;
        for (size_t e = 0; e < part->GetPartsCount(); ++e)
        {
            const Routing::CWPPartElementInterface* element = part->GetPart(e);
            if (!element)
                continue;
            const Routing::IGeometry& geometry = element->Geometry();
            // The emptiness test guards front(), which is undefined on an empty container.
            if (geometry.Boundary().IsValid() && !geometry.Raw().empty())
                return geometry.Raw().front();
        }
    }
    // Without any usable element the result is a default position, which RouteChanged passes on to
    // routing unchanged.
    return Library::LONGPOSITION();
}

const char* Verdict(bool blocks)
{
    // 1 means that the condition holds the recompute back, so OK stands beside 0.
    return blocks ? "1" : "0 <b>OK</b>";
}
}  // namespace

std::shared_ptr<CComputeLogic> CComputeLogic::Create(const NavigationServices& services, INavigationSignals& navigation)
{
    // The constructor is private, so make_shared cannot reach it. Connecting waits until the
    // shared pointer owns the object: a slot may run as soon as it is connected, and
    // weak_from_this is empty before that.
    std::shared_ptr<CComputeLogic> logic(new CComputeLogic(services, navigation));
    logic->Connect();
    return logic;
}

CComputeLogic::CComputeLogic(const NavigationServices& services, INavigationSignals& navigation)
    : m_services(services), m_navigation(navigation)
{
}

CComputeLogic::~CComputeLogic()
{
    // 0 stands for no pending timer.
    if (m_nTrafficTimer != 0)
        m_services.timer.Cancel(m_nTrafficTimer);
}

// There is no matching disconnect: the has_slots base drops the connections when it is destroyed.
void CComputeLogic::Connect()
{
    m_services.position.m_locationUpdated.connect(this, &CComputeLogic::DidUpdateLocation);
    m_navigation.m_trafficChanged.connect(this, &CComputeLogic::Traffic);
    m_navigation.m_currentRouteChanged.connect(this, &CComputeLogic::RouteChanged);
    m_navigation.m_waypointPassed.connect(this, &CComputeLogic::WaypointPassed);
    m_services.routing.RecomputeFinished.connect(this, &CComputeLogic::RecomputeFinished);
    m_services.routing.RecomputeError.connect(this, &CComputeLogic::RecomputeError);
}

bool CComputeLogic::RemoteControlWatches() const
{
    // The flags must equal this word exactly; a longer text that contains it does not switch the
    // output on.
    return Online::RemoteControlFlags(m_services.remoteControl) == "recompute";
}

std::optional<int64_t> CComputeLogic::Since(const std::optional<int64_t>& mark, int64_t now) const
{
    if (!mark)
        return std::nullopt;
    // Negative when the mark lies in the future, as the recompute limit does after a failure;
    // callers comparing with <= then count it as still within the hold-off.
    return now - *mark;
}

void CComputeLogic::DidUpdateLocation(const Position::CLocationBundle& bundle)
{
    m_services.routing.SetPosition(bundle.m_snapped.m_position.l());
    const std::shared_ptr<Routing::CRouteTrace> trace = m_services.position.GetCurrentRouteTrace();
    if (!trace)
        return;
    // Both coordinates must carry the marker. Routing then gets the trace's position in place of
    // the unusable one set above.
    if (IsInvalidMarker(bundle.m_snapped.m_position.lX) && IsInvalidMarker(bundle.m_snapped.m_position.lY))
        m_services.routing.SetPosition(trace->GetPosition(false).l());
    // Both tests run on each fix, without short-circuit, because each also keeps its own time
    // mark: m_tLastOnRoute here, m_tLastNoSkip in the other.
    const bool outOfRoute = IsOutOfRoute(bundle, trace);
    const bool skipped = WaypointSkipped(bundle, trace);
    if (!outOfRoute && !skipped)
        return;
    // Set before the start, so that an outcome reported while StartRecompute still runs is not
    // overwritten. Until RecomputeFinished or RecomputeFailed clears the flag, neither test asks
    // for another recompute.
    m_bRecomputing = true;
    StartRecompute(bundle.m_raw, trace, skipped);
}

bool CComputeLogic::IsOutOfRoute(const Position::CLocationBundle& bundle,
                                 const std::shared_ptr<Routing::CRouteTrace>& trace)
{
    const int64_t now = MonotonicNow();
    const Position::CLocation& snapped = bundle.m_snapped;
    if (!snapped.IsValid())
        return false;
    if (!m_tFirstFix)
    {
        // An unstamped fix starts nothing.
        if (snapped.m_runtime.Get() == 0)
            return false;
        // The wait counts from the fix's own time stamp, not from its arrival here.
        m_tFirstFix = MonotonicOf(snapped.m_runtime);
    }
    // Placed before the signal test, so the table is also written for fixes that decide nothing.
    PushToRemoteControl(now, bundle, trace);
    if (SignalBlocks(now - *m_tFirstFix, snapped.m_accuracy.value()))
        return false;

    const bool hasPart = trace->GetAssociatedWPPart() != nullptr;
    const bool offRoute = trace->GetStatus().IsOutOfRoute();
    if (hasPart && offRoute && !m_bRecomputing)
    {
        // With no mark yet, there is no grace to wait out. Last on the route at 10000 ms, the
        // vehicle is still let off at 12000 and counts as off the route from 12001.
        const std::optional<int64_t> onRoute = Since(m_tLastOnRoute, now);
        if (onRoute && *onRoute <= kOffRouteGrace)
            return false;
        // The position is invalid until an online recompute has succeeded, and the test is then
        // skipped. Afterwards a vehicle that has hardly moved does not ask again from the same
        // spot.
        if (m_posLastRecompute.IsValid() &&
            Library::Geometry::HaversineDistance(m_posLastRecompute, snapped.m_position.l()) < kStandingMetres)
            return false;
        // The limit can lie ahead of now, which makes the difference negative and holds the
        // recompute as well. The full wait is therefore what was added to the limit plus these
        // 2000 ms.
        const std::optional<int64_t> limit = Since(m_tRecomputeLimit, now);
        if (limit && *limit <= kRecomputeHoldOff)
            return false;
        if (RemoteControlWatches())
            MORVA_LOG(Trace) << "js:"
                             << "g.log('<b>RECOMPUTING</b>');\n";
        return true;
    }
    // Reached only by fixes that passed the signal test, so a poor fix on the route does not renew
    // the grace. A fix off the route leaves the mark alone, even during a recompute.
    if (!offRoute)
        m_tLastOnRoute = now;
    return false;
}

bool CComputeLogic::WaypointSkipped(const Position::CLocationBundle&,
                                    const std::shared_ptr<Routing::CRouteTrace>& trace)
{
    const int64_t now = MonotonicNow();
    const uint64_t part = trace->GetStatus().m_nWPPartIndex;
    // After the waypoint of part 0 is passed, part 1 is expected: a vehicle on part 1 skips
    // nothing, one on part 2 has missed a waypoint. kNone is no index and must not be compared as
    // one.
    const bool skipping = !m_bRecomputing && part != Routing::COnRouteStatus::kNone && part > m_nExpectedPart;
    if (!skipping)
    {
        // Renewed during a recompute too, so a skip has to persist anew once the recompute ends.
        m_tLastNoSkip = now;
        return false;
    }
    const std::optional<int64_t> noSkip = Since(m_tLastNoSkip, now);
    if (noSkip && *noSkip <= kSkipPersists)
        return false;
    MORVA_LOG(Debug) << "Waypoint skipped " << m_nExpectedPart;
    // Restarting the mark means the same skip is reported again only after it has lasted another
    // 2000 ms.
    m_tLastNoSkip = now;
    return true;
}

// Works out the conditions of IsOutOfRoute a second time, for display only. A change to a
// condition there has to be repeated here, or the table shows something other than what is
// decided.
void CComputeLogic::PushToRemoteControl(int64_t now, const Position::CLocationBundle& bundle,
                                        const std::shared_ptr<Routing::CRouteTrace>& trace)
{
    if (!RemoteControlWatches())
        return;
    const auto milliseconds = [now, this](const std::optional<int64_t>& mark) -> std::string
    {
        const std::optional<int64_t> since = Since(mark, now);
        return since ? std::to_string(*since) : std::string("never");
    };
    const Position::CLocation& snapped = bundle.m_snapped;
    const int64_t sinceFirst = now - m_tFirstFix.value_or(now);
    // Truncated for display; SignalBlocks below gets the exact value, as in the decision.
    const auto accuracy = static_cast<int64_t>(snapped.m_accuracy.value());
    const bool signalBlocks = SignalBlocks(sinceFirst, snapped.m_accuracy.value());
    const bool noPart = trace->GetAssociatedWPPart() == nullptr;
    const bool onRoute = !trace->GetStatus().IsOutOfRoute();
    const std::optional<int64_t> lastOnRoute = Since(m_tLastOnRoute, now);
    const bool recentlyOnRoute = lastOnRoute && *lastOnRoute <= kOffRouteGrace;
    const bool standingKnown = m_posLastRecompute.IsValid();
    // 99999 only fills the table while no start is known; standingKnown keeps it out of the
    // verdict. Truncating does not shift the 30 m border: 29.9 becomes 29 and 30.5 becomes 30.
    const auto standingMetres =
        standingKnown
            ? static_cast<int64_t>(Library::Geometry::HaversineDistance(m_posLastRecompute, snapped.m_position.l()))
            : int64_t{99999};
    const bool standing = standingKnown && standingMetres < kStandingMetres;
    const std::optional<int64_t> limit = Since(m_tRecomputeLimit, now);
    const bool held = limit && *limit <= kRecomputeHoldOff;

    std::ostringstream table;
    // The rows form one script string that the script itself splits at each semicolon, so no row
    // may contain a semicolon in its text.
    table << "js:"
          << "g.logClear();"
          << "\n"
          << "g.log(('"
          << " Will recompute when all <b>OK</b>:"
          << ";"
          << " Signal invalid:" << sinceFirst << " <= " << kFirstFixWait << " && " << accuracy << " >= "
          << kSettledAccuracy << " || " << accuracy
          << " >= " << kWorstAccuracy << " -> " << Verdict(signalBlocks) << ";"
          << " On route:" << noPart << " || " << onRoute << " || " << m_bRecomputing << " -> "
          << Verdict(noPart || onRoute || m_bRecomputing) << ";"
          << " Recently on route:" << milliseconds(m_tLastOnRoute) << " <= " << kOffRouteGrace << " -> "
          << Verdict(recentlyOnRoute) << ";"
          << " Standing:" << standingKnown << " && " << standingMetres << " < " << kStandingMetres << " -> "
          << Verdict(standing) << ";"
          << " Recompute limit:" << milliseconds(m_tRecomputeLimit) << " <= " << kRecomputeHoldOff << " -> "
          << Verdict(held) << "').split(" << '"' << ';' << '"' << "));"
          << "\n";
    MORVA_LOG(Trace) << table.str();
    if (m_bRecomputing)
        MORVA_LOG(Trace) << "js:"
                         << "g.log('<b>Recomputing in progress</b>');\n";
}

void CComputeLogic::WaypointPassed(unsigned int part)
{
    // Passing the waypoint of part 1 makes part 2 the expected one; WaypointSkipped reacts only to
    // parts beyond it.
    m_nExpectedPart = part + 1;
}

void CComputeLogic::RouteChanged(std::shared_ptr<Routing::IRoute> route)
{
    // A cleared route leaves the expected part, the pending online id and the hold-off as they
    // are.
    if (!route)
        return;
    // Part indexes start again with each route; a value kept from the old one would hide skipped
    // waypoints on the new.
    m_nExpectedPart = 0;
    // The first route set after a succeeded online recompute uses up the id, without comparing it
    // with the route. With the 2000 ms of IsOutOfRoute, the hold-off comes to 6 s.
    if (m_pRemoteRecomputeId)
    {
        m_pRemoteRecomputeId.reset();
        m_tRecomputeLimit = MonotonicNow() + kOnlineRouteHoldOff;
    }
    const Library::LONGPOSITION start = FirstPoint(*route);
    // Online traffic is optional and may be null.
    if (m_services.onlineTraffic)
        m_services.onlineTraffic->UpdateTraffic(route);
    // Stands until the next fix, when DidUpdateLocation sets the position again.
    m_services.routing.SetPosition(start);
}

// The id is not compared, so any finished recompute clears the flag. The recompute limit is left
// as it was.
void CComputeLogic::RecomputeFinished(std::shared_ptr<Routing::IRouteID>, std::shared_ptr<Routing::IRoute>)
{
    m_bRecomputing = false;
}

void CComputeLogic::RecomputeError(std::shared_ptr<Routing::IRouteID>, Routing::CComputeStatus::EResult)
{
    RecomputeFailed();
}

void CComputeLogic::RecomputeFailed()
{
    m_bRecomputing = false;
    // Overwrites the limit, so repeated failures do not add up: each one holds off-route
    // recomputes for 30 s plus the 2 s of IsOutOfRoute, 32 s from the latest failure.
    m_tRecomputeLimit = MonotonicNow() + kFailedHoldOff;
    if (RemoteControlWatches())
        MORVA_LOG(Trace) << "js:"
                         << "g.log('<b color=red>RECOMPUTE FAILED!</b>');\n";
}
}  // namespace Navigation
