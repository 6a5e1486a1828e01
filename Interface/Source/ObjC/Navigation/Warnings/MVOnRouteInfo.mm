#import "ObjC/Navigation/Warnings/MVOnRouteInfo.h"

@implementation MVOnRouteInfo

- (instancetype)initWithOnRouteInfo:(const Morva::Navigation::OnRouteInfo&)info
{
    if (!(self = [super init]))
        return nil;
    _distanceToEnd = static_cast<NSUInteger>(static_cast<NSInteger>(info.distanceToEnd));
    _timeToEnd = info.timeToEnd;
    _routeProgress = info.routeProgress;
    return self;
}

- (NSUInteger)distanceToEnd
{
    return _distanceToEnd;
}

- (double)timeToEnd
{
    return _timeToEnd;
}

- (double)routeProgress
{
    return _routeProgress;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"DinstanceToEnd: %lu\nTimeToEnd: %0.2f\nProgress: %0.3f\n",
                                      static_cast<unsigned long>(_distanceToEnd), _timeToEnd, _routeProgress];
}

@end
