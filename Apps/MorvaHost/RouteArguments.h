#pragma once

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include <cstddef>
#include <string>
#include <vector>

// The words of the host's route command after "route":
//
//   "FROM" "TO" [car|pedestrian] [shortest|fastest] [--svg FILE] [--explain]
//
// Each end is a text the search module finds (a street, an address, a place) or "LAT, LON" in degrees. The options
// come in any order, each at most once; the first word that is none of them starts the host's folders.
namespace MorvaHost
{
struct RouteArguments
{
    std::string from;
    std::string to;
    Routing::ERouteVehicle vehicle = Routing::CarBasic;
    Routing::ERouteComputeType type = Routing::Fastest;
    std::string svgFile;   // empty: no picture
    bool explain = false;  // print how routing found each leg: over the overlay or searched over the whole graph
};

struct RouteWords
{
    RouteArguments arguments;
    size_t used = 0;    // words taken from the list
    std::string error;  // empty when the words make a route command
};

RouteWords ReadRouteWords(const std::vector<std::string>& words);

// The command with its words, as the usage text shows it.
extern const char* const kRouteUsage;
}  // namespace MorvaHost
