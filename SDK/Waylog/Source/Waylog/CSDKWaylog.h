#pragma once

#include "Waylog/Source/Waylog/ISDKWaylog.h"
#include "Waylog/Source/Waylog/TripAddresses.h"
#include "Waylog/Source/Waylog/TripStorage.h"
#include "Waylog/Source/Waylog/WaylogServices.h"

#include "Position/Source/Position/Location/CLocationBundle.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CVoid.h"
#include "PAL/System/Sigslot.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace Waylog
{
class Group;
class TripIo;

// The trip log over the services it is handed (WaylogServices.h); the engine context makes it. Its storage is
// TripStorage's, its addresses TripAddresses'.
//
// Positions: the slot, on the dispatcher, takes a position only when none is being processed (the others are dropped,
// never queued) and processes it on the pool: a split closes the open trip first; with no trip open, the trip of an
// earlier run left in the intermediate file goes on, unless the position splits from it (it is then closed as any
// trip is), or a new one starts; then the position is appended. One lock
// guards the open trip, the group cache, the vehicle and the country; it is never held while asking the geocoder,
// waiting for the dispatcher or emitting. A trip is closed once: taken out of the open slot when its closing starts.
// A position still in processing when recording stops is dropped.
class CSDKWaylog final : public ISDKWaylog, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    explicit CSDKWaylog(WaylogServices services);
    ~CSDKWaylog() override;
    CSDKWaylog(const CSDKWaylog&) = delete;
    CSDKWaylog& operator=(const CSDKWaylog&) = delete;

    void StartTripRecording() override;
    void StopTripRecording() override;
    // StopTripRecording whose closing can be waited for; a ready future when not recording. Not to be waited for on
    // the dispatcher, which the closing's watchdog needs.
    Library::CFuture<Library::CVoid> StopTripRecordingAsync();
    bool IsTripRecording() const override;
    void EnableAutomaticSplitting() override;
    void DisableAutomaticSplitting() override;
    std::vector<std::shared_ptr<IGroup>> GetGroups() override;
    std::shared_ptr<ITrip> GetCurrentTrip() const override;
    std::shared_ptr<IStatistics> GetStatistics() override;
    void NotifyVehicleType(Routing::ERouteVehicle vehicle) override;
    void NotifyCurrentMap(const Library::CIso& country) override;

    // The slot of the position module's location signal.
    void LocationUpdated(const Position::CLocationBundle& bundle);
    // The processing of one taken position, on the pool.
    Library::CFuture<Library::CVoid> LocationUpdatedAsync(const Position::CLocationBundle& bundle);
    // Closes the open trip: a valid one once its finish's address is looked up, moved into its group; an invalid
    // one discarded. "No log opened!" without one.
    Library::CFuture<Library::CVoid> CloseTrip();
    Library::CFuture<bool> ReverseGeocode(const std::shared_ptr<Annotation>& annotation);

    const Root::CFilePath& GetLogsBasePath() const { return m_storage.GetLogsBasePath(); }
    Root::CFilePath GetIntermediateLogPath() const { return m_storage.GetIntermediateLogPath(); }

private:
    // Appends the position, opening a trip first when none is: the one an earlier run left in the intermediate file
    // when the position goes on with it (resume), else a new one.
    Library::CFuture<Library::CVoid> RecordLocation(const Position::CLocation& location, bool resume = true);
    // Locked. The trip left in the intermediate file, read back; none when it holds no fix.
    std::shared_ptr<TripIo> ResumeTripLocked();
    std::shared_ptr<TripIo> CreateTripLocked();
    // The closing after the finish's address: closed, moved into its group, announced.
    void FinishTrip(const std::shared_ptr<TripIo>& trip);
    // Locked.
    void AddCurrentVehicleTypeToTrip();
    void AddCurrentMapToTrip();

    Position::IPositionSignals& m_positions;
    Library::CDispatcher& m_dispatcher;
    Library::IExecutor& m_pool;
    TripStorage m_storage;

    mutable std::mutex m_mutex;
    TripAddresses m_addresses;
    bool m_bAutomaticSplitting = true;
    bool m_bRecording = false;
    std::shared_ptr<TripIo> m_currentTrip;
    // Taken out of the open slot, until it is stored or left for recovery.
    std::shared_ptr<TripIo> m_closingTrip;
    Routing::ERouteVehicle m_currentVehicle{};
    Library::CIso m_currentMap;
    // Taken and released on the dispatcher: one position in processing at a time.
    std::atomic<bool> m_bProcessing{false};
};
}  // namespace Waylog
