#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Math/Speed.h"

#include <cstdint>
#include <memory>

namespace Library
{
class IExecutor;
template <class T> class CFuture;
}  // namespace Library

namespace Routing
{
class CRouteTrace;
}  // namespace Routing

namespace Navigation
{
// The outcome of one waypoint check: the route part whose end waypoint it concerns, whether that waypoint has been
// passed and whether it is the destination.
struct CWaypointPassInfo
{
    int32_t m_nIndex = -1;
    bool m_bFinish = false;
    bool m_bPassed = false;
};

// The check of the waypoint at the end of the route part under the vehicle: passed once the vehicle is within a
// radius of it that grows with speed (20 m up to 50 km/h, then 1 m per km/h up to 50 m at 80 km/h) while less than
// 100 m of the part remain.
class CWaypointPassTask
{
public:
    // The check on the pool, with a trace of the caller's own that the check only reads.
    static Library::CFuture<CWaypointPassInfo> CreateTask(Library::IExecutor& pool,
                                                          std::shared_ptr<Routing::CRouteTrace> trace,
                                                          const Library::LONGPOSITION& position,
                                                          Library::SpeedT<double> speed, bool stoppedLong, bool passed,
                                                          int lastIndex);
    // True when the waypoint is passed now; info says what the check found.
    static bool CheckWpPass(CWaypointPassInfo& info, Routing::CRouteTrace& trace, const Library::LONGPOSITION& position,
                            Library::SpeedT<double> speed, bool stoppedLong, bool passed, int lastIndex);
    // Metres within which the waypoint counts as passed at a speed in metres per second.
    static double PassRadius(Library::SpeedT<double> speed);
};
}  // namespace Navigation
