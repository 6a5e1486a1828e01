#pragma once

#include "DriveReplay/DriveRun.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace MorvaHost
{
struct TraceFixes
{
    std::filesystem::path file;  // the log read
    // At their times from the first, in milliseconds: as the log's time fields tell, a second after the fix before
    // where they tell nothing or go back.
    std::vector<DriveReplay::TimedFix> fixes;
    size_t droppedLines = 0;  // no NMEA sentence the reader takes
};

// The fixes of the NMEA log (a file of the data or resources folder); std::runtime_error when there is no such log,
// it cannot be read or holds no fix.
TraceFixes ReadTraceFixes(const std::string& trace);
}  // namespace MorvaHost
