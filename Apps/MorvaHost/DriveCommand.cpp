/*
 * Drives a simulated position along a computed route and logs the fixes to a trace file.
 * DriveRoute sets up clock, session, route and drive, waits until the drive reports Stopped,
 * attaches a progress counter and a logger, and then starts it. Fixes arrive on the engine thread,
 * while FollowDrive polls state and counters from the host thread until the drive has finished.
 * The drive is created, started and released on the engine thread. Failures are thrown as
 * exceptions, which DriveRoute prints and turns into false.
 */
#include "MorvaHost/DriveCommand.h"

#include "MorvaHost/CommandClock.h"
#include "MorvaHost/PositionSession.h"
#include "MorvaHost/RouteComputation.h"
#include "MorvaHost/TraceFiles.h"

#include "Position/Source/Logger/PositionLogger.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Simulation/CPositionDataSourceRoute.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Async/ErrorText.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CFilePath.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

namespace MorvaHost
{
namespace
{
// Bounds the wait for the drive to reach Stopped, the state from which DriveRoute starts it.
constexpr std::chrono::seconds kReadyDeadline{30};
// The longest a tick of the drive may take to move on.
constexpr std::chrono::seconds kStallDeadline{15};

using Position::ESimulationState;

// The fixes the drive emitted and its progress, as the engine thread reports them.
class DriveProgress final : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    explicit DriveProgress(Position::CPositionDataSourceRoute& drive)
    {
        drive.m_simulatedLocationUpdated.connect(this, &DriveProgress::OnFix);
    }
    // Disconnects before the counters are destroyed; the base class destructor runs after them, so
    // a fix arriving in between would write to dead members.
    ~DriveProgress() override { disconnect_all(); }
    DriveProgress(const DriveProgress&) = delete;
    DriveProgress& operator=(const DriveProgress&) = delete;

    size_t Fixes() const { return m_fixes.load(); }
    float Progress() const { return m_progress.load(); }

private:
    void OnFix(const Position::CLocationBundle&, float progress)
    {
        // Stored before the count goes up, so a reader who sees the new count also sees a progress
        // at least as recent.
        m_progress.store(progress);
        ++m_fixes;
    }

    // Atomic because OnFix writes them on the engine thread while the host thread reads them.
    std::atomic<size_t> m_fixes{0};
    std::atomic<float> m_progress{0.0f};
};

// Creates the logger and checks at once that its file exists, so a bad path fails before the drive
// starts. The logger gets the trace name as given, the check uses the path from WrittenTrace, and
// both have to lead to the same file.
std::unique_ptr<Position::PositionLogger> LoggerTo(const std::string& trace, Position::CPositionDataSourceRoute& drive)
{
    const std::filesystem::path file = WrittenTrace(trace);
    if (file.empty())
        throw std::runtime_error("the NMEA log " + trace + " would lie outside the data folder");
    // A file left by an earlier run would satisfy the is_regular_file check below even if the
    // logger had created nothing. With the error_code overload, a file that does not exist is no
    // failure.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    auto logger = std::make_unique<Position::PositionLogger>(Root::CFilePath(trace.c_str()), drive);
    if (!std::filesystem::is_regular_file(file))
        throw std::runtime_error("the NMEA log could not be written to " + file.string());
    return logger;
}

// Waits for the end of the drive, printing its progress in steps of ten percent.
void FollowDrive(const std::shared_ptr<Position::CPositionDataSourceRoute>& drive, const DriveProgress& progress)
{
    // Below zero, so that the 0% line is printed too.
    int shown = -1;
    size_t fixes = 0;
    const auto finished = [&]
    {
        // The state first: the tick that finishes the drive reports its last fix before this call returns.
        ESimulationState state = ESimulationState::Unavailable;
        PositionSession::OnEngine([&] { state = drive->GetState(); });
        // The cast cuts down to whole tens: a progress of 0.47 becomes 4.7, then 4, then 40. A
        // following 0.49 gives 40 again and prints nothing, while a jump from 0.18 to 0.41 goes
        // straight from 10 to 40.
        const int percent = static_cast<int>(progress.Progress() * 10.0f) * 10;
        if (percent > shown)
        {
            shown = percent;
            std::printf("driving: %d%%\n", percent);
        }
        return state == ESimulationState::Finished;
    };
    // A drive that moves on from fix to fix, until it has finished.
    while (!finished())
    {
        // The time limit starts anew after each wait that saw a new fix, so it bounds a standstill
        // and not the length of the whole drive.
        if (!CommandClock::RunUntil([&] { return finished() || progress.Fixes() != fixes; }, kStallDeadline,
                                    std::chrono::milliseconds(100)))
            throw std::runtime_error("the drive did not move within " + std::to_string(kStallDeadline.count()) + " s");
        // Several fixes may have come since the last look; taking the current count treats them as
        // one move.
        fixes = progress.Fixes();
    }
}
}  // namespace

bool DriveRoute(const PositionArguments& arguments)
{
    try
    {
        // Declared before the session, so the clock is in place when the engine starts and is
        // destroyed after the session.
        const CommandClock clock(arguments.virtualClock);
        PositionSession session;
        const std::shared_ptr<Routing::IRoute> route = ComputeRouteBetween(session.Routing(), *arguments.route);
        if (arguments.speedup == 1.0)
            std::printf("route: %.0f m driven at the speed of its roads\n", route->Length());
        else
            std::printf("route: %.0f m driven at %g times the speed of its roads\n", route->Length(),
                        arguments.speedup);
        // Declared outside the inner try block, so that both the normal path and the catch block
        // can release it through drop.
        std::shared_ptr<Position::CPositionDataSourceRoute> drive;
        PositionSession::OnEngine(
            [&]
            {
                drive = std::make_shared<Position::CPositionDataSourceRoute>(session.Scheduling(), route,
                                                                             session.Module().Trajectories());
            });
        // Both the drive and its hand-overs live on the engine thread: it goes there.
        const auto drop = [&drive] { PositionSession::OnEngine([&drive] { drive.reset(); }); };
        size_t fixes = 0;
        try
        {
            if (!PositionSession::WaitOnEngine([&] { return drive->GetState() == ESimulationState::Stopped; },
                                               kReadyDeadline))
                throw std::runtime_error("the roads along the route were not read within " +
                                         std::to_string(kReadyDeadline.count()) + " s");
            // The counter and the logger are both attached before StartUpdating, so neither misses
            // the first fix. Both are also declared inside the inner block, which ends their lives
            // before drop releases the drive they refer to.
            DriveProgress progress(*drive);
            std::unique_ptr<Position::PositionLogger> logger = LoggerTo(arguments.trace, *drive);
            PositionSession::OnEngine(
                [&]
                {
                    drive->SetSpeedMultiplier(static_cast<float>(arguments.speedup));
                    drive->StartUpdating();
                });
            FollowDrive(drive, progress);
            // The logger writes on the engine thread: it ends there.
            std::string failure;
            PositionSession::OnEngine(
                [&]
                {
                    // Failure and count are copied out first, because the reset destroys the
                    // logger that holds them.
                    failure = logger->Failure();
                    fixes = logger->WrittenFixes();
                    logger.reset();
                });
            // An incomplete log fails the command even though the drive finished; the message then
            // reads, for example, "holds 120 of 300 fixes" followed by the reason.
            if (!failure.empty())
                throw std::runtime_error("the NMEA log " + WrittenTrace(arguments.trace).string() + " holds " +
                                         std::to_string(fixes) + " of " + std::to_string(progress.Fixes()) +
                                         " fixes: " + failure);
        }
        catch (...)
        {
            // Unwinding has already destroyed the logger and the counter here. The session is
            // still alive, so its engine thread can release the drive before the error travels on
            // to the outer handler.
            drop();
            throw;
        }
        drop();
        std::printf("trace: %s, %zu fixes\n", WrittenTrace(arguments.trace).c_str(), fixes);
        return true;
    }
    catch (...)
    {
        std::printf("drive failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
        return false;
    }
}
}  // namespace MorvaHost
