#pragma once

#include "MorvaHost/RouteArguments.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The words of the host's position commands after their name:
//
//   replay TRACE.nmea [--route "FROM" "TO"] [--virtual]
//   drive "FROM" "TO" TRACE.nmea [--speedup N] [--virtual]
//
// The ends are texts the search module finds, or "LAT, LON" in degrees; the first word after them starts the
// host's folders. --virtual runs the command on a virtual clock (CommandClock.h); --speedup drives N times the
// speed of the route's roads, which the drive keeps without it.
namespace MorvaHost
{
struct PositionArguments
{
    std::string trace;  // the NMEA log read or written
    // replay: the route followed, if any; drive: the route driven; a fastest car route either way
    std::optional<RouteArguments> route;
    bool virtualClock = false;
    // drive: the factor over the speed of the route's roads
    double speedup = 1.0;
};

// The fastest drive: at a hundred times the roads' speed the fixes lie kilometres apart already.
constexpr double kMaxSpeedup = 100.0;

struct PositionWords
{
    PositionArguments arguments;
    size_t used = 0;    // words taken from the list
    std::string error;  // empty when the words make the command
};

PositionWords ReadReplayWords(const std::vector<std::string>& words);
PositionWords ReadDriveWords(const std::vector<std::string>& words);

// The commands with their words, as the usage text shows them.
extern const char* const kReplayUsage;
extern const char* const kDriveUsage;
}  // namespace MorvaHost
