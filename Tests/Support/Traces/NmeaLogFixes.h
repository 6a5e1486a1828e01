#pragma once

#include "Position/Source/Position/Location/CLocation.h"

#include <string>
#include <vector>

namespace MorvaTest::Traces
{
// The fixes with a position of an NMEA log file, in order, as the engine's log reader reads them; none for a file
// that cannot be read.
std::vector<Position::CLocation> NmeaLogFixes(const std::string& file);
}  // namespace MorvaTest::Traces
