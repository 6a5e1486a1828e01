#pragma once

// What the loaded map of a country says of its roads, from -[MVMapLoader getMapInfo:].

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#include "Core/MapLoader/MapPackage.h"

typedef NS_ENUM(NSInteger, MVDrivingSide) {
    MVDrivingSideLeft = 0,
    MVDrivingSideRight = 1,
    MVDrivingSideUnknown = 2,
};

@interface MVMapInfo : NSObject
{
    MVDrivingSide _drivingSide;
}

- (instancetype)initWithMapInfo:(const Morva::MapLoader::MapInfo&)info;
- (MVDrivingSide)drivingSide;
// A value outside the engine's table reads as unknown.
+ (MVDrivingSide)drivingSideFromSDKDrivingSide:(Morva::MapLoader::EDrivingSide)side;
// The constant's name; nil for another value.
+ (NSString*)drivingSideToString:(MVDrivingSide)side;
- (NSString*)debugDescription;
@end
