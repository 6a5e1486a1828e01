#import "ObjC/Navigation/Lanes/MVRouteRoadLanes.h"

#import "ObjC/Private/ValueClasses.h"

#import <Foundation/NSString.h>

@implementation MVRouteRoadLanes

- (instancetype)initWithRouteRoadData:(const std::vector<Morva::Navigation::RouteRoadData>&)roads
                            withIndex:(NSUInteger)index
{
    if (!(self = [super initWithRouteRoadData:roads withIndex:index]))
        return nil;
    const Morva::Navigation::RouteRoadData& road = roads[index];
    NSMutableArray* const leaving = [NSMutableArray arrayWithCapacity:road.leavingRoads.size()];
    for (const Morva::Navigation::RoadData& other : road.leavingRoads)
        [leaving addObject:[[[MVRoadLanes alloc] initWithRoadData:other] autorelease]];
    _leavingRoads = [leaving copy];
    _isComplexJunction = road.isComplexJunction;
    if (index + 1 < roads.size())
        _nextRoad = [[MVRouteRoadLanes alloc] initWithRouteRoadData:roads withIndex:index + 1];
    return self;
}

- (void)dealloc
{
    [_leavingRoads release];
    [_nextRoad release];
    [super dealloc];
}

- (NSArray*)leavingRoads
{
    return _leavingRoads;
}

- (MVRouteRoadLanes*)nextRoad
{
    return _nextRoad;
}

- (BOOL)isComplexJunction
{
    return _isComplexJunction;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\n<%@: %p>(\n{%@}NextRoad: {%@}\nLeavingRoads: {%@}\n)", [self class], self,
                                      [super debugDescription], [_nextRoad debugDescription],
                                      ObjCPrivate::ArrayDebugDescription(_leavingRoads)];
}

@end
