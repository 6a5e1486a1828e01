#pragma once

// The demo's route step, the same in both flavours: the framework started against the answering loopback services,
// the fastest car route on Monaco from Boulevard Albert 1er to Avenue de la Costa computed between the ends the
// host's street lookup finds for the two streets (MorvaHost route prints them; scripts/api-demo.sh checks the step
// against it), its length, travel time and maneuvers printed, and the framework stopped. It routes on whichever map
// of Monaco the start loads (the one the install step left in the application's writable folder). Each flavour gives
// the calls of its own interface (RouteApi).

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

#include "Core/Routing/Maneuver.h"

#include <functional>
#include <string>
#include <vector>

namespace MorvaApiDemo
{
// One end of the route: its street and where the host's street lookup finds it, in degrees.
struct RouteEnd
{
    const char* street;
    double latitude;
    double longitude;
};
inline constexpr RouteEnd kRouteStart{"Boulevard Albert 1er", 43.73286, 7.42217};
inline constexpr RouteEnd kRouteEnd{"Avenue de la Costa", 43.73972, 7.42515};
// How many times its roads' speeds the route's simulated source drives it, where a step drives the route itself
// instead of a recorded drive: the pace of the host's drive.
inline constexpr float kRoutePace = 2.0f;

struct RouteManeuver
{
    long metres = 0;  // from the route start
    Morva::Router::EManeuverType type = Morva::Router::EManeuverType::None;
    unsigned long roundaboutExit = 0;  // of a roundabout; 1 the first
    std::string exitNumber;            // of an exit
    std::string road;                  // left, empty for an unnamed one
    std::string nextRoad;              // taken
};

struct DemoRoute
{
    long metres = 0;
    long seconds = 0;
    std::vector<RouteManeuver> maneuvers;
};

// A flavour's calls; the answer comes once, on the main thread, with an empty failure when the route was computed.
struct RouteApi
{
    std::function<void(const RouteEnd& start, const RouteEnd& end,
                       std::function<void(DemoRoute route, std::string failure)>)>
        compute;
};

// "keep right", "roundabout, exit 2", "exit left 58": the host's words for its junctions where it has them.
std::string ManeuverWords(const RouteManeuver& maneuver);

void RunRouteStep(const StepRun& step, const DemoServers& servers, const Framework& framework, const RouteApi& routes);
}  // namespace MorvaApiDemo
