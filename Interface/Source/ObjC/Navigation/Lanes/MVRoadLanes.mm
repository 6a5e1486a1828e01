#import "ObjC/Navigation/Lanes/MVRoadLanes.h"

#import "ObjC/Position/MVGeoCoordinate.h"
#import "ObjC/Private/ValueClasses.h"

#import <Foundation/NSString.h>

@implementation MVRoadLanes

- (instancetype)initWithRouteRoadData:(const std::vector<Morva::Navigation::RouteRoadData>&)roads
                            withIndex:(NSUInteger)index
{
    if (index >= roads.size())
    {
        [self release];
        return nil;
    }
    return [self initWithRoadData:roads[index]];
}

- (instancetype)initWithRoadData:(const Morva::Navigation::RoadData&)road
{
    if (!(self = [super init]))
        return nil;
    _lanes = [[MVLane lanesWithSdkLanes:road.lanes] retain];
    _routeStartDistance = static_cast<std::uint32_t>(road.routeStartDistance);
    _rightSideDriving = road.rightSideDriving;
    _roadLevel = road.roadLevel;
    _connectedLanesOffset = road.connectedLanesOffset;
    NSMutableArray* const geometry = [NSMutableArray arrayWithCapacity:road.geometry.size()];
    for (const Morva::Position::GeoCoordinates& point : road.geometry)
        [geometry addObject:[[[MVGeoCoordinate alloc] initWithSdkCoordinate:point] autorelease]];
    _geometry = [geometry copy];
    return self;
}

- (void)dealloc
{
    [_lanes release];
    [_geometry release];
    [super dealloc];
}

- (NSArray*)lanes
{
    return _lanes;
}

- (NSArray*)geometry
{
    return _geometry;
}

- (NSUInteger)routeStartDistance
{
    return _routeStartDistance;
}

- (BOOL)rightSideDriving
{
    return _rightSideDriving;
}

- (NSInteger)roadLevel
{
    return _roadLevel;
}

- (NSInteger)connectedLanesOffset
{
    return _connectedLanesOffset;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\n<%@: %p>(\nLanes: {%@}\nRouteStartDistance: %lu)\nRightSideDriving: %d\n"
                                      @"RoadLevel: %ld\nConnectedLanesOffset: %ld\nGeometry: {%@}\n)",
                                      [self class], self, ObjCPrivate::ArrayDebugDescription(_lanes),
                                      static_cast<unsigned long>(_routeStartDistance), _rightSideDriving,
                                      static_cast<long>(_roadLevel), static_cast<long>(_connectedLanesOffset),
                                      ObjCPrivate::ArrayDebugDescription(_geometry)];
}

@end
