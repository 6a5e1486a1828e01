#pragma once

// A road of the route ahead with its lanes (MVRoadLanes), the roads that leave the junction at its end, and the next
// route road, so that the first of them holds the whole chain. Made by the framework from the Morva:: roads. Any
// thread.
//
//   for (MVRouteRoadLanes* road = [information comlpexLaneInformation]; road != nil; road = [road nextRoad]) ...

#import "ObjC/Navigation/Lanes/MVRoadLanes.h"

@interface MVRouteRoadLanes : MVRoadLanes
{
    NSArray* _leavingRoads;
    MVRouteRoadLanes* _nextRoad;
    BOOL _isComplexJunction;
}

// Road index of the roads and, made with it, the route roads after it; nil for an index beyond them.
- (instancetype)initWithRouteRoadData:(const std::vector<Morva::Navigation::RouteRoadData>&)roads
                            withIndex:(NSUInteger)index;

// MVRoadLanes of the other roads of the junction at its end.
- (NSArray*)leavingRoads;
// The following route road; nil for the last.
- (MVRouteRoadLanes*)nextRoad;
- (BOOL)isComplexJunction;
- (NSString*)debugDescription;
@end
