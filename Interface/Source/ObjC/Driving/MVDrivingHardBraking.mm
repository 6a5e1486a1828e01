#import "ObjC/Driving/MVDrivingHardBraking.h"

#import <Foundation/NSString.h>

@implementation MVDrivingHardBraking

- (instancetype)initWithSDKEvent:(const Morva::Driving::BehaviorEventDeceleration*)event
{
    if (!(self = [super initWithSDKEvent:event]))
        return nil;
    if (event != nullptr)
        _speedChange = event->speedChange;
    return self;
}

- (double)speedChange
{
    return _speedChange;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@SpeedChange: %0.3f\n", [super debugDescription], _speedChange];
}

@end
