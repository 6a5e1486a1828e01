#pragma once

#import "ObjC/Driving/MVDrivingEvent.h"

// Into a bend faster than it allows. Immutable; any thread.
@interface MVDrivingFastCornering : MVDrivingEvent
{
    double _speedOverSafeLimit;
    double _corneringRadius;
}

- (instancetype)initWithSDKEvent:(const Morva::Driving::BehaviorEventCurving*)event;
// The speed the bend allows, km/h.
- (double)speedOverSafeLimit;
// The engine's measure of the bend.
- (double)corneringRadius;
@end
