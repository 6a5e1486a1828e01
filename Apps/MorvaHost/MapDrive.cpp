/*
 * Replays a recorded position log along a route by advancing the command clock in fixed steps and
 * reading the log's state after each one. Work on the navigation and position modules goes through
 * OnEngine, while the clock is advanced outside it by the caller. The returned DriveMoment still
 * owns the paused log, and EndDrive takes it to detach and close that log.
 */
#include "MorvaHost/MapDrive.h"

#include "MorvaHost/CommandClock.h"
#include "MorvaHost/TraceFiles.h"
#include "MorvaHost/TraceLog.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Threading/LFThreadPool.h"

#include <stdexcept>

namespace MorvaHost
{
DriveMoment DriveUntil(Context::CEngineContext& context, const std::shared_ptr<Routing::IRoute>& route,
                       const std::string& trace, double seconds, std::chrono::milliseconds step)
{
    // Checked before the modules are touched, so a missing log leaves the current route and
    // position source as they were.
    if (ExistingTrace(trace).empty())
        throw std::runtime_error("no NMEA log " + trace + " in the data or resources folder");
    DriveMoment moment;
    moment.log = OpenTraceLog({context.Dispatcher(), context.Timer(), context.CommonPool()}, trace);
    const std::shared_ptr<Position::CPositionDataSourceLog>& log = moment.log;
    Position::CSDKPosition& position = context.Position();
    context.OnEngine(
        [&]
        {
            // Navigation hands the route to the position module and announces it to the views.
            context.Navigation().SetCurrentRoute(route);
            position.SetPositionDataSource(log);
            position.StartUpdating();
        });
    // The cast drops fractions of a millisecond. The time is tested before a step, so the last
    // step may pass it: 2.5 seconds at 40 ms a step make 63 steps and end at 2520 ms.
    const auto until = std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000.0));
    for (std::chrono::milliseconds driven{0}; driven < until && !moment.ended; driven += step)
    {
        CommandClock::Advance(step);
        moment.ended = log->GetState() == Position::ESimulationState::Finished;
    }
    context.OnEngine(
        [&]
        {
            // Paused, not stopped: a stopped replay takes the vehicle back to the route start.
            log->Pause();
            // Without a trace, or off the route, along keeps its -1.
            const std::shared_ptr<Routing::CRouteTrace> followed = position.GetCurrentRouteTrace();
            if (followed != nullptr && !followed->IsOutOfRoute())
                moment.along = followed->GetDistanceFromRouteStart();
        });
    return moment;
}

void EndDrive(Context::CEngineContext& context, DriveMoment& moment)
{
    // The reset below makes a second call do nothing.
    if (moment.log == nullptr)
        return;
    // Detached before Close, so the module does not hold a closed source.
    context.OnEngine([&] { context.Position().SetPositionDataSource(nullptr); });
    moment.log->Close();
    moment.log.reset();
}
}  // namespace MorvaHost
