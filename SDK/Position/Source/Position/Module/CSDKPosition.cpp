/*
 * Turns the fixes, headings and statuses of a position source into the published position bundle.
 * Slots connected to the source queue each event on the dispatcher; there a fix goes through road
 * snapping, and its result comes back to the dispatcher and is published unless a later one
 * already was. Snapping reports progress along the route separately, through OnRoutePosition,
 * which moves the route trace under m_routeTraceMutex. A one-shot timer, pushed back by the fixes,
 * lets the interpolator's prediction be snapped and published while the source is silent in a
 * tunnel. Events are handled only between Initialize and Deinitialize.
 */
#include "Position/Source/Position/Module/CSDKPosition.h"

#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Position/Source/Position/MapMatching/Facade/FacadeMapAccess.h"
#include "Position/Source/Position/MapMatching/Filter/LocationHistory.h"
#include "Position/Source/Position/Modifiers/RoadSnapping/CRoadSnapping.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

namespace Position
{
namespace
{
constexpr int32_t kHeadingSpan = 300;     // milliseconds of one eased turn of the device heading
constexpr double kHistoryLength = 100.0;  // metres of recent fixes that road snapping matches
// The tunnel's estimate stands in for a source that has fallen silent (a receiver under rock), not beside one
// that goes on fixing: it starts once the next fix of a source at one fix a second is half a second overdue, and goes
// on once a second until one comes. Its due times then never meet a fix of a source at a whole number of fixes a
// second.
constexpr int32_t kTunnelSilence = 1500;  // milliseconds after the newest fix before the first carried-on position
constexpr int32_t kTunnelPeriod = 1000;   // milliseconds between carried-on positions in a tunnel
}  // namespace

// The trajectory factory is handed a callback instead of a trace, so that it can ask for the route
// that is current at the time of the call.
CSDKPosition::CSDKPosition(MapReader::ISDKMapReader& reader, MapReader::IMapManager& maps,
                           Search::ISDKReverseGeocoder& reverse, Library::CDispatcher& dispatcher,
                           Library::CTimer& timer, Library::IExecutor& pool)
    : m_reader(reader), m_reverse(reverse), m_dispatcher(dispatcher), m_timer(timer), m_pool(pool),
      m_trajectories(reader, reverse, pool, [this] { return GetCurrentRouteTrace(); }),
      m_interpolator([this](const CLocationBundle& bundle)
                     { return m_trajectories.Create(Trajectory::Policy::Incremental, bundle); },
                     &maps.m_signals, pool)
{
}

// Work queued here runs after the slot that queued it has returned, so the slots capture their
// reference arguments by value.
template <class F> void CSDKPosition::OnDispatcher(const char* name, F&& work)
{
    m_dispatcher.RunAsync(Library::CDispatchedHandler::Create(name, std::forward<F>(work)));
}

CSDKPosition::~CSDKPosition()
{
    DisconnectSource();
}

void CSDKPosition::Initialize()
{
    m_courseCurve = std::make_unique<Library::AccelerateDecelerateInterpolator>();
    // The animator takes the curve by raw pointer: m_courseCurve has to stay alive for as long as
    // the animator is used.
    m_courseAnimator = std::make_unique<InterpolationState::CourseAnimator>(0.0, kHeadingSpan, m_courseCurve.get());
    m_bAttitudeReceived = false;
    m_roadSnapping = std::make_shared<MapMatching::CRoadSnapping>(
        MapMatching::CRoadSnapping::Executors{m_pool, m_dispatcher},
        std::make_unique<MapMatching::FacadeImpl>(MapMatching::FacadeMapAccess::Over(m_reverse, m_reader, m_pool)),
        std::make_unique<MapMatching::LocationHistory>(units::length::meter_t(kHistoryLength)),
        [this](units::length::meter_t distance, uint32_t routeId, bool onRoute)
        { OnRoutePosition(distance, routeId, onRoute); },
        m_trajectories,
        std::make_unique<MapMatching::FacadeImpl>(MapMatching::FacadeMapAccess::Over(m_reverse, m_reader, m_pool),
                                                  MapMatching::FacadeImpl::Mover::Walker));
    // The settings' defaults are the module's: 5 s of prediction, 500 ms course turns, 1.5 s motion spans.
    m_interpolator.Initialize(CVehicleInterpolationSettings());
    ArmTunnelTimer(kTunnelPeriod);
    // Set last, because the queued handlers test this flag before they use the members built
    // above.
    m_initialised = true;
}

void CSDKPosition::Deinitialize()
{
    // Cleared before anything is torn down: fixes, headings, statuses, tunnel ticks and snapping
    // results that are still queued test this flag first and return without using the members
    // reset below.
    m_initialised = false;
    if (m_source)
        m_source->StopUpdating();
    DisconnectSource();
    m_roadSnapping.reset();
    {
        std::lock_guard lock(m_routeTraceMutex);
        m_routeTrace.reset();
    }
    m_interpolator.Deinitialize();
    m_source.reset();
    m_logger.reset();
    m_trajectories.Cache().Clear();
    if (m_nTunnelTimer != 0)
        m_timer.Cancel(m_nTunnelTimer);
    m_nTunnelTimer = 0;
}

void CSDKPosition::StartUpdating()
{
    if (m_source)
        m_source->StartUpdating();
}

void CSDKPosition::StopUpdating()
{
    if (m_source)
        m_source->StopUpdating();
}

// Refreshes the predicted position and the eased heading in m_bundle without emitting a signal.
// Until a first valid heading has arrived the bundle's own heading stays, as the animator would
// only give its starting course of 0.
void CSDKPosition::UpdateInterpolator()
{
    m_bundle.m_interpolated = m_interpolator.GetCurrentPosition();
    if (m_courseAnimator && m_bAttitudeReceived)
        m_bundle.m_attitude.m_heading = m_courseAnimator->GetCourse(Library::Timestamp::Runtime_t::Now());
}

std::shared_ptr<Routing::CRouteTrace> CSDKPosition::GetCurrentRouteTrace()
{
    std::lock_guard lock(m_routeTraceMutex);
    if (!m_routeTrace)
        return nullptr;
    // Callers get a trace of their own, made under the lock, so they can read or move it without
    // holding the mutex and without shifting the route position kept here.
    return std::make_shared<Routing::CRouteTrace>(m_routeTrace.get());
}

// A null or invalid route clears the current one, and the result is true in either case. The new
// trace is prepared before the lock is taken, so others wait only for the swap.
bool CSDKPosition::SetCurrentRoute(std::shared_ptr<Routing::IRoute> route, double distanceTravelled)
{
    std::shared_ptr<Routing::CRouteTrace> trace;
    if (route && route->Valid())
    {
        trace = std::make_shared<Routing::CRouteTrace>(route, 0, 0);
        trace->ResetToStart();
        trace->MoveByDist(distanceTravelled, false);
    }
    std::lock_guard lock(m_routeTraceMutex);
    m_routeTrace = std::move(trace);
    // Restarts the travel allowance of LeaveRouteWhenFar: time spent before this route was set
    // must not widen its reach.
    m_lastPlaced = Library::Timestamp::Runtime_t::Now();
    return true;
}

Routing::ERouteVehicle CSDKPosition::GetCurrentVehicleType()
{
    const std::shared_ptr<Routing::CRouteTrace> trace = GetCurrentRouteTrace();
    return trace ? trace->GetCurrentVehicleType() : Routing::CarBasic;
}

// Replaces the source and starts matching afresh, so that fixes of two sources do not form one
// history. Null just detaches the old one. The new source is connected but not started; that is
// left to StartUpdating.
void CSDKPosition::SetPositionDataSource(std::shared_ptr<IPositionDataSource> source)
{
    if (m_source)
    {
        m_source->StopUpdating();
        DisconnectSource();
    }
    m_source = std::move(source);
    ResetRoadSnapping();
    if (m_source)
    {
        m_source->m_locationUpdated.connect(this, &CSDKPosition::DataSourceLocationUpdated);
        m_source->m_attitudeUpdated.connect(this, &CSDKPosition::DataSourceHeadingUpdated);
        m_source->m_statusChanged.connect(this, &CSDKPosition::DataSourceStatusChanged);
        // The interpolator hears of status changes straight from the source, without the
        // dispatcher hop that this class's own slots make. DisconnectSource has to undo this
        // connection separately.
        m_source->m_statusChanged.connect(&m_interpolator, &CVehicleInterpolator::DataSourceStatusChanged);
    }
}

void CSDKPosition::StartPositionLogging(const Root::CFilePath& path)
{
    // Drops the old logger first; the assignment alone would construct the new one while the old
    // still exists, possibly on the same path.
    m_logger.reset();
    m_logger = std::make_unique<PositionLogger>(path, *this);
}

// Ignored before Initialize, which installs its own snapping anyway. With null, ProcessFix and the
// tunnel tick return early, so no positions are published.
void CSDKPosition::SetRoadSnapping(std::shared_ptr<CPositionModifierInterface> snapping)
{
    if (m_initialised)
        m_roadSnapping = std::move(snapping);
}

void CSDKPosition::ResetRoadSnapping()
{
    if (m_roadSnapping)
        m_roadSnapping->Reset();
}

void CSDKPosition::DisconnectSource()
{
    if (!m_source)
        return;
    m_source->m_locationUpdated.disconnect(this);
    m_source->m_attitudeUpdated.disconnect(this);
    m_source->m_statusChanged.disconnect(this);
    m_source->m_statusChanged.disconnect(&m_interpolator);
}

void CSDKPosition::DataSourceLocationUpdated(const CLocationBundle& bundle)
{
    OnDispatcher("PositionFix", [this, bundle] { ProcessFix(bundle); });
}

void CSDKPosition::DataSourceHeadingUpdated(const CLocationAttitude& attitude)
{
    // Taken before queueing, so the turn is timed from the heading's arrival and not from when the
    // dispatcher gets to it.
    const Library::Timestamp::Runtime_t received = Library::Timestamp::Runtime_t::Now();
    OnDispatcher("PositionHeading", [this, attitude, received] { ProcessHeading(attitude, received); });
}

void CSDKPosition::DataSourceStatusChanged(const CLocationStatus& status)
{
    OnDispatcher("PositionStatus", [this, status] { ProcessStatus(status); });
}

void CSDKPosition::ProcessFix(const CLocationBundle& bundle)
{
    if (!m_initialised || !m_roadSnapping)
        return;
    m_lastSourceFix = bundle.m_raw;
    ArmTunnelTimer(kTunnelSilence);
    // Numbered in order of arrival, before the asynchronous matching, so that TakeTurn can tell a
    // late result from a new one.
    const uint64_t fix = ++m_nFixes;
    Library::CFuture<CLocationBundle> snapped;
    // An exception thrown by Modify itself becomes a failed future, so both kinds of failure reach
    // PublishUnsnapped and the fix is still shown, off the road.
    try
    {
        snapped = m_roadSnapping->Modify(bundle);
    }
    catch (...)
    {
        snapped = Library::MakeExceptionalFuture<CLocationBundle>(std::current_exception());
    }
    snapped.Then(
        "PositionSnapped",
        [this, fix](Library::CFuture<CLocationBundle> done) { PublishSnapped(done.GetValue(), fix); }, m_dispatcher);
    snapped.OnFailure(
        "PositionNotSnapped", [this, bundle, fix](std::exception_ptr) { PublishUnsnapped(bundle, fix); }, m_dispatcher);
}

// Claims the right to publish, so call it once per result. If fix 8 is matched before fix 7, 8 is
// published and 7 is then refused, which keeps the shown position from jumping back. Tunnel
// estimates draw from the same numbers.
bool CSDKPosition::TakeTurn(uint64_t fix)
{
    if (!m_initialised || fix <= m_nPublishedFix)
        return false;
    m_nPublishedFix = fix;
    return true;
}

void CSDKPosition::PublishSnapped(const CLocationBundle& snapped, uint64_t fix)
{
    if (!TakeTurn(fix))
        return;
    // Ends the tunnel state that OnTunnelTick may have set: a snapped fix of the source is a
    // regular position again.
    if (m_bundle.m_status.m_type != CLocationStatus::ELocationType::Regular)
    {
        m_bundle.m_status.m_type = CLocationStatus::ELocationType::Regular;
        m_statusChanged.emit(m_bundle.m_status);
    }
    m_bundle = snapped;
    {
        // LeaveRouteWhenFar measures its elapsed time from here. The lock is released before the
        // signal below, so a listener can ask for the route trace.
        std::lock_guard lock(m_routeTraceMutex);
        m_lastPlaced = snapped.m_raw.m_runtime;
    }
    m_locationUpdated.emit(m_bundle);
    // The shown position brought up to now before the fix goes to the interpolator, whose pool work takes it in: a
    // query of the interpolator can change its state (a tunnel entered), so the two must not meet at one moment.
    UpdateInterpolator();
    m_interpolator.LocationChanged(m_bundle);
}

void CSDKPosition::PublishUnsnapped(const CLocationBundle& bundle, uint64_t fix)
{
    if (!TakeTurn(fix))
        return;
    // m_lastPlaced is left alone on this path, so the allowed distance keeps growing over a run of
    // unsnapped fixes.
    LeaveRouteWhenFar(bundle.m_raw);
    m_bundle = bundle;
    m_locationUpdated.emit(m_bundle);
}

void CSDKPosition::ProcessHeading(const CLocationAttitude& attitude, Library::Timestamp::Runtime_t received)
{
    if (!m_initialised)
        return;
    if (m_courseAnimator && attitude.m_heading.IsValid())
    {
        // The new turn starts from the course shown at that moment, even in the middle of an
        // earlier turn, so the heading does not jump. A heading received at 1000 ms is reached at
        // 1300 ms.
        const double from = m_courseAnimator->GetCourse(received);
        m_courseAnimator->SetupAnimation(received, from, received + kHeadingSpan, attitude.m_heading.Get(),
                                         Library::Timestamp::Runtime_t::Now());
        m_bAttitudeReceived = true;
    }
    // Listeners get the heading as received, valid or not; the eased one enters the bundle in
    // UpdateInterpolator.
    m_bundle.m_attitude = attitude;
    m_attitudeUpdated.emit(m_bundle.m_attitude);
}

void CSDKPosition::ProcessStatus(const CLocationStatus& status)
{
    if (!m_initialised || status == m_bundle.m_status)
        return;
    m_bundle.m_status = status;
    using Status = CLocationStatus::ELocationStatus;
    using Source = CLocationStatus::ELocationSource;
    if (status.m_source == Source::Simulation && status.m_status == Status::Stopped)
    {
        // Called before the lock is taken, since OnRoutePosition, to which snapping reports, locks
        // the same mutex. The simulated drive is then rewound to the start of its route.
        ResetRoadSnapping();
        std::lock_guard lock(m_routeTraceMutex);
        if (m_routeTrace)
            m_routeTrace->ResetToStart();
    }
    else if (status.m_source == Source::Simulation && status.m_status == Status::Started)
    {
        std::lock_guard lock(m_routeTraceMutex);
        if (m_routeTrace)
        {
            if (Routing::CTrackWPPartInterface* leg = m_routeTrace->GetAssociatedWPPart())
                leg->ResetJunctionsFlags();
        }
    }
    else if (status.m_source == Source::Device && status.m_status == Status::Started)
    {
        ResetRoadSnapping();
    }
    m_statusChanged.emit(m_bundle.m_status);
}

// Keeps a single pending tick by cancelling the previous one. With fixes at 0, 1000 and 2000 ms
// the ticks due at 1500 and 2500 are cancelled; if the source then falls silent, ticks come at
// 3500, 4500 and so on.
void CSDKPosition::ArmTunnelTimer(int32_t delay)
{
    if (m_nTunnelTimer != 0)
        m_timer.Cancel(m_nTunnelTimer);
    m_nTunnelTimer = m_timer.Schedule(
        "PositionTunnel", delay, [this] { OnTunnelTick(); }, /*repeat=*/false);
}

void CSDKPosition::OnTunnelTick()
{
    if (!m_initialised)
        return;
    // Armed again before the checks below, so the ticks go on while there is no tunnel and can
    // notice one later.
    ArmTunnelTimer(kTunnelPeriod);
    if (!m_roadSnapping || !m_interpolator.IsInTunnel())
        return;
    UpdateInterpolator();
    CLocationBundle carried;
    carried.m_raw = m_bundle.m_interpolated;
    // The interpolated location keeps the calendar time of the fix it was carried on from: a stored drive would go
    // back in time at the source's next fix.
    if (m_lastSourceFix)
        carried.m_raw.m_utc =
            m_lastSourceFix->m_utc + std::chrono::milliseconds(carried.m_raw.m_runtime - m_lastSourceFix->m_runtime);
    Library::CFuture<CLocationBundle> snapped;
    try
    {
        snapped = m_roadSnapping->Modify(carried);
    }
    catch (...)
    {
        snapped = Library::MakeExceptionalFuture<CLocationBundle>(std::current_exception());
    }
    const uint64_t fix = ++m_nFixes;
    snapped.Then(
        "PositionTunnel",
        [this, fix](Library::CFuture<CLocationBundle> done)
        {
            if (!TakeTurn(fix))
                return;
            m_bundle = done.GetValue();
            // The bundle has just been replaced as a whole, so the prediction and eased heading
            // are filled in anew. LocationChanged is not called: the interpolator would otherwise
            // predict from its own prediction.
            UpdateInterpolator();
            if (m_bundle.m_status.m_type != CLocationStatus::ELocationType::Tunnel)
            {
                m_bundle.m_status.m_type = CLocationStatus::ELocationType::Tunnel;
                m_statusChanged.emit(m_bundle.m_status);
            }
            m_locationUpdated.emit(m_bundle);
        },
        m_dispatcher);
    snapped.OnFailure(
        "PositionTunnelFailed", [](std::exception_ptr) { MORVA_LOG(Debug) << "Position set by Tunnel - failure"; },
        m_dispatcher);
}

void CSDKPosition::LeaveRouteWhenFar(const CLocation& raw)
{
    // Farther from where the vehicle was on its route than a receiver's error and the way it could have driven
    // since its last fix on a road (or since the route was set): it is not on the route, whatever the matching
    // still waits for.
    constexpr double kReceiverError = 500;  // metres
    constexpr double kFastest = 70;         // metres a second, 250 km/h
    std::lock_guard lock(m_routeTraceMutex);
    if (!m_routeTrace || !raw.IsValid() || m_routeTrace->GetStatus().IsOutOfRoute())
        return;
    const Library::DOUBLEPOSITION along = m_routeTrace->GetPosition(/*exact=*/false);
    if (along == Library::DOUBLEPOSITION::Invalid)
        return;
    // Clamped at zero for a fix whose runtime lies before the moment the route was set.
    const double seconds = m_lastPlaced ? std::max(0.0, (raw.m_runtime - *m_lastPlaced) / 1000.0) : 0.0;
    // Twenty seconds after the last placement at 30 m/s, the reach is 500 + 70 * 20 = 1900 m. Only
    // a speed above kFastest replaces it; a NaN speed compares false and leaves kFastest in place.
    const double reach = kReceiverError + std::max(kFastest, raw.m_speed.value()) * seconds;
    if (Library::Geometry::HaversineDistance(along, raw.m_position) > reach)
        m_routeTrace->SetTracePosition(-1, 0.0, -1);
}

void CSDKPosition::OnRoutePosition(units::length::meter_t distance, uint32_t routeId, bool onRoute)
{
    std::lock_guard lock(m_routeTraceMutex);
    if (!m_routeTrace)
        return;
    // A report naming a route must name the current one, so a late result for a replaced route
    // cannot move the new trace. The value without a route id is let through.
    if (routeId != 0xFFFFFFFF && (!m_routeTrace->GetRoute() || routeId != m_routeTrace->GetRoute()->GetId()))
        return;
    if (!onRoute)
    {
        m_routeTrace->SetTracePosition(-1, 0.0, -1);
        return;
    }
    // MoveByDist takes a step, not a target: with the trace at 1200 m, a report of 1250 m moves it
    // by 50, and one of 1190 m by -10.
    m_routeTrace->MoveByDist(distance.value() - m_routeTrace->GetDistanceFromRouteStart(), false);
}
}  // namespace Position
