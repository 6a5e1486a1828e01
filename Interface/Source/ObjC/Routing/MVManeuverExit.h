#pragma once

// An exit of a motorway on a route, on its left or its right, with the exit's number as signed.

#import "ObjC/Routing/MVManeuver.h"

typedef NS_ENUM(NSInteger, MVExitType) {
    MVExitTypeLeft = 0,
    MVExitTypeRight = 1,
};

@interface MVManeuverExit : MVManeuver
{
    NSString* _exitNumber;
    MVExitType _exitType;
}

// Empty when the exit has none.
- (NSString*)exitNumber;
- (MVExitType)exitType;
+ (NSString*)exitTypeToString:(MVExitType)type;
@end
