#pragma once

#import "ObjC/Driving/MVDrivingEvent.h"

// Faster than the road's limit allows. Immutable; any thread.
@interface MVDrivingSpeeding : MVDrivingEvent
{
    double _currentSpeed;
    double _speedRestriction;
}

- (instancetype)initWithSDKEvent:(const Morva::Driving::BehaviorEventSpeeding*)event;
// km/h.
- (double)currentSpeed;
// The road's limit, km/h.
- (double)speedRestriction;
@end
