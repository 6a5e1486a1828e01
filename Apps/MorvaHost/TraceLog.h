#pragma once

#include "Position/Source/PositionDataSource/Log/CPositionDataSourceLog.h"
#include "Position/Source/PositionDataSource/Simulation/SimulationScheduling.h"

#include <functional>
#include <memory>
#include <string>

namespace MorvaHost
{
// The NMEA log (a file of the data or resources folder) read on the scheduling's pool as a position source that
// replays it at its recorded pace; std::runtime_error when it is not read within 30 s or holds no fix.
std::shared_ptr<Position::CPositionDataSourceLog> OpenTraceLog(Position::SimulationScheduling scheduling,
                                                               const std::string& trace);
// Lets the engine run until the log that feeds it has been replayed to its end, asking fixesCame (which takes what
// came) whenever it may have published: a gap in the log is waited out at its own length, and said; a log that waits
// for nothing while no fix comes within 60 s has stalled (std::runtime_error).
void ReplayToItsEnd(Position::CPositionDataSourceLog& log, const std::function<bool()>& fixesCame);
}  // namespace MorvaHost
