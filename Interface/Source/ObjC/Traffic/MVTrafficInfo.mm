#import "ObjC/Traffic/MVTrafficInfo.h"

#import "ObjC/Private/ValueClasses.h"

#import <Foundation/NSString.h>

namespace
{
NSString* const kLevelNames[] = {@"MVTrafficLevelNone", @"MVTrafficLevelLow", @"MVTrafficLevelMedium",
                                 @"MVTrafficLevelHigh"};
}  // namespace

@implementation MVTrafficInfo

- (instancetype)initWithTrafficNotification:(const Morva::Traffic::TrafficNotification&)notification
{
    if (!(self = [super init]))
        return nil;
    _sdkRoutePtr = notification.route;
    _delay = notification.delay;
    _trafficLevel = [MVTrafficInfo sdkTrafficLevelToMvTrafficLevel:notification.trafficLevel];
    NSMutableArray* const events = [NSMutableArray arrayWithCapacity:notification.events.size()];
    for (const Morva::Traffic::TrafficNotificationInfo& event : notification.events)
        [events addObject:[[[MVTrafficEvent alloc] initWithTrafficNotificationInfo:event] autorelease]];
    _events = [events copy];
    return self;
}

- (void)dealloc
{
    [_events release];
    [super dealloc];
}

+ (MVTrafficLevel)sdkTrafficLevelToMvTrafficLevel:(int)level
{
    return static_cast<MVTrafficLevel>(level >= 1 && level <= 3 ? level : 0);
}

+ (NSString*)MVTrafficLevelToString:(MVTrafficLevel)level
{
    return ObjCPrivate::ValueName(kLevelNames, static_cast<NSInteger>(level), "MVTrafficLevel");
}

- (double)delay
{
    return _delay;
}

- (NSArray*)events
{
    return _events;
}

- (MVTrafficLevel)trafficLevel
{
    return _trafficLevel;
}

- (std::shared_ptr<Morva::Router::Route>)sdkRoutePtr
{
    return _sdkRoutePtr;
}

- (void)setSdkRoutePtr:(const std::shared_ptr<Morva::Router::Route>&)route
{
    _sdkRoutePtr = route;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"Delay: %0.3lfs\nTrafficLevel: %@\n", _delay,
                                      [MVTrafficInfo MVTrafficLevelToString:_trafficLevel]];
}

@end
