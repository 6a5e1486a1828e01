#pragma once

// The computation of one route between two waypoints through MVRouting, without alternatives, as the route and the
// navigation steps ask for it: the delegate of its own routing object, answered once, on the main thread.

#import <Foundation/NSObject.h>

#import "ObjC/Routing/MVRouting.h"

#include "MorvaApiDemo/Common/RouteCases.h"

#include <functional>
#include <memory>
#include <string>

namespace MorvaApiDemo
{
// The route, or nil with the reason.
using RouteComputed = std::function<void(MVRoute* route, const std::string& failure)>;
struct RouteAnswer;

// The end as a waypoint of the type, named by its street; autoreleased.
MVWaypoint* Waypoint(const RouteEnd& end, MVWaypointType type);
}  // namespace MorvaApiDemo

@interface DemoRouteComputation : NSObject <MVRoutingDelegate>
{
    // Held through a pointer of a C++ class: the compiler cannot encode the answer's std::function.
    std::shared_ptr<MorvaApiDemo::RouteAnswer> _answer;
    MVRouting* _routing;
    MVRoute* _route;
}
- (void)computeFrom:(MVWaypoint*)start to:(MVWaypoint*)end answer:(const MorvaApiDemo::RouteComputed&)answer;
@end
