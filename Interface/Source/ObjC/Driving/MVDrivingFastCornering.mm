#import "ObjC/Driving/MVDrivingFastCornering.h"

#import <Foundation/NSString.h>

@implementation MVDrivingFastCornering

- (instancetype)initWithSDKEvent:(const Morva::Driving::BehaviorEventCurving*)event
{
    if (!(self = [super initWithSDKEvent:event]))
        return nil;
    if (event != nullptr)
    {
        _speedOverSafeLimit = event->speedOverSafeLimit;
        _corneringRadius = event->corneringRadius;
    }
    return self;
}

- (double)speedOverSafeLimit
{
    return _speedOverSafeLimit;
}

- (double)corneringRadius
{
    return _corneringRadius;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@SpeedOverSafeLimit: %0.3f\nCornerRadius: %0.3f\n", [super debugDescription],
                                      _speedOverSafeLimit, _corneringRadius];
}

@end
