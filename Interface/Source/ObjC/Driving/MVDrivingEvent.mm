#import "ObjC/Driving/MVDrivingEvent.h"

#import <Foundation/NSString.h>

@implementation MVDrivingEvent

- (instancetype)initWithSDKEvent:(const Morva::Driving::BehaviorEvent*)event
{
    if (!(self = [super init]))
        return nil;
    if (event != nullptr)
        _position = [[MVPosition alloc] initWithSdkPosition:event->position];
    return self;
}

- (void)dealloc
{
    [_position release];
    [super dealloc];
}

- (MVPosition*)position
{
    return _position;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> Position: %@\n", [self class], self, [_position debugDescription]];
}

@end
