#pragma once

// How much of the followed route is left: metres and seconds to its end, and the share driven (0 to 1). Immutable;
// made by the framework from the Morva:: record. Any thread.

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#include "Core/Navigation/OnRouteInfo.h"

@interface MVOnRouteInfo : NSObject
{
    NSUInteger _distanceToEnd;
    double _timeToEnd;
    double _routeProgress;
}

// A negative distance is widened with its sign (a very large one).
- (instancetype)initWithOnRouteInfo:(const Morva::Navigation::OnRouteInfo&)info;
- (NSUInteger)distanceToEnd;
- (double)timeToEnd;
- (double)routeProgress;
// "DinstanceToEnd: ...\nTimeToEnd: ...\nProgress: ...\n".
- (NSString*)debugDescription;
@end
