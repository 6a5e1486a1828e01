#include "MorvaHost/TripsArguments.h"

namespace MorvaHost
{
const char* const kTripsRecordUsage = "trips record TRACE.nmea [--virtual]";
const char* const kTripsListUsage = "trips list [--json] [--svg OUT.svg]";

TripsWords ReadTripsWords(const std::vector<std::string>& words)
{
    TripsWords read;
    const std::string action = words.empty() ? std::string() : words[0];
    if (action == "record")
    {
        read.arguments.action = TripsArguments::EAction::Record;
        if (words.size() < 2 || words[1].empty() || words[1].starts_with("--"))
        {
            read.error = std::string("trips record needs its NMEA log: ") + kTripsRecordUsage;
            return read;
        }
        read.arguments.trace = words[1];
        read.used = 2;
        if (read.used < words.size() && words[read.used] == "--virtual")
        {
            read.arguments.virtualClock = true;
            ++read.used;
        }
        return read;
    }
    if (action != "list")
    {
        read.error = std::string("trips needs record or list: ") + kTripsRecordUsage + " or " + kTripsListUsage;
        return read;
    }
    read.used = 1;
    for (;;)
    {
        const std::string word = read.used < words.size() ? words[read.used] : std::string();
        if (word == "--json" && !read.arguments.json)
        {
            read.arguments.json = true;
            ++read.used;
            continue;
        }
        if (word != "--svg" || !read.arguments.svgFile.empty())
            return read;
        if (read.used + 1 >= words.size() || words[read.used + 1].empty())
        {
            read.error = std::string("--svg needs the picture to write: ") + kTripsListUsage;
            return read;
        }
        read.arguments.svgFile = words[read.used + 1];
        read.used += 2;
    }
}
}  // namespace MorvaHost
