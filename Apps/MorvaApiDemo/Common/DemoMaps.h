#pragma once

// The maps the demo's steps run on, each with the places its steps use, chosen from the map's own data: what the
// search step searches and where it asks for an address, and the streets the route, navigation, map and trips steps
// go between, where the host's street lookup finds them (MorvaHost route prints them), and the custom POI step's
// kiosk of the map's country in the demo's own custom POI file (Content/kiosks.json). A run uses one map, Monaco
// unless its command line starts with "--map NAME".

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace MorvaApiDemo
{
struct Degrees
{
    double latitude = 0;
    double longitude = 0;
};

// One end of the route: its street and where the host's street lookup finds it, in degrees.
struct RouteEnd
{
    const char* street;
    double latitude;
    double longitude;
};

// A kiosk of Content/kiosks.json and where the custom POI step searches it by its name.
struct DemoKiosk
{
    const char* name;
    Degrees searchedAround;
};

struct DemoMap
{
    const char* name;       // of the command line: "monaco"
    const char* title;      // "Monaco"
    const char* packageId;  // the content server's package, and its map's ISO code: "mco"
    const char* searched;   // a street's name
    Degrees addressed;      // beside a named road
    RouteEnd start;
    RouteEnd end;
    DemoKiosk kiosk;
};

std::span<const DemoMap> DemoMaps();
// The run's map.
const DemoMap& TheMap();
// "monaco (the default), liechtenstein".
std::string MapNames();

// The words of the command line without a leading "--map NAME", which chooses NAME's map as the run's; nothing, with
// the reason on the standard error, when NAME names none of the maps.
std::optional<std::vector<char*>> WordsAfterTheMapChoice(std::vector<char*> words);
}  // namespace MorvaApiDemo
