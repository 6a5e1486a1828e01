#import "ObjC/Navigation/Lanes/MVLanesInformation.h"

#import "ObjC/Private/ValueClasses.h"

#import <Foundation/NSString.h>

#include <cstdint>
#include <vector>

@implementation MVLanesInformation

- (instancetype)initWithLaneInfo:(const Morva::Navigation::LaneAssistInfo&)info
{
    if (!(self = [super init]))
        return nil;
    [self setSdkLaneAssist:info];
    const std::vector<Morva::Navigation::RouteRoadData>& roads = _sdkLaneAssist.roadsInLevels;
    for (size_t i = 1; i < roads.size(); ++i)
        if (static_cast<std::uint32_t>(roads[i].routeStartDistance) > static_cast<std::uint32_t>(info.distance))
        {
            _simpleLaneInformation = [[MVLane lanesWithSdkLanes:roads[i - 1].lanes] retain];
            break;
        }
    _comlpexLaneInformation = [[MVRouteRoadLanes alloc] initWithRouteRoadData:roads withIndex:0];
    _isActive = info.canShow;
    [self connectLanes:_comlpexLaneInformation dataIndex:0 sdkData:_sdkLaneAssist];
    return self;
}

- (void)dealloc
{
    [_simpleLaneInformation release];
    [_comlpexLaneInformation release];
    [super dealloc];
}

- (NSArray*)simpleLaneInformation
{
    return _simpleLaneInformation;
}

- (MVRouteRoadLanes*)comlpexLaneInformation
{
    return _comlpexLaneInformation;
}

- (BOOL)isActive
{
    return _isActive;
}

- (Morva::Navigation::LaneAssistInfo)sdkLaneAssist
{
    return _sdkLaneAssist;
}

- (void)setSdkLaneAssist:(const Morva::Navigation::LaneAssistInfo&)info
{
    _sdkLaneAssist = info;
}

- (void)connectLanes:(MVRouteRoadLanes*)road
           dataIndex:(NSUInteger)index
             sdkData:(const Morva::Navigation::LaneAssistInfo&)info
{
    for (; road != nil && [road nextRoad] != nil && index < info.roadsInLevels.size(); road = [road nextRoad], ++index)
    {
        const std::vector<std::vector<bool>>& connections = info.roadsInLevels[index].laneConnections;
        NSArray* const lanes = [road lanes];
        NSArray* const next = [[road nextRoad] lanes];
        for (NSUInteger k = 0; k < [lanes count] && k < connections.size(); ++k)
        {
            NSMutableArray* const connected = [NSMutableArray array];
            for (NSUInteger j = 0; j < [next count] && j < connections[k].size(); ++j)
                if (connections[k][j])
                    [connected addObject:[next objectAtIndex:j]];
            if ([connected count] > 0)
                [[lanes objectAtIndex:k] setConnectedLanes:[NSArray arrayWithArray:connected]];
        }
    }
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\n<%@: %p>(\nComlpexLaneInformation: {%@}\nSimpleLaneInformation {%@})\n",
                                      [self class], self, [_comlpexLaneInformation debugDescription],
                                      ObjCPrivate::ArrayDebugDescription(_simpleLaneInformation)];
}

@end
