#pragma once

#import "ObjC/Driving/MVDrivingEvent.h"

// Faster by 13 km/h a second or more. Immutable; any thread.
@interface MVDrivingHardAccelerating : MVDrivingEvent
{
    double _speedChange;
}

- (instancetype)initWithSDKEvent:(const Morva::Driving::BehaviorEventAcceleration*)event;
// Gained since the fix before, km/h.
- (double)speedChange;
@end
