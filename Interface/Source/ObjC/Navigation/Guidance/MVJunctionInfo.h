#pragma once

// The junction picture of a signpost: its background, the kind of turn and its side, the lanes from and to.
// Immutable; made by the framework from the Morva:: record. Any thread. Equal when every value is.
//
//   if ([[signpost junctionInfo] turnType] == MVJunctionTurnTypeMotorwayExit) ...

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#include "Core/Navigation/GuidanceInfo.h"

typedef NS_ENUM(NSInteger, MVJunctionBackground) {
    MVJunctionBackgroundNone = 0,
    MVJunctionBackgroundCity = 1,
    MVJunctionBackgroundForest = 2,
};

typedef NS_ENUM(NSInteger, MVJunctionTurnDirection) {
    MVJunctionTurnDirectionNone = 0,
    MVJunctionTurnDirectionLeft = 1,
    MVJunctionTurnDirectionRight = 2,
};

typedef NS_ENUM(NSInteger, MVJunctionTurnType) {
    MVJunctionTurnTypeNone = 0,
    MVJunctionTurnTypeMotorwayExit = 1,
    MVJunctionTurnTypeMotorwayBifurcation = 2,
    MVJunctionTurnTypeMotorwayStraight = 3,
    MVJunctionTurnTypeRoadBifurcation = 4,
    MVJunctionTurnTypeRoadExit = 5,
};

@interface MVJunctionInfo : NSObject
{
    MVJunctionBackground _background;
    MVJunctionTurnType _turnType;
    MVJunctionTurnDirection _turnDirection;
    NSInteger _fromLanesCount;
    NSInteger _toLeftLanesCount;
    NSInteger _toRightLanesCount;
    BOOL _mirroring;
}

// A value beyond its enumeration is None.
- (instancetype)initWithJunction:(const Morva::Navigation::NaviSignInfo::JunctionView&)junction;

// The constants' names, "MVJunctionTurnTypeRoadBifurcation" for 4; "Unknown <enumeration> <value>" beyond them.
+ (NSString*)junctionTurnTypeToString:(NSInteger)turnType;
+ (NSString*)junctionBackgroundToString:(NSInteger)background;
+ (NSString*)junctionTurnDirectionToString:(NSInteger)turnDirection;

- (MVJunctionBackground)background;
- (MVJunctionTurnType)turnType;
- (MVJunctionTurnDirection)turnDirection;
- (NSInteger)fromLanesCount;
- (NSInteger)toLeftLanesCount;
- (NSInteger)toRightLanesCount;
// The picture is drawn mirrored (for traffic on the left).
- (BOOL)mirroring;
- (NSString*)debugDescription;
@end
