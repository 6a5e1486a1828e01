#pragma once

#include "Position/Source/Position/Interpolation/Diagnostics/PositionRecordVector.h"
#include "Position/Source/Position/Interpolation/States/CVehicleInterpolationSettings.h"
#include "Position/Source/Position/Interpolation/States/Machine.h"
#include "Position/Source/Position/Interpolation/States/PositionState.h"
#include "Position/Source/Position/Interpolation/TrajectoryPath.h"
#include "Position/Source/Position/Interpolation/VehicleInterpolator/IInterpolationDiagnostics.h"
#include "Position/Source/Position/Interpolation/VehicleInterpolator/Internal/ChainLifeline.h"
#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Location/CLocationStatus.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Math/Speed.h"
#include "Library/Source/Time/Runtime.h"
#include "MapReader/Source/MapReader/MapSignals.h"
#include "PAL/System/Sigslot.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Library
{
class CTimeWatcher;
class IExecutor;
}

namespace Position
{
class ITrajectory;

// The vehicle's position between fixes. Each fix asks for the matched road path ahead, turns it into a path with
// tunnel marks on the pool (each step within 300 ms, or the fix goes on without a path) and hands fix and
// path to the current state, which moves the shown vehicle along the path; a position is computed on demand.
// When fixes stop the vehicle is carried on for the prediction time (through a tunnel, until that long after its
// computed exit) and then frozen.
//
//   CVehicleInterpolator interpolator(requestTrajectory, &maps.m_signals, pool);
//   interpolator.Initialize(CVehicleInterpolationSettings());
//   interpolator.LocationChanged(snappedBundle);     // dispatcher; returns at once
//   const CLocation shown = interpolator.GetCurrentPosition();
//   interpolator.Deinitialize();
//
// One mutex guards the state and the records; a state runs only under it.
class CVehicleInterpolator final : public InterpolationState::Machine,
                                   public Diagnostics::IInterpolationDiagnostics,
                                   public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    using Runtime_t = Library::Timestamp::Runtime_t;
    using TrajectoryFuture = Library::CFuture<std::unique_ptr<ITrajectory>>;
    // The matched road path ahead of a published bundle; the future fails when none can be made.
    using TrajectoryRequest = std::function<TrajectoryFuture(const CLocationBundle&)>;

    // Waiting for a first fix, with the default settings; fixes are taken from Initialize on. The path ahead of
    // each fix comes from the request; the releases of the maps (null: none) make it wait afresh. The pool outlives
    // the interpolator.
    CVehicleInterpolator(TrajectoryRequest requestTrajectory, MapReader::MapSignals* maps, Library::IExecutor& pool);
    ~CVehicleInterpolator() override;
    CVehicleInterpolator(const CVehicleInterpolator&) = delete;
    CVehicleInterpolator& operator=(const CVehicleInterpolator&) = delete;

    // Takes over the settings and starts waiting afresh (a state eases its course with the settings' curve, which
    // goes with them); follows the maps' releases; starts the time watcher.
    void Initialize(CVehicleInterpolationSettings&& settings);
    // Disconnects, waits and stops the time watcher; the steps of fixes still in flight then do nothing.
    void Deinitialize();

    // Dispatcher. Starts the per-fix chain and returns at once; ignored outside Initialize .. Deinitialize.
    void LocationChanged(const CLocationBundle& bundle);

    // At most one state change per query; the run-time timestamp is t.
    CLocation GetPosition(Runtime_t t);
    CLocation GetCurrentPosition();
    bool IsInTunnel() const;
    bool IsInTunnel(Runtime_t t) const;
    Library::SpeedT<double> GetInstantSpeed(Runtime_t t) const;

    // Slot of the position source's status: a simulated source that starts makes it wait afresh, one that stops
    // or pauses keeps the vehicle where it was shown. Other sources change nothing.
    void DataSourceStatusChanged(const CLocationStatus& status);
    // Slot of the map manager's releases: the path may lie on a released map.
    void OnMapChanged(const MapReader::MapList& maps);
    // Waits, holding the location.
    void Reset(const CLocation& location);

    // Records the fix when recording, then hands it to the state.
    void AddLocation(const CLocation& location, TrajectoryPath path, Runtime_t time);
    // The path ahead from the trajectory's current point (moving its cursor); empty without a trajectory.
    TrajectoryPath CreatePath(ITrajectory* trajectory) const;

    const CVehicleInterpolationSettings& GetSettings() const override { return m_settings; }

    Root::CString GetStateName() const override;
    Root::CString GetInfo() const override;
    std::vector<Library::DOUBLEPOSITION> GetInterpolatedPoints() const override;
    void StartPositionRecording() override;
    void StopPositionRecording(Diagnostics::PositionRecordVector& out) override;

private:
    using Lifeline = Details::ChainLifeline<CVehicleInterpolator>;

    TrajectoryFuture RequestTrajectory(const CLocationBundle& bundle) const;
    // Under the mutex.
    CLocation PositionLocked(Runtime_t t);
    void WaitLocked(const CLocation& location);
    void RecordLocked(const CLocation& location, const TrajectoryPath& path, Runtime_t time);

    TrajectoryRequest m_requestTrajectory;
    CVehicleInterpolationSettings m_settings;
    std::unique_ptr<InterpolationState::PositionState> m_state;  // never empty
    // Initialize .. Deinitialize.
    std::unique_ptr<Library::CTimeWatcher> m_timeWatcher;
    MapReader::MapSignals* const m_maps;
    Library::IExecutor& m_pool;
    std::shared_ptr<Lifeline> m_lifeline;
    Diagnostics::PositionRecordVector m_records;
    std::atomic<bool> m_bRecording{false};
    mutable std::mutex m_mutex;
};
}  // namespace Position
