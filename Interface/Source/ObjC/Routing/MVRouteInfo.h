#pragma once

// The summary of a computed route: its waypoints, the box around it, the options it was computed with, its length
// and travel time. -[MVRoutingDelegate routing:didComputeRouteInfo:] hands one over; every MVRoute is one too. Main
// thread.

#import <Foundation/NSArray.h>
#import <Foundation/NSDate.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#import "ObjC/Position/MVGeoBoundingBox.h"
#import "ObjC/Routing/MVRoutingOptions.h"
#import "ObjC/Routing/MVWaypoint.h"

#include "Core/Routing/Route.h"

#include <memory>

@interface MVRouteInfo : NSObject
{
    NSArray* _waypoints;
    MVGeoBoundingBox* _box;
    MVRoutingOptions* _options;
    NSUInteger _length;
    NSTimeInterval _duration;
    std::shared_ptr<Morva::Router::RouteInfo> _sdkRouteInfoPtr;
}

// Nil for an empty pointer.
- (instancetype)initWithSdkRouteInfo:(const std::shared_ptr<Morva::Router::RouteInfo>&)info;

// MVWaypoint: the start, the via points, the end.
- (NSArray*)waypoints;
- (MVGeoBoundingBox*)box;
// MVRoutingOptionsTruck for a transport truck's route; nil for a route of a vehicle that the options have no constant
// for (a bicycle, a delivery truck).
- (MVRoutingOptions*)options;
// Metres.
- (NSUInteger)length;
// Seconds.
- (NSTimeInterval)duration;
- (std::shared_ptr<Morva::Router::RouteInfo>)sdkRouteInfoPtr;
- (void)setSdkRouteInfoPtr:(const std::shared_ptr<Morva::Router::RouteInfo>&)info;
- (NSString*)debugDescription;
@end
