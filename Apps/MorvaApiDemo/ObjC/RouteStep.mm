#import "MorvaApiDemo/ObjC/RouteStep.h"

#import "MorvaApiDemo/ObjC/ManeuverTypes.h"
#import "MorvaApiDemo/ObjC/RouteComputation.h"
#import "MorvaApiDemo/ObjC/StartStep.h"
#import "ObjC/Private/NSObject+SDK.h"
#import "ObjC/Routing/MVManeuverExit.h"
#import "ObjC/Routing/MVManeuverRoundabout.h"

#include "MorvaApiDemo/Common/RouteCases.h"

#include <memory>
#include <string>
#include <utility>

namespace
{
using MorvaApiDemo::DemoRoute;
using MorvaApiDemo::RouteEnd;
using Answer = std::function<void(DemoRoute, std::string)>;

std::string Text(NSString* text)
{
    return text != nil ? std::string([text UTF8String]) : std::string();
}

DemoRoute Described(MVRoute* route)
{
    DemoRoute described{static_cast<long>([route length]), static_cast<long>([route duration]), {}};
    NSArray* const maneuvers = [route maneuvers];
    for (NSUInteger i = 0; i < [maneuvers count]; ++i)
    {
        MVManeuver* const maneuver = [maneuvers objectAtIndex:i];
        MorvaApiDemo::RouteManeuver made;
        made.metres = static_cast<long>([maneuver distanceFromStart]);
        made.type = MorvaApiDemo::SdkManeuverType(maneuver);
        if (MVManeuverRoundabout* const roundabout = [MVManeuverRoundabout cast:maneuver])
            made.roundaboutExit = [roundabout roundaboutExitIndex];
        if (MVManeuverExit* const exit = [MVManeuverExit cast:maneuver])
            made.exitNumber = Text([exit exitNumber]);
        made.road = Text([[maneuver road] roadName]);
        made.nextRoad = Text([[maneuver nextRoad] roadName]);
        described.maneuvers.push_back(std::move(made));
    }
    return described;
}
}  // namespace

namespace MorvaApiDemo
{
void ComputeTheRoute(const StepRun& step, const DemoServers& servers)
{
    // Released with the step's run, which the route API's copies keep.
    const std::shared_ptr<DemoRouteComputation> computation([[DemoRouteComputation alloc] init],
                                                            [](DemoRouteComputation* made) { [made release]; });
    RouteApi api{[computation](const RouteEnd& start, const RouteEnd& end, Answer answer)
                 {
                     [computation.get() computeFrom:Waypoint(start, MVWaypointTypeStart)
                                                 to:Waypoint(end, MVWaypointTypeEnd)
                                             answer:[answer](MVRoute* route, const std::string& failure)
                                             { answer(route != nil ? Described(route) : DemoRoute(), failure); }];
                 }};
    RunRouteStep(step, servers, ObjCFramework(), api);
}
}  // namespace MorvaApiDemo
