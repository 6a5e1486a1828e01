#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The words of the host's trip log commands after "trips":
//
//   trips record TRACE.nmea [--virtual]
//   trips list [--json] [--svg OUT.svg]
//
// The first word after them starts the host's folders.
namespace MorvaHost
{
struct TripsArguments
{
    enum class EAction
    {
        Record,
        List,
    };
    EAction action = EAction::List;
    std::string trace;  // record: the NMEA log replayed
    bool virtualClock = false;
    bool json = false;    // list: the groups and trips as one line of JSON too
    std::string svgFile;  // list: the last trip's preview drawn over the roads, when given
};

struct TripsWords
{
    TripsArguments arguments;
    size_t used = 0;    // words taken from the list
    std::string error;  // empty when the words make the command
};

TripsWords ReadTripsWords(const std::vector<std::string>& words);

// The commands with their words, as the usage text shows them.
extern const char* const kTripsRecordUsage;
extern const char* const kTripsListUsage;
}  // namespace MorvaHost
