#pragma once

// The base of what navigation warns of ahead (speed cameras, level crossings, sharp curves, motorway exits): where
// it is and how far. Immutable; made by the framework from the Morva:: records. Any thread. Two warnings of a class
// are equal at equal positions, whatever their distances.

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#import "ObjC/Position/MVGeoCoordinate.h"

#include "Core/Position/GeoCoordinates.h"

#include <cstdint>

@interface MVWarning : NSObject
{
    NSUInteger _distance;
    MVGeoCoordinate* _position;
}

// A negative distance is widened with its sign (a very large one).
- (instancetype)initWithPosition:(const Morva::Position::GeoCoordinates&)position distance:(std::int32_t)distance;
// Metres from the vehicle.
- (NSUInteger)distance;
- (MVGeoCoordinate*)position;
// "\nDistance: ...m\nPosition: {...}\n".
- (NSString*)debugDescription;
@end
