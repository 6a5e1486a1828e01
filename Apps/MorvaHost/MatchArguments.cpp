/*
 * Reads the trace name, which must come first, and an optional --svg with its file, counting the
 * words taken.
 */
#include "MorvaHost/MatchArguments.h"

namespace MorvaHost
{
const char* const kMatchUsage = "match TRACE.nmea [--svg OUT.svg]";

MatchWords ReadMatchWords(const std::vector<std::string>& words)
{
    MatchWords read;
    if (words.empty() || words[0].empty() || words[0].starts_with("--"))
    {
        read.error = std::string("match needs its NMEA log: ") + kMatchUsage;
        return read;
    }
    read.arguments.trace = words[0];
    read.used = 1;
    if (read.used < words.size() && words[read.used] == "--svg")
    {
        if (read.used + 1 >= words.size() || words[read.used + 1].empty())
        {
            read.error = std::string("--svg needs the picture to write: ") + kMatchUsage;
            return read;
        }
        read.arguments.svgFile = words[read.used + 1];
        // "a.nmea --svg o.svg" gives 3. Any other second word leaves used at 1 and is left to the
        // caller.
        read.used += 2;
    }
    return read;
}
}  // namespace MorvaHost
