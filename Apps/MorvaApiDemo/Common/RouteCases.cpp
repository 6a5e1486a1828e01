/*
 * Computes one route between the two ends of the run's map and prints its totals, then a line for
 * each maneuver. The work is a chain of callbacks that share one run object, which keeps the step,
 * the framework and the flavour's calls available after RunRouteStep has returned. A computed
 * route and a failed one both leave through End.
 */
#include "MorvaApiDemo/Common/RouteCases.h"

#include <cstdio>
#include <memory>

namespace MorvaApiDemo
{
namespace
{
struct RouteRun
{
    StepRun step;
    Framework framework;
    RouteApi routes;
};
using Run = std::shared_ptr<RouteRun>;

std::string Place(const RouteEnd& end)
{
    char text[128];
    // Text beyond 127 characters is cut, so a very long street name would cost the coordinates,
    // which come last.
    std::snprintf(text, sizeof text, "%s at %.5f, %.5f", end.street, end.latitude, end.longitude);
    return text;
}

void End(const Run& run, const std::string& failure)
{
    StopAndFinish(run->step, run->framework, failure);
}

void Print(const Run& run, const DemoRoute& route)
{
    run->step.Print(std::to_string(route.metres) + " m, " + std::to_string(route.seconds) + " s, " +
                    std::to_string(route.maneuvers.size()) + " maneuvers");
    for (const RouteManeuver& maneuver : route.maneuvers)
    {
        // With both roads known a line reads "120 m: left, from A onto B"; an empty road drops its
        // own part only.
        std::string line = std::to_string(maneuver.metres) + " m: " + ManeuverWords(maneuver);
        if (!maneuver.road.empty())
            line += ", from " + maneuver.road;
        if (!maneuver.nextRoad.empty())
            line += " onto " + maneuver.nextRoad;
        run->step.Print(line);
    }
}
}  // namespace

// Worded separately from the overload for HeardManeuver, which says "turn left" where this one
// says "left"; a change to one does not reach the other.
std::string ManeuverWords(const RouteManeuver& maneuver)
{
    using Morva::Router::EManeuverType;
    // The range test relies on the roundabout types being numbered without a gap between these
    // two. It has to come before the switch, which has no case for them and would answer "none".
    if (maneuver.type >= EManeuverType::RoundaboutSE && maneuver.type <= EManeuverType::RoundaboutLeftS)
        return "roundabout, exit " + std::to_string(maneuver.roundaboutExit);
    switch (maneuver.type)
    {
    case EManeuverType::Start:
        return "start";
    case EManeuverType::EasyLeft:
        return "bear left";
    case EManeuverType::EasyRight:
        return "bear right";
    case EManeuverType::End:
        return "end";
    case EManeuverType::Via:
        return "waypoint";
    case EManeuverType::KeepLeft:
        return "keep left";
    case EManeuverType::KeepRight:
        return "keep right";
    case EManeuverType::Left:
        return "left";
    case EManeuverType::OutOfRoute:
        return "off the route";
    case EManeuverType::Right:
        return "right";
    case EManeuverType::SharpLeft:
        return "sharp left";
    case EManeuverType::SharpRight:
        return "sharp right";
    case EManeuverType::Straight:
        return "straight on";
    case EManeuverType::UTurnLeft:
        return "U-turn left";
    case EManeuverType::UTurnRight:
        return "U-turn right";
    case EManeuverType::Ferry:
        return "ferry";
    case EManeuverType::StateBoundary:
        return "border";
    case EManeuverType::Follow:
        return "follow the road";
    case EManeuverType::Motorway:
        return "motorway";
    case EManeuverType::Tunnel:
        return "tunnel";
    case EManeuverType::ExitLeft:
    case EManeuverType::ExitRight:
        // An exit numbered 12 gives "exit left 12"; without a number no trailing space is left.
        return std::string(maneuver.type == EManeuverType::ExitLeft ? "exit left" : "exit right") +
               (maneuver.exitNumber.empty() ? "" : " " + maneuver.exitNumber);
    // Takes each type without a case above, including a number the enumeration does not name.
    default:
        return "none";
    }
}

void RunRouteStep(const StepRun& step, const DemoServers& servers, const Framework& framework, const RouteApi& routes)
{
    // The run holds its own copies, since the callbacks may come after this call's references are
    // gone. The servers are needed only for the start and are not kept.
    const Run run = std::make_shared<RouteRun>(RouteRun{step, framework, routes});
    StartWithTheServerAnswering(step, servers, framework,
                                [run]
                                {
                                    run->step.Print("from " + Place(TheMap().start) + " to " + Place(TheMap().end));
                                    run->routes.compute(TheMap().start, TheMap().end,
                                                        [run](DemoRoute route, std::string failure)
                                                        {
                                                            // The route is read only when the failure is empty.
                                                            // End follows in both cases, as the step would
                                                            // otherwise never finish.
                                                            if (failure.empty())
                                                                Print(run, route);
                                                            End(run, failure);
                                                        });
                                });
}
}  // namespace MorvaApiDemo
