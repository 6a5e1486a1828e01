#pragma once

// A roundabout of a route: which exit to take and the compass direction it leads to (the Left forms are those of
// left-hand traffic).

#import "ObjC/Routing/MVManeuver.h"

typedef NS_ENUM(NSInteger, MVRoundaboutType) {
    MVRoundaboutTypeSE = 0,
    MVRoundaboutTypeE = 1,
    MVRoundaboutTypeNE = 2,
    MVRoundaboutTypeN = 3,
    MVRoundaboutTypeNW = 4,
    MVRoundaboutTypeW = 5,
    MVRoundaboutTypeSW = 6,
    MVRoundaboutTypeS = 7,
    MVRoundaboutTypeLeftSE = 8,
    MVRoundaboutTypeLeftE = 9,
    MVRoundaboutTypeLeftNE = 10,
    MVRoundaboutTypeLeftN = 11,
    MVRoundaboutTypeLeftNW = 12,
    MVRoundaboutTypeLeftW = 13,
    MVRoundaboutTypeLeftSW = 14,
    MVRoundaboutTypeLeftS = 15,
};

@interface MVManeuverRoundabout : MVManeuver
{
    NSUInteger _roundaboutExitIndex;
    MVRoundaboutType _roundaboutType;
}

// 1 for the first exit.
- (NSUInteger)roundaboutExitIndex;
- (MVRoundaboutType)roundaboutType;
+ (NSString*)roundaboutTypeToString:(MVRoundaboutType)type;
@end
