#import "ObjC/Driving/MVDrivingSpeeding.h"

#import <Foundation/NSString.h>

@implementation MVDrivingSpeeding

- (instancetype)initWithSDKEvent:(const Morva::Driving::BehaviorEventSpeeding*)event
{
    if (!(self = [super initWithSDKEvent:event]))
        return nil;
    if (event != nullptr)
    {
        _currentSpeed = event->currentSpeed;
        _speedRestriction = event->speedRestriction;
    }
    return self;
}

- (double)currentSpeed
{
    return _currentSpeed;
}

- (double)speedRestriction
{
    return _speedRestriction;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@CurrentSpeed: %0.3f\nSpeedRestriction: %0.3f\n", [super debugDescription],
                                      _currentSpeed, _speedRestriction];
}

@end
