#pragma once

// One point of a route: as the application asks for it (originalPosition), where the route reaches the road
// network (navigablePosition) and its nearest accessible point (mappedPosition), with its role, whether the drive
// has passed it, and its name. Immutable; any thread.
//
//   MVWaypoint* start = [[MVWaypoint alloc] initWithPosition:casino type:MVWaypointTypeStart name:@"Casino"];
//   [routing computeRoute:start to:end via:nil withOptions:nil];

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#import "ObjC/Position/MVGeoCoordinate.h"

#include "Core/Routing/Waypoint.h"

#include <memory>

typedef NS_ENUM(NSInteger, MVWaypointType) {
    MVWaypointTypeStart = 0,
    MVWaypointTypeVia = 1,
    MVWaypointTypeEnd = 2,
};

typedef NS_ENUM(NSInteger, MVWaypointStatus) {
    MVWaypointStatusAhead = 0,
    MVWaypointStatusReached = 1,
};

@interface MVWaypoint : NSObject
{
    MVGeoCoordinate* _originalPosition;
    MVGeoCoordinate* _navigablePosition;
    MVGeoCoordinate* _mappedPosition;
    MVWaypointType _type;
    MVWaypointStatus _status;
    NSString* _name;
}

// All three positions the one given (retained); ahead.
- (instancetype)initWithPosition:(MVGeoCoordinate*)position type:(MVWaypointType)type name:(NSString*)name;
// The engine's positions, name, type and status; a type or status of no constant here reads as the first one.
- (instancetype)initWithSDKWaypoint:(const std::shared_ptr<Morva::Router::Waypoint>&)waypoint;

- (MVGeoCoordinate*)originalPosition;
- (MVGeoCoordinate*)navigablePosition;
- (MVGeoCoordinate*)mappedPosition;
- (MVWaypointType)type;
- (MVWaypointStatus)status;
- (NSString*)name;

// A new request at the original position (the other two are the engine's to find), ahead; a type of no constant
// here is a start, a nil name the empty one, a nil position none (the computation then fails as out of the map).
- (std::shared_ptr<Morva::Router::Waypoint>)sdkWaypoint;
// The constants' names; nil for another value.
+ (NSString*)typeToString:(MVWaypointType)type;
+ (NSString*)statusToString:(MVWaypointStatus)status;
- (NSString*)debugDescription;
@end
