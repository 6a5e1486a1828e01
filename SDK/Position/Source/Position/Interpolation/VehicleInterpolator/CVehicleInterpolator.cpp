/*
 * Turns a fix into a path ahead on a pool and feeds both to the current state, which answers the
 * position queries. LocationChanged starts the chain: trajectory request, CreatePath, then
 * AddLocation, with an empty path if a step fails or runs out of time. The pool steps reach the
 * interpolator through the lifeline, which is closed on shutdown. One mutex guards state, settings
 * and records; methods ending in Locked expect it to be held. A state asks for a switch by
 * returning its successor, which is installed here.
 */
#include "Position/Source/Position/Interpolation/VehicleInterpolator/CVehicleInterpolator.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Interpolation/States/WaitingForGPS.h"
#include "Position/Source/Position/Interpolation/VehicleInterpolator/Internal/PathAhead.h"
#include "Position/Source/TimeWatcher/CTimeWatcher.h"
#include "Position/Source/TimeWatcher/FutureTimeout.h"

#include "Library/Source/Async/IExecutor.h"
#include "Root/Source/Log/Log.h"

#include <chrono>
#include <exception>
#include <utility>

namespace Position
{
namespace
{
using Diagnostics::TVA;

// Each of the two steps of a fix: making the trajectory, and the path from it.
constexpr int kStepLimit = 300;  // ms

// The failure with which a step ends when its time limit passes first.
class vehicle_interpolator_timeout_error : public std::exception
{
public:
    const char* what() const noexcept override { return "vehicle interpolator timeout"; }
};
}  // namespace

// The first state receives this while the interpolator is still being built; its constructor just
// stores the pointer and reads no settings through it.
CVehicleInterpolator::CVehicleInterpolator(TrajectoryRequest requestTrajectory, MapReader::MapSignals* maps,
                                           Library::IExecutor& pool)
    : m_requestTrajectory(std::move(requestTrajectory)),
      m_state(std::make_unique<InterpolationState::WaitingForGPS>(this, CLocation())), m_maps(maps), m_pool(pool)
{
}

CVehicleInterpolator::~CVehicleInterpolator()
{
    // Signals and queued steps are cut off in the body, before the members they would use are
    // destroyed.
    disconnect_all();
    if (m_lifeline)
        m_lifeline->Close();
}

void CVehicleInterpolator::Initialize(CVehicleInterpolationSettings&& settings)
{
    {
        std::lock_guard lock(m_mutex);
        m_settings = std::move(settings);
        // Restarting from waiting drops a state that was set up under the former settings.
        WaitLocked(CLocation());
    }
    if (m_maps)
    {
        // Disconnecting first keeps a repeated Initialize from connecting the handler twice.
        m_maps->MapsWillRelease.disconnect(this);
        m_maps->MapsDidRelease.disconnect(this);
        m_maps->MapsWillRelease.connect(this, &CVehicleInterpolator::OnMapChanged);
        m_maps->MapsDidRelease.connect(this, &CVehicleInterpolator::OnMapChanged);
    }
    // After Deinitialize a new lifeline is made; steps still queued from before hold the old,
    // closed one.
    if (!m_lifeline)
        m_lifeline = std::make_shared<Lifeline>(*this);
    m_timeWatcher = std::make_unique<Library::CTimeWatcher>("CTimeWatcher-VehicleInterpolator");
}

void CVehicleInterpolator::Deinitialize()
{
    disconnect_all();
    if (m_lifeline)
    {
        m_lifeline->Close();
        m_lifeline.reset();
    }
    {
        std::lock_guard lock(m_mutex);
        WaitLocked(CLocation());
    }
    // Without the watcher LocationChanged returns at once, so no new chain starts until the next
    // Initialize.
    m_timeWatcher.reset();
}

// An exception thrown by the request itself becomes a failed future, so LocationChanged handles it
// like a failure that comes later.
CVehicleInterpolator::TrajectoryFuture CVehicleInterpolator::RequestTrajectory(const CLocationBundle& bundle) const
{
    try
    {
        return m_requestTrajectory(bundle);
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<std::unique_ptr<ITrajectory>>(std::current_exception());
    }
}

void CVehicleInterpolator::LocationChanged(const CLocationBundle& bundle)
{
    if (!m_timeWatcher)
        return;
    // The fix is copied into the later steps, since the bundle is just a reference valid for this
    // call.
    const CLocation fix = bundle.SnappedOrRaw();
    const std::chrono::milliseconds limit(kStepLimit);
    Library::IExecutor& pool = m_pool;
    const std::shared_ptr<Lifeline> lifeline = m_lifeline;

    const TrajectoryFuture trajectory =
        Library::Timeout(RequestTrajectory(bundle), limit, vehicle_interpolator_timeout_error(), *m_timeWatcher);
    const Library::CFuture<TrajectoryPath> path = trajectory.Then(
        "VehicleInterpolation path",
        [lifeline](TrajectoryFuture made)
        {
            const std::unique_ptr<ITrajectory> ahead = made.GetValue();
            // Stays empty if the lifeline does not run the function.
            TrajectoryPath built;
            lifeline->Run([&](const CVehicleInterpolator& owner) { built = owner.CreatePath(ahead.get()); });
            return built;
        },
        pool);
    Library::Timeout(path, limit, vehicle_interpolator_timeout_error(), *m_timeWatcher)
        .Then(
            "VehicleInterpolation fix",
            [lifeline, fix](Library::CFuture<TrajectoryPath> built)
            {
                TrajectoryPath ahead = built.GetValue();
                lifeline->Run([&](CVehicleInterpolator& owner)
                              { owner.AddLocation(fix, std::move(ahead), Runtime_t::Now()); });
            },
            pool)
        .OnFailure(
            "VehicleInterpolation failure",
            [lifeline, fix](std::exception_ptr)
            {
                // One message for every kind of failure: the fix goes on without a path.
                lifeline->Run(
                    [&](CVehicleInterpolator& owner)
                    {
                        MORVA_LOG(Warn) << "VehicleInterpolation: Getting trajectory timeout " << kStepLimit
                                        << "ms exceeded.";
                        // The fix still counts without a path: the waiting state holds it as the
                        // shown position, and a state following a path can place it on that one.
                        owner.AddLocation(fix, TrajectoryPath(), Runtime_t::Now());
                    });
            },
            pool);
}

// Not const, because a query may switch the state.
CLocation CVehicleInterpolator::GetPosition(Runtime_t t)
{
    std::lock_guard lock(m_mutex);
    return PositionLocked(t);
}

CLocation CVehicleInterpolator::GetCurrentPosition()
{
    return GetPosition(Runtime_t::Now());
}

bool CVehicleInterpolator::IsInTunnel() const
{
    return IsInTunnel(Runtime_t::Now());
}

bool CVehicleInterpolator::IsInTunnel(Runtime_t t) const
{
    std::lock_guard lock(m_mutex);
    return m_state->IsInTunnel(t);
}

Library::SpeedT<double> CVehicleInterpolator::GetInstantSpeed(Runtime_t t) const
{
    std::lock_guard lock(m_mutex);
    return m_state->GetInstantSpeed(t);
}

void CVehicleInterpolator::DataSourceStatusChanged(const CLocationStatus& status)
{
    using EStatus = CLocationStatus::ELocationStatus;
    // Status changes of other sources leave the state as it is.
    if (status.m_source != CLocationStatus::ELocationSource::Simulation)
        return;
    std::lock_guard lock(m_mutex);
    switch (status.m_status)
    {
    case EStatus::Started:
        // A new simulation starts without the position held before.
        WaitLocked(CLocation());
        break;
    case EStatus::Stopped:
    case EStatus::Paused:
        // Freezes the vehicle where it is shown now. The held location carries the present as its
        // time, so the waiting state refuses fixes that are not newer than this moment.
        WaitLocked(PositionLocked(Runtime_t::Now()));
        break;
    }
}

// Connected to both the start and the end of a map release, so a path set up between the two is
// dropped as well.
void CVehicleInterpolator::OnMapChanged(const MapReader::MapList& /*maps*/)
{
    Reset(CLocation());
}

void CVehicleInterpolator::Reset(const CLocation& location)
{
    std::lock_guard lock(m_mutex);
    WaitLocked(location);
}

void CVehicleInterpolator::AddLocation(const CLocation& location, TrajectoryPath path, Runtime_t time)
{
    std::lock_guard lock(m_mutex);
    // Recorded before the state gets the fix, because the path is moved away in that call. The
    // record thus shows the path as it arrived, not as merged.
    if (m_bRecording.load())
        RecordLocked(location, path, time);
    if (auto next = m_state->AddLocation(location, std::move(path), time))
        m_state = std::move(next);
}

// The lock covers just the copy of the prediction time; the path is built outside it, so position
// queries need not wait for that.
TrajectoryPath CVehicleInterpolator::CreatePath(ITrajectory* trajectory) const
{
    int32_t predictionTime = 0;
    {
        std::lock_guard lock(m_mutex);
        predictionTime = m_settings.m_nPredictionTime;
    }
    return Details::BuildPathAhead(trajectory, predictionTime);
}

Root::CString CVehicleInterpolator::GetStateName() const
{
    std::lock_guard lock(m_mutex);
    return m_state->GetName();
}

Root::CString CVehicleInterpolator::GetInfo() const
{
    std::lock_guard lock(m_mutex);
    return m_state->GetDiagnosticsInfo();
}

std::vector<Library::DOUBLEPOSITION> CVehicleInterpolator::GetInterpolatedPoints() const
{
    std::lock_guard lock(m_mutex);
    return m_state->GetInterpolatedDebugPoints();
}

void CVehicleInterpolator::StartPositionRecording()
{
    m_bRecording.exchange(true);
}

void CVehicleInterpolator::StopPositionRecording(Diagnostics::PositionRecordVector& out)
{
    std::lock_guard lock(m_mutex);
    // Cleared under the mutex that AddLocation holds while recording, so no record is half written
    // when the vectors are swapped.
    m_bRecording.store(false);
    std::swap(m_records, out);
    // Drops whatever the caller's vector held before the swap, so the next recording starts empty.
    m_records.Clear();
}

CLocation CVehicleInterpolator::PositionLocked(Runtime_t t)
{
    CLocation location;
    // On a switch the new state is asked for the same time, and its answer replaces the one of the
    // old state.
    if (auto next = m_state->GetPosition(t, location))
    {
        m_state = std::move(next);
        // A further change waits for the next query.
        static_cast<void>(m_state->GetPosition(t, location));
    }
    // The result bears the time of the query, not that of the fix it came from.
    location.m_runtime = t;
    return location;
}

void CVehicleInterpolator::WaitLocked(const CLocation& location)
{
    m_state = std::make_unique<InterpolationState::WaitingForGPS>(this, location);
}

// A fix whose trajectory failed is recorded too, with no trajectory points.
void CVehicleInterpolator::RecordLocked(const CLocation& location, const TrajectoryPath& path, Runtime_t time)
{
    Diagnostics::PositionRecord& record = m_records.CreateRecord();
    record.gps = Diagnostics::GpsLocation(location);
    record.evaluationTimestamp = time;
    for (const TrajectoryVertex& vertex : path.GetVertices())
        record.trajectory.push_back({vertex.m_pos, vertex.m_bTunnel ? TVA::eTunnel : TVA::eNone});
}
}  // namespace Position
