/*
 * Turns the words after a command's name into a NavigateArguments without opening a file or
 * looking up a place. Both readers take their fixed words first and options after them, and answer
 * with a NavigateWords: a non-empty error means the words were refused, otherwise used counts the
 * words taken and the rest of the list is left untouched. An empty string in a field also means
 * "not given yet", so an empty word is never accepted as a value.
 */
#include "MorvaHost/NavigateArguments.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace MorvaHost
{
// The header declares both texts extern, and that gives these const pointers external linkage;
// without its include they would be private to this file.
const char* const kNavigateUsage =
    "navigate \"FROM\" \"TO\" TRACE.nmea [--via PLACE] [--virtual] [--events FILE] [--svg FILE|DIR] [--sound] [--wav FILE] "
    "[--voice DIR] [--analyzers NAME,...]";
const char* const kLaneAssistUsage = "lane-assist TRACE.nmea \"FROM\" \"TO\" OUTDIR [--generator old|simple]";

namespace
{
// An empty word counts as a missing one, so "" for an end or a file name is refused like a list
// that is too short.
bool Given(const std::vector<std::string>& words, size_t at)
{
    return at < words.size() && !words[at].empty();
}

using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;
// The error text in ReadAnalyzers repeats these names by hand, so a new entry has to be added
// there too. "warnings" is not in the table because it sets a flag and has no analyzer kind.
const std::pair<const char*, Kind> kAnalyzerNames[] = {{"pois", Kind::PoiOnRoute},
                                                       {"nearby", Kind::Pois},
                                                       {"exits", Kind::HighwayExit},
                                                       {"signs", Kind::NaviSign},
                                                       {"directions", Kind::Directions},
                                                       {"lanes", Kind::Lanes},
                                                       {"dangerous-turns", Kind::DangerTurn}};

// The kinds of a comma-separated list of names, "warnings" standing for the road's warnings; the first unknown or
// repeated name is the error.
std::string ReadAnalyzers(const std::string& list, std::vector<Kind>& kinds, bool& warnings)
{
    size_t start = 0;
    // The bound is <= so that the piece after a trailing comma is still read: "pois," gives "pois"
    // and then an empty name, which is refused as unknown.
    while (start <= list.size())
    {
        // Without a further comma find gives npos, which min turns into the list's end. For
        // "pois,exits" the names are cut at 0 to 4 and 5 to 10, then start becomes 11 and the loop
        // ends.
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        start = comma + 1;
        if (name == "warnings")
        {
            if (warnings)
                return "the analyzer \"warnings\" is named twice";
            warnings = true;
            continue;
        }
        const auto* known = std::find_if(std::begin(kAnalyzerNames), std::end(kAnalyzerNames),
                                         [&](const auto& entry) { return name == entry.first; });
        if (known == std::end(kAnalyzerNames))
            return "no analyzer is called \"" + name +
                   "\"; there are: warnings, pois, nearby, exits, signs, directions, lanes, dangerous-turns";
        // The caller's list starts empty, so a kind already in it was named earlier in the same
        // list.
        if (std::find(kinds.begin(), kinds.end(), known->second) != kinds.end())
            return "the analyzer \"" + name + "\" is named twice";
        kinds.push_back(known->second);
    }
    return "";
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
        // A switch given a second time fails this test and the next one, so it ends the options
        // like a foreign word.
        if ((option == "--virtual" && !arguments.virtualClock) || (option == "--sound" && !arguments.sound))
        {
            (option == "--virtual" ? arguments.virtualClock : arguments.sound) = true;
            ++read.used;
            continue;
        }
        // Each option but --via is taken only while its field is unset. A second --events is
        // therefore no error: reading stops there and used points at it.
        const bool takesWord = option == "--via" || (option == "--events" && arguments.eventsFile.empty()) ||
                               (option == "--svg" && arguments.svgFile.empty()) ||
                               (option == "--wav" && arguments.wavFile.empty()) ||
                               (option == "--voice" && arguments.voice.empty()) ||
                               (option == "--analyzers" && arguments.analyzers.empty() && !arguments.warnings);
        if (!takesWord)
            return read;
        if (!Given(words, read.used + 1))
        {
            read.error = option + " needs a word after it: " + kNavigateUsage;
            return read;
        }
        if (option == "--analyzers")
        {
            // Names before a bad one are already in the arguments when the error comes back, so
            // they mean nothing unless error is empty.
            read.error = ReadAnalyzers(words[read.used + 1], arguments.analyzers, arguments.warnings);
            if (!read.error.empty())
                return read;
        }
        else if (option == "--via")
            arguments.via.push_back(words[read.used + 1]);
        else
            (option == "--events" ? arguments.eventsFile
             : option == "--svg"  ? arguments.svgFile
             : option == "--wav"  ? arguments.wavFile
                                  : arguments.voice) = words[read.used + 1];
        read.used += 2;
    }
    return read;
}

NavigateWords ReadLaneAssistWords(const std::vector<std::string>& words)
{
    NavigateWords read;
    if (!Given(words, 0) || !Given(words, 1) || !Given(words, 2) || !Given(words, 3))
    {
        read.error = std::string("lane-assist needs the NMEA log to drive, its two ends and the folder of the "
                                 "pictures: ") +
                     kLaneAssistUsage;
        return read;
    }
    NavigateArguments& arguments = read.arguments;
    // The log comes first here and the ends after it, the reverse of navigate's order.
    arguments.trace = words[0];
    arguments.from = words[1];
    arguments.to = words[2];
    arguments.laneAssistFolder = words[3];
    arguments.virtualClock = true;
    arguments.analyzers = {Kind::Lanes};
    read.used = 4;
    // The option is looked for only directly after the folder; another word there is left for the
    // caller, with used at 4.
    if (read.used < words.size() && words[read.used] == "--generator")
    {
        // A missing word becomes an empty one, which the check below refuses together with unknown
        // names.
        const std::string generator = read.used + 1 < words.size() ? words[read.used + 1] : "";
        if (generator != "old" && generator != "simple")
        {
            read.error = "--generator takes old or simple: " + std::string(kLaneAssistUsage);
            return read;
        }
        arguments.oldLaneAssistGenerator = generator == "old";
        read.used += 2;
    }
    return read;
}
}  // namespace MorvaHost
