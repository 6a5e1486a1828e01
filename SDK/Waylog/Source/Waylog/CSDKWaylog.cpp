/*
 * Takes positions from a signal and turns them into stored trips through a chain of futures.
 * LocationUpdated hands a position to the pool, LocationUpdatedAsync closes the open trip if it
 * splits there, and RecordLocation resumes, opens or extends a trip. CloseTrip passes a valid trip
 * through the address lookup to FinishTrip, which files it in a group. The steps share
 * m_currentTrip and m_closingTrip under m_mutex, which one thread cannot lock twice, so code
 * holding it must not call CloseTrip or ReverseGeocode.
 */
#include "Waylog/Source/Waylog/CSDKWaylog.h"

#include "Waylog/Source/Group/Group.h"
#include "Waylog/Source/Trip/TripIo.h"
#include "Waylog/Source/Waylog/TripRules.h"

#include "Position/Source/Position/Module/Interface/IPositionSignals.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/File/CFile.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <optional>

namespace Waylog
{
CSDKWaylog::CSDKWaylog(WaylogServices services)
    : m_positions(services.positions), m_dispatcher(services.dispatcher), m_pool(services.pool),
      m_storage(std::move(services.folder)),
      m_addresses(services.reverseGeocoder, services.dispatcher, services.timer, services.pool, m_mutex)
{
}

CSDKWaylog::~CSDKWaylog()
{
    disconnect_all();
}

void CSDKWaylog::StartTripRecording()
{
    const std::lock_guard lock(m_mutex);
    if (m_bRecording)
        return;
    // The folder comes before the flag: on failure m_bRecording stays false and a later call tries
    // again.
    if (!Library::CFile::CreateDirectory(m_storage.GetLogsBasePath()))
    {
        MORVA_LOG(Error) << "Unable to create waylog folder: " << m_storage.GetLogsBasePath().GetBuffer();
        return;
    }
    m_bRecording = true;
    m_positions.m_locationUpdated.connect(this, &CSDKWaylog::LocationUpdated);
}

void CSDKWaylog::StopTripRecording()
{
    StopTripRecordingAsync();
}

Library::CFuture<Library::CVoid> CSDKWaylog::StopTripRecordingAsync()
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_bRecording)
            return Library::MakeReadyFuture();
        m_positions.m_locationUpdated.disconnect(this);
        // Clearing the flag under the lock makes a position still on the pool stop in
        // RecordLocation, so it cannot open a new trip behind the closing one.
        m_bRecording = false;
    }
    return CloseTrip();
}

bool CSDKWaylog::IsTripRecording() const
{
    const std::lock_guard lock(m_mutex);
    return m_bRecording;
}

void CSDKWaylog::EnableAutomaticSplitting()
{
    const std::lock_guard lock(m_mutex);
    m_bAutomaticSplitting = true;
}

void CSDKWaylog::DisableAutomaticSplitting()
{
    const std::lock_guard lock(m_mutex);
    m_bAutomaticSplitting = false;
}

std::vector<std::shared_ptr<IGroup>> CSDKWaylog::GetGroups()
{
    const std::lock_guard lock(m_mutex);
    return m_storage.GetGroups();
}

std::shared_ptr<ITrip> CSDKWaylog::GetCurrentTrip() const
{
    const std::lock_guard lock(m_mutex);
    return m_currentTrip;
}

std::shared_ptr<IStatistics> CSDKWaylog::GetStatistics()
{
    const std::lock_guard lock(m_mutex);
    // Passing both counts a trip that has left the open slot but not yet reached its group.
    // FinishTrip adds it to the group and clears m_closingTrip under one lock, so it is not
    // counted twice.
    return m_storage.GetStatistics({m_currentTrip, m_closingTrip});
}

void CSDKWaylog::NotifyVehicleType(Routing::ERouteVehicle vehicle)
{
    const std::lock_guard lock(m_mutex);
    if (vehicle == m_currentVehicle)
        return;
    m_currentVehicle = vehicle;
    AddCurrentVehicleTypeToTrip();
}

void CSDKWaylog::NotifyCurrentMap(const Library::CIso& country)
{
    const std::lock_guard lock(m_mutex);
    if (country == m_currentMap)
        return;
    m_currentMap = country;
    AddCurrentMapToTrip();
}

void CSDKWaylog::LocationUpdated(const Position::CLocationBundle& bundle)
{
    bool idle = false;
    // The flag stays set until the whole chain below has ended, geocoder waits included.
    if (!m_bProcessing.compare_exchange_strong(idle, true))
        return;
    // The bundle is copied because the signal call can return before the pool runs the work. An
    // exception is swallowed ahead of the last step, so a failed position still leads to the flag
    // being cleared.
    Library::Async(nullptr, m_pool, [this, bundle] { return LocationUpdatedAsync(bundle); })
        .OnFailure([](std::exception_ptr) {}, Library::InlineExecutor())
        .Then([this](Library::CFuture<Library::CVoid>) { m_bProcessing = false; }, m_dispatcher);
}

Library::CFuture<Library::CVoid> CSDKWaylog::LocationUpdatedAsync(const Position::CLocationBundle& bundle)
{
    bool split = false;
    {
        const std::lock_guard lock(m_mutex);
        split = m_bAutomaticSplitting && m_currentTrip && m_currentTrip->IsRecording() &&
                ShouldSplitTrip(m_currentTrip->GetLastLocation(), bundle.m_raw);
    }
    // CloseTrip locks m_mutex itself, so the decision is made above under the lock and acted on
    // here without it. With no split, a ready future lets both cases share one continuation.
    const Library::CFuture<Library::CVoid> closed = split ? CloseTrip() : Library::MakeReadyFuture();
    return closed.Then([this, location = bundle.m_raw](Library::CFuture<Library::CVoid>)
                       { return RecordLocation(location); },
                       Library::InlineExecutor());
}

Library::CFuture<Library::CVoid> CSDKWaylog::RecordLocation(const Position::CLocation& location, bool resume)
{
    std::shared_ptr<TripIo> opened;
    {
        const std::lock_guard lock(m_mutex);
        // Recording stopped meanwhile, or the trip it closed is still being stored: the position is dropped.
        if (!m_bRecording || m_closingTrip)
            return Library::MakeReadyFuture();
        if (m_currentTrip)
        {
            *m_currentTrip << location;
            return Library::MakeReadyFuture();
        }
        // The resume argument is false only on the second pass, after the leftover trip was
        // closed. If the file is still there then, reading it again could send this method and
        // CloseTrip round in a loop.
        const bool left = Library::CFile::Exists(m_storage.GetIntermediateLogPath());
        // A trip of an earlier run that could not be stored: it stays for the next position to try again.
        if (left && !resume)
            return Library::MakeReadyFuture();
        opened = left ? ResumeTripLocked() : nullptr;
        // Only the local pointer is dropped: ResumeTripLocked has set m_currentTrip, and that is
        // the trip CloseTrip picks up below. A leftover whose last fix is 7201 s older than this
        // position takes this path, with automatic splitting on or off.
        if (opened && ShouldSplitTrip(opened->GetLastLocation(), location))
            opened.reset();
        else
        {
            if (!opened)
                opened = CreateTripLocked();
            *opened << location;
            AddCurrentVehicleTypeToTrip();
            AddCurrentMapToTrip();
        }
    }
    // The trip of an earlier run ends where this one would split from it: it is closed, and this position opens
    // the next.
    if (!opened)
        return CloseTrip().Then([this, location](Library::CFuture<Library::CVoid>)
                                { return RecordLocation(location, /*resume=*/false); },
                                Library::InlineExecutor());
    // The lookup's result is ignored, so m_tripStarted goes out with or without an address.
    return ReverseGeocode(opened->GetStartPoint())
        .Then([this, opened](Library::CFuture<bool>) { m_tripStarted(opened); }, Library::InlineExecutor());
}

// Read back and made ready to be written on; none, changing nothing, when the file holds no fix.
std::shared_ptr<TripIo> CSDKWaylog::ResumeTripLocked()
{
    auto trip = std::make_shared<TripIo>();
    trip->SetFilename(m_storage.GetIntermediateLogPath());
    const std::optional<BinaryFrame> last = trip->Recover();
    if (!last)
        return nullptr;
    trip->Append(*last);
    // Set only after the file gave a fix; otherwise the slot stays empty and RecordLocation
    // creates a trip instead.
    m_currentTrip = trip;
    return trip;
}

std::shared_ptr<TripIo> CSDKWaylog::CreateTripLocked()
{
    auto trip = std::make_shared<TripIo>();
    trip->SetFilename(m_storage.GetIntermediateLogPath());
    trip->Create();
    m_currentTrip = trip;
    return trip;
}

Library::CFuture<Library::CVoid> CSDKWaylog::CloseTrip()
{
    std::shared_ptr<TripIo> trip;
    bool valid = false;
    {
        const std::lock_guard lock(m_mutex);
        if (!m_currentTrip)
        {
            MORVA_LOG(Error) << "No log opened!";
            return Library::MakeReadyFuture();
        }
        trip = std::move(m_currentTrip);
        m_currentTrip.reset();
        // Swapping the slots in one locked step makes a second CloseTrip find nothing open, and
        // makes RecordLocation drop positions while the intermediate file still belongs to this
        // trip.
        m_closingTrip = trip;
        valid = IsTripValid(trip);
    }
    if (!valid)
    {
        // Emitted before the lock is taken, so a slot may call back, for example GetCurrentTrip,
        // without blocking on this thread's own lock.
        m_tripDiscarded(trip);
        const std::lock_guard lock(m_mutex);
        trip->Discard();
        m_closingTrip.reset();
        return Library::MakeReadyFuture();
    }
    return ReverseGeocode(trip->GetFinishPoint())
        .Then([this, trip](Library::CFuture<bool>) { FinishTrip(trip); }, Library::InlineExecutor());
}

void CSDKWaylog::FinishTrip(const std::shared_ptr<TripIo>& trip)
{
    m_tripFinished(trip);
    Root::CString previous;
    bool saved = false;
    {
        const std::lock_guard lock(m_mutex);
        // A trip not written whole (a full disk), or without a group to go to, stays in the intermediate file: the
        // next position recorded reads it back and goes on with it.
        if (trip->Close())
        {
            const std::shared_ptr<Group> group = m_storage.GetLatestGroup(trip->GetStatistics()->GetStartTime());
            if (group)
            {
                previous = trip->GetFilename();
                if (trip->MoveTo(TripStorage::BuildTripFilename(*group, *trip)))
                {
                    *group << trip;
                    // The move precedes this save: if the run ends between them, a folder with 6
                    // trip files and an index of 5 fails the count check in TripStorage::LoadGroup
                    // and is rebuilt from its files.
                    group->Save();
                    saved = true;
                }
            }
        }
        // Cleared on failure too; left set, it would make RecordLocation drop each later position.
        m_closingTrip.reset();
    }
    if (saved)
        m_tripSaved(previous, trip);
}

Library::CFuture<bool> CSDKWaylog::ReverseGeocode(const std::shared_ptr<Annotation>& annotation)
{
    return m_addresses.Fill(annotation);
}

void CSDKWaylog::AddCurrentVehicleTypeToTrip()
{
    if (!m_currentTrip || !m_currentTrip->GetTripStatistics())
        return;
    // Vehicle 0 gives no mode and leaves the statistics as they are.
    if (const std::optional<ETransportMode> mode = TransportModeOf(m_currentVehicle))
        *m_currentTrip->GetTripStatistics() << *mode;
}

void CSDKWaylog::AddCurrentMapToTrip()
{
    if (m_currentTrip && m_currentTrip->GetTripStatistics() && !m_currentMap.IsEmpty())
        *m_currentTrip->GetTripStatistics() << m_currentMap;
}
}  // namespace Waylog
