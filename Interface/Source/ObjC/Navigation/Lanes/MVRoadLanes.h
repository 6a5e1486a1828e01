#pragma once

// A road ahead with its lanes: the lanes in the map's order, its polyline in the direction driven, where it starts on
// the scale of the lane information's distance, the side traffic keeps to, its level of detail and how its lanes
// align with those of the road it joins. Made by the framework from the Morva:: road. Any thread.

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>

#import "ObjC/Navigation/Lanes/MVLane.h"

#include "Core/Navigation/LaneInfo.h"

#include <cstdint>
#include <vector>

@interface MVRoadLanes : NSObject
{
    NSArray* _lanes;
    NSArray* _geometry;
    NSUInteger _routeStartDistance;
    BOOL _rightSideDriving;
    NSInteger _roadLevel;
    NSInteger _connectedLanesOffset;
}

// Road index of the roads; nil for an index beyond them.
- (instancetype)initWithRouteRoadData:(const std::vector<Morva::Navigation::RouteRoadData>&)roads
                            withIndex:(NSUInteger)index;
// A road of its own, one that leaves a route road's end junction.
- (instancetype)initWithRoadData:(const Morva::Navigation::RoadData&)road;

// MVLane.
- (NSArray*)lanes;
// MVGeoCoordinate.
- (NSArray*)geometry;
// Metres; a negative start is read as the unsigned 32-bit number it is.
- (NSUInteger)routeStartDistance;
- (BOOL)rightSideDriving;
// 0 to 3; -1 for a road without one.
- (NSInteger)roadLevel;
- (NSInteger)connectedLanesOffset;
- (NSString*)debugDescription;
@end
