#pragma once

// The lanes ahead as navigation gives them, in two views: the lanes of the road the vehicle is on (simple), and the
// chain of the route roads ahead with their lanes, each lane linked to those of the next road it leads into
// (complex). Made by the framework from the Morva:: lane information, which it keeps. Main thread.
//
//   - (void)navigation:(MVNavigation*)navigation didUpdateLanesInformation:(MVLanesInformation*)lanes
//   {
//       if ([lanes isActive]) ... [lanes simpleLaneInformation] ...
//   }

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>

#import "ObjC/Navigation/Lanes/MVRouteRoadLanes.h"

#include "Core/Navigation/LaneInfo.h"

@interface MVLanesInformation : NSObject
{
    NSArray* _simpleLaneInformation;
    MVRouteRoadLanes* _comlpexLaneInformation;
    BOOL _isActive;
    Morva::Navigation::LaneAssistInfo _sdkLaneAssist;
}

// The chain from the first road on, its lanes connected; without roads neither view has any.
- (instancetype)initWithLaneInfo:(const Morva::Navigation::LaneAssistInfo&)info;

// MVLane of the road the vehicle is on: the last road that starts at or before the vehicle's distance, when a road
// after it starts beyond; nil otherwise.
- (NSArray*)simpleLaneInformation;
// The first route road, with every road after it.
- (MVRouteRoadLanes*)comlpexLaneInformation;
// The lanes are to be shown now.
- (BOOL)isActive;
// Copies of the record, out and in.
- (Morva::Navigation::LaneAssistInfo)sdkLaneAssist;
- (void)setSdkLaneAssist:(const Morva::Navigation::LaneAssistInfo&)info;
// The lanes of road index's lanes linked to those of the next road, then the same for each road after it.
- (void)connectLanes:(MVRouteRoadLanes*)road
           dataIndex:(NSUInteger)index
             sdkData:(const Morva::Navigation::LaneAssistInfo&)info;
- (NSString*)debugDescription;
@end
