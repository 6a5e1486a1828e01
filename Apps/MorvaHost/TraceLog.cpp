#include "MorvaHost/TraceLog.h"

#include "MorvaHost/CommandClock.h"

#include "PAL/System/ClockSource.h"
#include "Root/Source/String/CFilePath.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace MorvaHost
{
namespace
{
constexpr std::chrono::seconds kReadDeadline{30};
// The longest the replay may go without a fix published: a gap in the log, or a stalled module.
constexpr std::chrono::seconds kStallDeadline{60};
}  // namespace

std::shared_ptr<Position::CPositionDataSourceLog> OpenTraceLog(Position::SimulationScheduling scheduling,
                                                               const std::string& trace)
{
    auto log = std::make_shared<Position::CPositionDataSourceLog>(scheduling, Root::CFilePath(trace.c_str()));
    if (!CommandClock::Await(log->Loaded(), kReadDeadline))
        throw std::runtime_error(trace + " was not read within " + std::to_string(kReadDeadline.count()) + " s");
    if (log->Loaded().GetValue() == Position::ESimulationState::Unavailable)
        throw std::runtime_error(trace + " holds no fix of an NMEA log");
    return log;
}

void ReplayToItsEnd(Position::CPositionDataSourceLog& log, const std::function<bool()>& fixesCame)
{
    const auto ended = [&log] { return log.GetState() == Position::ESimulationState::Finished; };
    std::optional<PAL::EngineClock::time_point> gapEnd;
    while (!ended())
    {
        if (CommandClock::RunUntil([&] { return fixesCame() || ended(); }, kStallDeadline))
            continue;
        // A gap in the log is waited out at its own length, on a virtual clock at no cost; a replay that waits
        // for nothing the log holds has stalled.
        const std::optional<PAL::EngineClock::time_point> due = log.NextEpochDue();
        if (!due || *due <= PAL::EngineClock::now())
            throw std::runtime_error("no fix within " + std::to_string(kStallDeadline.count()) + " s");
        if (due != gapEnd)
            std::printf("replay: a gap in the log, the next fix in %.0f s\n",
                        std::chrono::duration<double>(*due - PAL::EngineClock::now()).count());
        gapEnd = due;
    }
}
}  // namespace MorvaHost
