#include "MorvaHost/PositionArguments.h"

#include <algorithm>

namespace MorvaHost
{
const char* const kReplayUsage = "replay TRACE.nmea [--route \"FROM\" \"TO\"] [--virtual]";
const char* const kDriveUsage = "drive \"FROM\" \"TO\" TRACE.nmea [--virtual]";

namespace
{
bool AllGiven(const std::vector<std::string>& words, size_t from, size_t count)
{
    return words.size() >= from + count && std::none_of(words.begin() + long(from), words.begin() + long(from + count),
                                                        [](const std::string& word) { return word.empty(); });
}

// Takes a --virtual at the next word, once.
bool TakeVirtual(const std::vector<std::string>& words, PositionWords& read)
{
    if (read.used >= words.size() || words[read.used] != "--virtual" || read.arguments.virtualClock)
        return false;
    read.arguments.virtualClock = true;
    ++read.used;
    return true;
}
}  // namespace

PositionWords ReadReplayWords(const std::vector<std::string>& words)
{
    PositionWords read;
    if (!AllGiven(words, 0, 1) || words[0] == "--route")
    {
        read.error = std::string("the replay needs its NMEA log: ") + kReplayUsage;
        return read;
    }
    read.arguments.trace = words[0];
    read.used = 1;
    for (;;)
    {
        if (TakeVirtual(words, read))
            continue;
        if (read.used >= words.size() || words[read.used] != "--route" || read.arguments.route)
            return read;
        if (!AllGiven(words, read.used + 1, 2))
        {
            read.error = std::string("--route needs its two ends: ") + kReplayUsage;
            return read;
        }
        read.arguments.route = RouteArguments{.from = words[read.used + 1], .to = words[read.used + 2], .svgFile = {}};
        read.used += 3;
    }
}

PositionWords ReadDriveWords(const std::vector<std::string>& words)
{
    PositionWords read;
    if (!AllGiven(words, 0, 3))
    {
        read.error = std::string("the drive needs its two ends and the NMEA log to write: ") + kDriveUsage;
        return read;
    }
    read.arguments.route = RouteArguments{.from = words[0], .to = words[1], .svgFile = {}};
    read.arguments.trace = words[2];
    read.used = 3;
    TakeVirtual(words, read);
    return read;
}
}  // namespace MorvaHost
