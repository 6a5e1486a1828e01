#pragma once

#include "Waylog/Source/Group/IGroup.h"
#include "Waylog/Source/Statistics/IStatistics.h"
#include "Waylog/Source/Trip/ITrip.h"

#include "Library/Source/Codes/CIso.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CString.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include <memory>
#include <vector>

namespace Waylog
{
// The trip log: between StartTripRecording and StopTripRecording it records the vehicle's positions into trips,
// splits the journey where the vehicle jumped more than 5 km or was silent for more than two hours, gives each trip's
// ends their addresses, and stores every trip longer than 300 m and 15 s, named after its start, in a group of at
// most 30; shorter ones are discarded. The engine's stop stops recording, closing the open trip; a trip a crash left
// open stays in its file, and the first position recorded after the next start goes on with it, unless it splits
// from it: the trip is then closed as any is.
//
//   waylog.m_tripSaved.connect(&listener, &Listener::Saved);
//   waylog.StartTripRecording();
//   ... the position module publishes ...
//   waylog.StopTripRecording();
//   for (const auto& group : waylog.GetGroups()) Show(group->GetTrips());
//
// The signals are emitted on the thread that finishes the step that raises them (a worker of the common pool, the
// thread that completes a reverse geocoding, or the caller of StopTripRecording), never posted to the dispatcher:
// slots must be ready for any thread. The trip they carry while it is recorded goes on changing.
class ISDKWaylog
{
public:
    template <class... Args> using Signal = sigslot::signal_with_thread_policy<sigslot::multi_threaded_local, Args...>;

    virtual ~ISDKWaylog() = default;

    // The trip log of the engine context that runs, for the code around the engine; throws std::logic_error while
    // none runs or it made none.
    static ISDKWaylog& SharedInstance();

    // A trip was opened, new or resumed, and its start's address looked up.
    Signal<std::shared_ptr<ITrip>> m_tripStarted;
    // A valid trip is being closed: its finish's address looked up, its file not yet closed.
    Signal<std::shared_ptr<ITrip>> m_tripFinished;
    // A closed trip was moved into its group and the group saved; the path is the trip's file before the move.
    Signal<Root::CString, std::shared_ptr<ITrip>> m_tripSaved;
    // A trip too short to keep is being discarded, before its file is deleted.
    Signal<std::shared_ptr<ITrip>> m_tripDiscarded;

    // Makes the waylog folder when missing (an error "Unable to create waylog folder" when it cannot, and nothing
    // is recorded) and listens to the position module. Nothing when recording already.
    virtual void StartTripRecording() = 0;
    // Stops listening and closes the open trip without waiting for the closing. Nothing when not recording.
    virtual void StopTripRecording() = 0;
    // True from StartTripRecording to StopTripRecording, whether a trip is open or not.
    virtual bool IsTripRecording() const = 0;
    // Whether a long silence or a jump splits the drive into trips (on at first). A trip left open by an earlier run
    // goes on only with a drive that continues it, either way.
    virtual void EnableAutomaticSplitting() = 0;
    virtual void DisableAutomaticSplitting() = 0;
    // The groups of the waylog folder, read from it on the first call that finds any.
    virtual std::vector<std::shared_ptr<IGroup>> GetGroups() = 0;
    // The open trip; null when none is.
    virtual std::shared_ptr<ITrip> GetCurrentTrip() const = 0;
    // Everything stored and the open trip, summed.
    virtual std::shared_ptr<IStatistics> GetStatistics() = 0;
    // On the dispatcher: the vehicle and the country noted in the open trip, and in each trip opened later.
    virtual void NotifyVehicleType(Routing::ERouteVehicle vehicle) = 0;
    virtual void NotifyCurrentMap(const Library::CIso& country) = 0;
};
}  // namespace Waylog
