#pragma once

// A source that drives along a computed route, as if the device moved there: once a second at the speed of the road
// it is on, times the speed multiplier, with the transport controls of MVSimulatorPositionSource. MVPositioning
// receives its positions as any others; it lets navigation be tried without moving. It keeps the route alive. On the
// main thread.
//
//   MVRoutePositionSimulator* drive = [[MVRoutePositionSimulator alloc] initWithRoute:route];
//   [[MVPositioning sharedPositioning] setDataSource:drive];
//   [[MVPositioning sharedPositioning] startUpdatingPosition];
//   [drive setSpeedMultiplier:2.0];

#import "ObjC/Position/Sources/MVSimulatorPositionSource.h"
#import "ObjC/Routing/MVRoute.h"

@interface MVRoutePositionSimulator : MVSimulatorPositionSource

// Without a Morva:: source, so replaying nothing (its controls do nothing), for nil, for a route the framework did
// not compute, and while the framework does not run (logged).
- (instancetype)initWithRoute:(MVRoute*)route;
@end
