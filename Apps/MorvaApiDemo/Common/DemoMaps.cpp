/*
 * Keeps the table of maps and one pointer to the map in use, which the steps read through
 * TheMap(). The choice from the command line has to come before the first such read, since an
 * earlier reader gets the default.
 */
#include "MorvaApiDemo/Common/DemoMaps.h"

#include <cstdio>

namespace MorvaApiDemo
{
namespace
{
constexpr DemoMap kMaps[] = {
    // Avenue de l'Hermitage, Monte-Carlo, is addressed.
    {"monaco",
     "Monaco",
     "mco",
     "Avenue Princesse Grace",
     {43.7384, 7.4246},
     {"Boulevard Albert 1er", 43.73286, 7.42217},
     {"Avenue de la Costa", 43.73972, 7.42515},
     // Searched on Larvotto's beach.
     {"Kiosque du Larvotto", {43.7450, 7.4350}}},
    // Vaduz: Städtle 32 is addressed; the route goes through two roundabouts.
    {"liechtenstein",
     "Liechtenstein",
     "lie",
     "Städtle",
     {47.1410, 9.5215},
     {"Austrasse", 47.12915, 9.52302},
     {"Städtle", 47.13867, 9.52254},
     {"Kiosk Städtle", {47.1390, 9.5220}}},
};

// MapNames() calls the first entry the default, so this has to point to the same one.
const DemoMap* s_chosen = &kMaps[0];
}  // namespace

std::span<const DemoMap> DemoMaps()
{
    return kMaps;
}

const DemoMap& TheMap()
{
    return *s_chosen;
}

std::string MapNames()
{
    std::string names;
    for (const DemoMap& map : kMaps)
        names += names.empty() ? std::string(map.name) + " (the default)" : std::string(", ") + map.name;
    return names;
}

std::optional<std::vector<char*>> WordsAfterTheMapChoice(std::vector<char*> words)
{
    if (words.size() < 2 || std::string(words[1]) != "--map")
        return words;
    for (const DemoMap& map : kMaps)
    {
        // Without a word after "--map" no entry matches, and the message below shows an empty
        // name.
        if (words.size() > 2 && map.name == std::string(words[2]))
        {
            s_chosen = &map;
            // Removes the option and its value: {"demo", "--map", "monaco", "x"} becomes {"demo",
            // "x"}.
            words.erase(words.begin() + 1, words.begin() + 3);
            return words;
        }
    }
    std::fprintf(stderr, "MorvaApiDemo: --map names one of the maps %s, not \"%s\"\n", MapNames().c_str(),
                 words.size() > 2 ? words[2] : "");
    return std::nullopt;
}
}  // namespace MorvaApiDemo
