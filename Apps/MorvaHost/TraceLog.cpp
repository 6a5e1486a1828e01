#include "MorvaHost/TraceLog.h"

#include "MorvaHost/CommandClock.h"

#include "Root/Source/String/CFilePath.h"

#include <chrono>
#include <stdexcept>

namespace MorvaHost
{
namespace
{
constexpr std::chrono::seconds kReadDeadline{30};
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
}  // namespace MorvaHost
