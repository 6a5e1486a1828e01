#import "MorvaApiDemo/ObjC/RouteComputation.h"

#import <Foundation/NSString.h>

#include <utility>

namespace MorvaApiDemo
{
struct RouteAnswer
{
    RouteComputed computed;
};

MVWaypoint* Waypoint(const RouteEnd& end, MVWaypointType type)
{
    MVGeoCoordinate* const position = [[[MVGeoCoordinate alloc] initWithLatitude:end.latitude
                                                                       longitude:end.longitude] autorelease];
    return [[[MVWaypoint alloc] initWithPosition:position
                                            type:type
                                            name:[NSString stringWithUTF8String:end.street]] autorelease];
}
}  // namespace MorvaApiDemo

@implementation DemoRouteComputation

- (void)dealloc
{
    [_routing release];
    [_route release];
    [super dealloc];
}

- (void)computeFrom:(MVWaypoint*)start to:(MVWaypoint*)end answer:(const MorvaApiDemo::RouteComputed&)answer
{
    _answer = std::make_shared<MorvaApiDemo::RouteAnswer>(MorvaApiDemo::RouteAnswer{answer});
    [_route release];
    _route = nil;
    [_routing release];
    _routing = [[MVRouting alloc] init];
    [_routing setDelegate:self];
    MVRoutingOptions* const options = [[[MVRoutingOptions alloc] init] autorelease];
    [options setComputeAlternativeRoutes:NO];
    [_routing computeRoute:start to:end via:nil withOptions:options];
}

- (void)answer:(MVRoute*)route failure:(const std::string&)failure
{
    if (_answer && _answer->computed)
        std::exchange(_answer->computed, {})(route, failure);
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
        return [self answer:nil failure:"the routing finished without a route"];
    [self answer:_route failure:std::string()];
}

- (void)routing:(MVRouting*)routing computingFailedWithError:(MVRoutingError)error
{
    if (routing == _routing)
        [self answer:nil failure:"the route could not be computed: routing error " + std::to_string(error)];
}

@end
