/*
 * Reads the words of a route command from left to right: first the two ends, then options up to
 * the first word that is none. OptionOf sorts each word, and ReadRouteWords stores its value and
 * counts it in used, which tells the caller where the remaining words begin. A mistake ends the
 * reading at once with error set.
 */
#include "MorvaHost/RouteArguments.h"

namespace MorvaHost
{
const char* const kRouteUsage = "route \"FROM\" \"TO\" [car|pedestrian] [shortest|fastest] [--svg FILE] [--explain]";

namespace
{
enum class EOption
{
    None,
    Vehicle,
    Type,
    Svg,
    Explain,
};

EOption OptionOf(const std::string& word)
{
    if (word == "car" || word == "pedestrian")
        return EOption::Vehicle;
    if (word == "shortest" || word == "fastest")
        return EOption::Type;
    if (word == "--explain")
        return EOption::Explain;
    return word == "--svg" ? EOption::Svg : EOption::None;
}
}  // namespace

RouteWords ReadRouteWords(const std::vector<std::string>& words)
{
    RouteWords read;
    if (words.size() < 2 || words[0].empty() || words[1].empty())
    {
        read.error = std::string("the route needs its two ends: ") + kRouteUsage;
        return read;
    }
    read.arguments.from = words[0];
    read.arguments.to = words[1];
    read.used = 2;
    // One slot for each EOption value. Words of the same sort share a slot, so "car pedestrian" is
    // refused as a repeat just as "car car" is.
    bool seen[5] = {};
    for (; read.used < words.size(); ++read.used)
    {
        const std::string& word = words[read.used];
        const EOption option = OptionOf(word);
        if (option == EOption::None)
            break;
        if (seen[static_cast<int>(option)])
        {
            read.error = "\"" + word + "\" repeats an option given already: " + kRouteUsage;
            return read;
        }
        seen[static_cast<int>(option)] = true;
        // The --svg branch takes two words, the second whatever it says: with --svg at index 2,
        // used moves to 3 for the file and the loop's own step takes it to 4.
        if (option == EOption::Vehicle)
            read.arguments.vehicle = word == "car" ? Routing::CarBasic : Routing::Pedestrian;
        else if (option == EOption::Type)
            read.arguments.type = word == "shortest" ? Routing::Shortest : Routing::Fastest;
        else if (option == EOption::Explain)
            read.arguments.explain = true;
        else if (read.used + 1 == words.size() || words[read.used + 1].empty())
        {
            read.error = std::string("--svg needs the file to write: ") + kRouteUsage;
            return read;
        }
        else
            read.arguments.svgFile = words[++read.used];
    }
    return read;
}
}  // namespace MorvaHost
