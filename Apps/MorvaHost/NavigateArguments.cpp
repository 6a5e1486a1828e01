#include "MorvaHost/NavigateArguments.h"

namespace MorvaHost
{
const char* const kNavigateUsage =
    "navigate \"FROM\" \"TO\" TRACE.nmea [--via PLACE] [--virtual] [--events FILE] [--svg FILE] [--analyzers warnings]";

namespace
{
bool Given(const std::vector<std::string>& words, size_t at)
{
    return at < words.size() && !words[at].empty();
}
}  // namespace

NavigateWords ReadNavigateWords(const std::vector<std::string>& words)
{
    NavigateWords read;
    if (!Given(words, 0) || !Given(words, 1) || !Given(words, 2))
    {
        read.error = std::string("navigate needs its two ends and the NMEA log to drive: ") + kNavigateUsage;
        return read;
    }
    NavigateArguments& arguments = read.arguments;
    arguments.from = words[0];
    arguments.to = words[1];
    arguments.trace = words[2];
    read.used = 3;
    while (read.used < words.size())
    {
        const std::string& option = words[read.used];
        if (option == "--virtual" && !arguments.virtualClock)
        {
            arguments.virtualClock = true;
            ++read.used;
            continue;
        }
        const bool takesWord = option == "--via" || (option == "--events" && arguments.eventsFile.empty()) ||
                               (option == "--svg" && arguments.svgFile.empty()) ||
                               (option == "--analyzers" && !arguments.warnings);
        if (!takesWord)
            return read;
        if (!Given(words, read.used + 1))
        {
            read.error = option + " needs a word after it: " + kNavigateUsage;
            return read;
        }
        if (option == "--analyzers")
        {
            if (words[read.used + 1] != "warnings")
            {
                read.error =
                    "--analyzers knows only \"warnings\", not \"" + words[read.used + 1] + "\": " + kNavigateUsage;
                return read;
            }
            arguments.warnings = true;
        }
        else if (option == "--via")
            arguments.via.push_back(words[read.used + 1]);
        else
            (option == "--events" ? arguments.eventsFile : arguments.svgFile) = words[read.used + 1];
        read.used += 2;
    }
    return read;
}
}  // namespace MorvaHost
