/*
 * Replays a recorded NMEA log through the position module and prints each fix it publishes.
 * ReplayTrace builds the clock, session and log, sets a route if asked, then connects the
 * collector and only then attaches the log as the module's source. Fixes queue up on the engine
 * thread, and Replay takes and prints them on the command's thread until the log ends. Failures
 * travel as exceptions to one handler, which prints them.
 */
#include "MorvaHost/ReplayCommand.h"

#include "MorvaHost/CommandClock.h"
#include "MorvaHost/PositionSession.h"
#include "MorvaHost/PublishedFixes.h"
#include "MorvaHost/RoadNames.h"
#include "MorvaHost/RouteComputation.h"
#include "MorvaHost/TraceFiles.h"
#include "MorvaHost/TraceLog.h"

#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Log/CPositionDataSourceLog.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Async/ErrorText.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace MorvaHost
{
namespace
{
// What the last fix's snap may still take after the log ended.
constexpr std::chrono::seconds kLastSnapDeadline{3};

// Writes one line in pieces, leaving out the course and route parts when the fix has none.
void PrintFix(size_t number, const PublishedFix& fix, RoadNames& names)
{
    const Position::CLocation& raw = fix.bundle.m_raw;
    const Position::CLocation& snapped = fix.bundle.m_snapped;
    // Positions are whole numbers of 1e-5 degree, latitude in lY: 4816000 prints as 48.16000.
    std::printf("fix %zu (%3.0f%%): raw %.5f, %.5f", number, fix.progress * 100.0f, raw.m_position.lY / 1e5,
                raw.m_position.lX / 1e5);
    // The same test as the snapped count in Replay, so the summary agrees with the lines printed
    // here.
    if (snapped.IsValid() && !fix.bundle.m_roadId.IsEmpty())
        std::printf(", snapped %.5f, %.5f on %s", snapped.m_position.lY / 1e5, snapped.m_position.lX / 1e5,
                    names.Of(fix.bundle.m_roadId).c_str());
    else
        std::printf(", on no road");
    // From metres per second: 10 prints as 36.0 km/h.
    std::printf(", %.1f km/h", raw.m_speed.value() * 3.6);
    if (raw.m_course.IsValid())
        std::printf(", course %.0f deg", raw.m_course.Get());
    if (fix.alongRoute)
        std::printf(", %.0f m along the route, %s", *fix.alongRoute, fix.onRoute ? "on route" : "off route");
    std::printf("\n");
}

// What the replay published.
struct ReplayCount
{
    size_t fixes = 0;
    size_t snapped = 0;   // fixes snapped to a road
    size_t unplaced = 0;  // epochs of the log that tell no position: no fix
};

// Prints the fixes as they are published until the log ends, and those the last snaps still give after it.
ReplayCount Replay(MapReader::ISDKMapReader& reader, Position::CPositionDataSourceLog& log, PublishedFixes& published)
{
    RoadNames names(reader);
    ReplayCount count;
    // True when a fix came, printed or only counted.
    const auto print = [&]
    {
        const std::vector<PublishedFix> fixes = published.Take();
        for (const PublishedFix& fix : fixes)
        {
            // Counted apart and given no number, so the printed fixes stay numbered 1, 2, 3
            // without gaps.
            if (!fix.bundle.m_raw.IsValid())
            {
                ++count.unplaced;
                continue;
            }
            PrintFix(++count.fixes, fix, names);
            if (fix.bundle.m_snapped.IsValid() && !fix.bundle.m_roadId.IsEmpty())
                ++count.snapped;
        }
        // Also true when the batch held only epochs without a position.
        return !fixes.empty();
    };
    ReplayToItsEnd(log, print);
    // The condition never holds, so this runs for the whole deadline and prints whatever still
    // arrives; stopping at the first empty poll could lose a late snap.
    CommandClock::RunUntil(
        [&]
        {
            print();
            return false;
        },
        kLastSnapDeadline);
    return count;
}
}  // namespace

// Returns true only when at least one fix with a valid raw position was published.
bool ReplayTrace(const PositionArguments& arguments)
{
    try
    {
        // Looked up before the session is made, so a missing log fails without starting an engine.
        // The path found serves the messages; the log is opened by the name given.
        const std::filesystem::path file = ExistingTrace(arguments.trace);
        if (file.empty())
            throw std::runtime_error("no NMEA log " + arguments.trace + " in the data or resources folder");
        // Declared before the session and so destroyed after it: the clock outlasts everything
        // that runs in the session.
        const CommandClock clock(arguments.virtualClock);
        PositionSession session;
        if (!session.Routing().Search().HasMaps())
            throw std::runtime_error("no map is loaded");
        // Gone before the session: its end is handed to the engine thread.
        const std::shared_ptr<Position::CPositionDataSourceLog> log =
            OpenTraceLog(session.Scheduling(), arguments.trace);
        Position::CSDKPosition& module = session.Module();
        if (arguments.route)
        {
            const std::shared_ptr<Routing::IRoute> route = ComputeRouteBetween(session.Routing(), *arguments.route);
            // Set before the source is attached, so that the first fixes can already be placed
            // along the route.
            PositionSession::OnEngine([&] { module.SetCurrentRoute(route, 0.0); });
            std::printf("route: %.0f m followed\n", route->Length());
        }
        std::printf("replay: %s at its recorded pace\n", file.c_str());
        ReplayCount count;
        {
            // Connected before the module gets its source, so no early fix is missed. The block
            // ends its life while the module and the log it listens to still exist.
            PublishedFixes published(module, *log);
            PositionSession::OnEngine(
                [&]
                {
                    module.SetPositionDataSource(log);
                    module.StartUpdating();
                });
            try
            {
                count = Replay(session.Routing().Search().Engine().MapReader(), *log, published);
            }
            catch (...)
            {
                // Detaches the source on the failing path too, before the collector and the log
                // go; the rethrow then reaches the outer handler.
                PositionSession::OnEngine([&] { module.SetPositionDataSource(nullptr); });
                throw;
            }
            PositionSession::OnEngine([&] { module.SetPositionDataSource(nullptr); });
        }
        log->Close();
        // A log without one usable fix is a failure, and the message tells epochs without a
        // position from lines the reader dropped. With 40 such epochs and 2 dropped lines it names
        // both numbers.
        if (count.fixes == 0)
            throw std::runtime_error(arguments.trace + " holds no fix: " + std::to_string(count.unplaced) +
                                     " epochs tell no position and " + std::to_string(log->DroppedLines()) +
                                     " lines are no NMEA sentence the reader takes");
        std::printf("replayed: %zu fixes, %zu snapped to a road, %zu epochs without a position, %zu lines dropped\n",
                    count.fixes, count.snapped, count.unplaced, log->DroppedLines());
        return true;
    }
    catch (...)
    {
        // Every exception above ends here as one printed line and a false result; the session and
        // the log are already destroyed by then.
        std::printf("replay failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
        return false;
    }
}
}  // namespace MorvaHost
