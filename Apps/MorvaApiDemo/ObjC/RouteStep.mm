#import "MorvaApiDemo/ObjC/RouteStep.h"

#import "MorvaApiDemo/ObjC/ManeuverTypes.h"
#import "MorvaApiDemo/ObjC/StartStep.h"
#import "ObjC/Private/NSObject+SDK.h"
#import "ObjC/Routing/MVManeuverExit.h"
#import "ObjC/Routing/MVManeuverRoundabout.h"
#import "ObjC/Routing/MVRouting.h"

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

MVWaypoint* Waypoint(const RouteEnd& end, MVWaypointType type)
{
    MVGeoCoordinate* const position =
        [[[MVGeoCoordinate alloc] initWithLatitude:end.latitude longitude:end.longitude] autorelease];
    return [[[MVWaypoint alloc] initWithPosition:position type:type name:[NSString stringWithUTF8String:end.street]]
        autorelease];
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

struct Waiting;
}  // namespace

// The delegate of the one computation the step waits for; it holds its routing object.
@interface DemoRouteComputation : NSObject <MVRoutingDelegate>
{
@public
    // Held through a pointer of a C++ class: the compiler cannot encode the answer's std::function.
    std::shared_ptr<Waiting> _waiting;
@private
    MVRouting* _routing;
    MVRoute* _route;
}
- (void)computeFrom:(const RouteEnd&)start to:(const RouteEnd&)end;
@end

namespace
{
struct Waiting
{
    Answer answer;
};
}  // namespace

@implementation DemoRouteComputation

- (void)dealloc
{
    [_routing release];
    [_route release];
    [super dealloc];
}

- (void)computeFrom:(const RouteEnd&)start to:(const RouteEnd&)end
{
    [_routing release];
    _routing = [[MVRouting alloc] init];
    [_routing setDelegate:self];
    MVRoutingOptions* const options = [[[MVRoutingOptions alloc] init] autorelease];
    [options setComputeAlternativeRoutes:NO];
    [_routing computeRoute:Waypoint(start, MVWaypointTypeStart)
                        to:Waypoint(end, MVWaypointTypeEnd)
                       via:nil
               withOptions:options];
}

- (void)answer:(const DemoRoute&)route failure:(const std::string&)failure
{
    if (_waiting && _waiting->answer)
        std::exchange(_waiting->answer, {})(route, failure);
}

- (void)routing:(MVRouting*)routing didComputePrimaryRoute:(MVRoute*)route
{
    if (routing != _routing)
        return;
    [route retain];
    [_route release];
    _route = route;
}

- (void)routingDidFinishRouteCompute:(MVRouting*)routing
{
    if (routing != _routing)
        return;
    if (_route == nil)
        return [self answer:DemoRoute() failure:"the routing finished without a route"];
    [self answer:Described(_route) failure:std::string()];
}

- (void)routing:(MVRouting*)routing computingFailedWithError:(MVRoutingError)error
{
    if (routing == _routing)
        [self answer:DemoRoute() failure:"the route could not be computed: routing error " + std::to_string(error)];
}

@end

namespace MorvaApiDemo
{
void ComputeTheRoute(const StepRun& step, const DemoServers& servers)
{
    // Released with the step's run, which the route API's copies keep.
    const std::shared_ptr<DemoRouteComputation> computation([[DemoRouteComputation alloc] init],
                                                            [](DemoRouteComputation* made) { [made release]; });
    computation.get()->_waiting = std::make_shared<Waiting>();
    RouteApi api{[computation](const RouteEnd& start, const RouteEnd& end, Answer answer)
                 {
                     computation.get()->_waiting->answer = std::move(answer);
                     [computation.get() computeFrom:start to:end];
                 }};
    RunRouteStep(step, servers, ObjCFramework(), api);
}
}  // namespace MorvaApiDemo
