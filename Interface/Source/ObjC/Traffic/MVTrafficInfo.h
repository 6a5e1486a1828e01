#pragma once

// The traffic on one route: the delay it adds, how heavy that is for the route, and its events in the route's order.
// Immutable once made by the framework from the Morva:: notification (the route's Morva:: object kept). Any thread.
//
//   - (void)traffic:(MVTraffic*)traffic didUpdateTraffic:(MVTrafficInfo*)info onRoute:(MVRoute*)route
//   {
//       if ([info trafficLevel] == MVTrafficLevelHigh) ... [info delay] ...
//   }

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>

#import "ObjC/Traffic/Events/MVTrafficEvent.h"

#include "Core/Navigation/TrafficNotification.h"

#include <memory>

typedef NS_ENUM(NSUInteger, MVTrafficLevel) {
    MVTrafficLevelNone = 0,
    MVTrafficLevelLow = 1,
    MVTrafficLevelMedium = 2,
    MVTrafficLevelHigh = 3,
};

@interface MVTrafficInfo : NSObject
{
    double _delay;
    NSArray* _events;
    MVTrafficLevel _trafficLevel;
    std::shared_ptr<Morva::Router::Route> _sdkRoutePtr;
}

- (instancetype)initWithTrafficNotification:(const Morva::Traffic::TrafficNotification&)notification;

// 1 to 3 keep their number; any other is None.
+ (MVTrafficLevel)sdkTrafficLevelToMvTrafficLevel:(int)level;
// The constant's name; "Unknown MVTrafficLevel <value>" beyond them.
+ (NSString*)MVTrafficLevelToString:(MVTrafficLevel)level;

// Whole seconds.
- (double)delay;
// MVTrafficEvent.
- (NSArray*)events;
- (MVTrafficLevel)trafficLevel;
- (std::shared_ptr<Morva::Router::Route>)sdkRoutePtr;
- (void)setSdkRoutePtr:(const std::shared_ptr<Morva::Router::Route>&)route;
// "Delay: ...s\nTrafficLevel: ...\n".
- (NSString*)debugDescription;
@end
