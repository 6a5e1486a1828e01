#pragma once

// What MVDriving's delegate is told: where an event of the way the vehicle is driven was found, and by kind its
// speeds in km/h. Immutable; made by the framework from the Morva:: records. Any thread.
//
//   - (void)driving:(MVDriving*)driving didDetectSpeeding:(MVDrivingSpeeding*)event
//   {
//       NSLog(@"%.0f km/h where %.0f km/h hold", [event currentSpeed], [event speedRestriction]);
//   }

#import <Foundation/NSObject.h>

#import "ObjC/Position/MVPosition.h"

#include "Core/Driving/DriverBehavior.h"

@interface MVDrivingEvent : NSObject
{
    MVPosition* _position;
}

// Nil leaves the position nil.
- (instancetype)initWithSDKEvent:(const Morva::Driving::BehaviorEvent*)event;
// Speed in km/h, course 0 when the fix had none.
- (MVPosition*)position;
// "<class: address> Position: ...\n".
- (NSString*)debugDescription;
@end
