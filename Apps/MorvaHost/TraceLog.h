#pragma once

#include "Position/Source/PositionDataSource/Log/CPositionDataSourceLog.h"
#include "Position/Source/PositionDataSource/Simulation/SimulationScheduling.h"

#include <memory>
#include <string>

namespace MorvaHost
{
// The NMEA log (a file of the data or resources folder) read on the scheduling's pool as a position source that
// replays it at its recorded pace; std::runtime_error when it is not read within 30 s or holds no fix.
std::shared_ptr<Position::CPositionDataSourceLog> OpenTraceLog(Position::SimulationScheduling scheduling,
                                                               const std::string& trace);
}  // namespace MorvaHost
