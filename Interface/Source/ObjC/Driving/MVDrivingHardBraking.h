#pragma once

#import "ObjC/Driving/MVDrivingEvent.h"

// Slower by 13 km/h a second or more. Immutable; any thread.
@interface MVDrivingHardBraking : MVDrivingEvent
{
    double _speedChange;
}

- (instancetype)initWithSDKEvent:(const Morva::Driving::BehaviorEventDeceleration*)event;
// Lost since the fix before, km/h: negative.
- (double)speedChange;
@end
