#pragma once

// One maneuver of a route: where it is, what the driver does there, how far it lies from the route start, on which
// part of the route (between which waypoints) and from which road onto which. Roundabouts are MVManeuverRoundabout,
// motorway exits MVManeuverExit. Main thread.
//
//   MVManeuver* next = [[route maneuvers] objectAtIndex:1];
//   if ([next type] == MVManeuverTypeRoundabout) ...

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#import "ObjC/Position/MVGeoCoordinate.h"
#import "ObjC/Routing/MVRoad.h"

#include "Core/Routing/Maneuver.h"

typedef NS_ENUM(NSInteger, MVManeuverType) {
    MVManeuverTypeNone = 0,
    MVManeuverTypeStart = 1,
    MVManeuverTypeEasyLeft = 2,
    MVManeuverTypeEasyRight = 3,
    MVManeuverTypeEnd = 4,
    MVManeuverTypeVia = 5,
    MVManeuverTypeKeepLeft = 6,
    MVManeuverTypeKeepRight = 7,
    MVManeuverTypeLeft = 8,
    MVManeuverTypeOutOfRoute = 9,
    MVManeuverTypeRight = 10,
    MVManeuverTypeSharpLeft = 11,
    MVManeuverTypeSharpRight = 12,
    MVManeuverTypeStraight = 13,
    MVManeuverTypeUTurnLeft = 14,
    MVManeuverTypeUTurnRight = 15,
    MVManeuverTypeFerry = 16,
    MVManeuverTypeStateBoundary = 17,
    MVManeuverTypeFollow = 18,
    MVManeuverTypeMotorway = 19,
    MVManeuverTypeTunnel = 20,
    MVManeuverTypeRoundabout = 21,
    MVManeuverTypeExit = 22,
};

@interface MVManeuver : NSObject
{
    MVGeoCoordinate* _coordinate;
    MVManeuverType _type;
    NSUInteger _distanceToManeuver;
    NSUInteger _distanceFromStart;
    NSUInteger _waypointPart;
    MVRoad* _road;
    MVRoad* _nextRoad;
}

// Of the class the maneuver's type asks for; nil for a type the engine does not name (above its tunnel, 38).
+ (MVManeuver*)maneuverWithSDKManeuver:(const Morva::Router::Maneuver*)maneuver distance:(NSUInteger)distance;
// The maneuver's values, distance the metres to it (navigation's; 0 for a route's maneuvers).
- (instancetype)initWithSDKManeuver:(const Morva::Router::Maneuver*)maneuver distance:(NSUInteger)distance;

- (MVGeoCoordinate*)coordinate;
- (void)setCoordinate:(MVGeoCoordinate*)coordinate;
- (MVManeuverType)type;
// Metres to the maneuver.
- (NSUInteger)distanceToManeuver;
- (void)setDistanceToManeuver:(NSUInteger)distanceToManeuver;
// Metres from the route start.
- (NSUInteger)distanceFromStart;
// The route part, counted from 0 at the start.
- (NSUInteger)waypointPart;
// The road left and the road taken.
- (MVRoad*)road;
- (MVRoad*)nextRoad;

// The constant's name; nil for another value.
+ (NSString*)maneuverTypeToString:(MVManeuverType)type;
- (NSString*)debugDescription;
@end
