#pragma once

#include "Position/Source/Position/Location/CLocationBundle.h"

#include "Library/Source/Geo/LongPosition.h"
#include "PAL/System/Sigslot.h"

#include <functional>

namespace Library
{
class CDispatcher;
class CTimer;
}  // namespace Library

namespace Online
{
// What the incidents service is handed by whoever makes it: the engine thread, its timer, and the vehicle's
// location (its signal, and where the vehicle is now: invalid while unknown). All outlive the service.
struct IncidentsServices
{
    using LocationSignal =
        sigslot::signal_with_thread_policy<sigslot::multi_threaded_local, const Position::CLocationBundle&>;

    Library::CDispatcher& dispatcher;
    Library::CTimer& timer;
    LocationSignal& locationUpdated;
    std::function<Library::LONGPOSITION()> vehiclePosition;
};
}  // namespace Online
