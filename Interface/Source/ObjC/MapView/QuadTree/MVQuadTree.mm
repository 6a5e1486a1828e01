#import "ObjC/MapView/QuadTree/MVQuadTree.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSException.h>
#import <Foundation/NSString.h>

#include <functional>
#include <vector>

namespace
{
using Morva::Position::GeoBoundingBox;
using Morva::Position::GeoCoordinates;

// A full node this deep takes further points itself: a cell is then about 2 m wide, and thousands of points at one
// place would otherwise divide for ever.
constexpr NSUInteger kDepthLimit = 21;
}  // namespace

@interface MVQuadTree ()
- (instancetype)initWithSdkRegion:(const GeoBoundingBox&)region
                    maxNodePoints:(NSUInteger)maxNodePoints
                            depth:(NSUInteger)depth;
// The point of the data from this node's own points, else through the child that removes it; children left all
// empty are dropped.
- (BOOL)removeData:(id)data below:(const std::function<BOOL(MVQuadTree*)>&)removeFromChild;
@end

namespace
{
// North-east, north-west, south-east, south-west: the order every walk offers a point to the children; none for a
// leaf.
std::vector<MVQuadTree*> Children(MVQuadTree* node)
{
    if ([node northWest] == nil)
        return {};
    return {[node northEast], [node northWest], [node southEast], [node southWest]};
}
}  // namespace

@implementation MVQuadTree

- (instancetype)initWithRegion:(MVGeoBoundingBox*)region maxNodePoints:(NSUInteger)maxNodePoints
{
    if (region == nil)
    {
        [self release];
        [NSException raise:NSInvalidArgumentException format:@"region parameter must not be nil"];
    }
    return [self initWithSdkRegion:[region sdkBoundingBox] maxNodePoints:maxNodePoints];
}

- (instancetype)initWithSdkRegion:(const GeoBoundingBox&)region maxNodePoints:(NSUInteger)maxNodePoints
{
    return [self initWithSdkRegion:region maxNodePoints:maxNodePoints depth:0];
}

- (instancetype)initWithSdkRegion:(const GeoBoundingBox&)region
                    maxNodePoints:(NSUInteger)maxNodePoints
                            depth:(NSUInteger)depth
{
    if (maxNodePoints == 0)
    {
        [self release];
        [NSException raise:NSInvalidArgumentException format:@"maxNodePoints parameter must be at least 1"];
    }
    if (!(self = [super init]))
        return nil;
    _maxNodePoints = maxNodePoints;
    _depth = depth;
    _sdkRegion = region;
    _points = [[NSMutableArray alloc] init];
    return self;
}

- (void)dealloc
{
    [_northWest release];
    [_northEast release];
    [_southWest release];
    [_southEast release];
    [_points release];
    [super dealloc];
}

- (void)divide
{
    if (_northWest != nil)
        return;
    const double west = _sdkRegion.bottomLeft.longitude;
    const double east = _sdkRegion.topRight.longitude;
    const double north = _sdkRegion.topRight.latitude;
    const double south = _sdkRegion.bottomLeft.latitude;
    const double middleLongitude = (west + east) * 0.5;
    const double middleLatitude = (south + north) * 0.5;
    // Copied first: a lambda here does not capture self.
    const NSUInteger capacity = _maxNodePoints;
    const NSUInteger depth = _depth + 1;
    const auto child = [=](double left, double top, double right, double bottom)
    {
        const GeoBoundingBox region(GeoCoordinates(top, left), GeoCoordinates(bottom, right));
        return [[MVQuadTree alloc] initWithSdkRegion:region maxNodePoints:capacity depth:depth];
    };
    _northWest = child(west, north, middleLongitude, middleLatitude);
    _northEast = child(middleLongitude, north, east, middleLatitude);
    _southWest = child(west, middleLatitude, middleLongitude, south);
    _southEast = child(middleLongitude, middleLatitude, east, south);
}

- (BOOL)insertPoint:(MVQuadTreePoint*)point
{
    if (point == nil || [point sdkPosition] == GeoCoordinates())
        return NO;
    if (!_sdkRegion.ContainsCoordinate([point sdkPosition]))
    {
        if (_depth == 0)
            [NSException raise:NSInternalInconsistencyException
                        format:@"MVQuadTreePoint {%@} coordinates are outside of root tree node {%@}",
                               [point debugDescription], [self debugDescription]];
        return NO;
    }
    if ([_points count] < _maxNodePoints || _depth >= kDepthLimit)
    {
        [_points addObject:point];
        return YES;
    }
    [self divide];
    for (MVQuadTree* child : Children(self))
        if ([child insertPoint:point])
            return YES;
    [NSException raise:NSInternalInconsistencyException
                format:@"MVQuadTree error - unable to insert MVQuadTreePoint {%@} into tree node {%@}",
                       [point debugDescription], [self debugDescription]];
    return NO;
}

- (BOOL)removeData:(id)data atCoordinate:(MVGeoCoordinate*)coordinate
{
    return [self removeData:data atSdkCoordinate:MorvaObjC::SdkCoordinateOf(coordinate)];
}

- (BOOL)removeData:(id)data atSdkCoordinate:(const GeoCoordinates&)coordinate
{
    return _sdkRegion.ContainsCoordinate(coordinate) &&
           [self removeData:data
                      below:[&](MVQuadTree* child) { return [child removeData:data atSdkCoordinate:coordinate]; }];
}

- (BOOL)removeDataAnywhere:(id)data
{
    return [self removeData:data below:[&](MVQuadTree* child) { return [child removeDataAnywhere:data]; }];
}

- (BOOL)removeData:(id)data below:(const std::function<BOOL(MVQuadTree*)>&)removeFromChild
{
    for (NSUInteger i = 0; i < [_points count]; ++i)
        if ([[_points objectAtIndex:i] data] == data)
        {
            [_points removeObjectAtIndex:i];
            return YES;
        }
    for (MVQuadTree* child : Children(self))
    {
        if (!removeFromChild(child))
            continue;
        if ([_northWest isEmpty] && [_northEast isEmpty] && [_southWest isEmpty] && [_southEast isEmpty])
        {
            // A leaf again: a tree that grew in a burst shrinks when its points go.
            [_northWest release];
            [_northEast release];
            [_southWest release];
            [_southEast release];
            _northWest = _northEast = _southWest = _southEast = nil;
        }
        return YES;
    }
    return NO;
}

- (NSArray*)pointsInRegion:(MVGeoBoundingBox*)region
{
    return region != nil ? [self pointsInSdkRegion:[region sdkBoundingBox]] : nil;
}

- (NSArray*)pointsInSdkRegion:(const GeoBoundingBox&)region
{
    if (!_sdkRegion.IntersectsGeoBoundingBox(region))
        return nil;
    NSMutableArray* const found = [NSMutableArray array];
    for (NSUInteger i = 0; i < [_points count]; ++i)
    {
        MVQuadTreePoint* const point = [_points objectAtIndex:i];
        if (region.ContainsCoordinate([point sdkPosition]))
            [found addObject:[point data]];
    }
    for (MVQuadTree* child : Children(self))
    {
        NSArray* const inChild = [child pointsInSdkRegion:region];
        if (inChild != nil)
            [found addObjectsFromArray:inChild];
    }
    return found;
}

- (BOOL)isEmpty
{
    if ([_points count] > 0)
        return NO;
    return _northWest == nil ||
           ([_northWest isEmpty] && [_northEast isEmpty] && [_southWest isEmpty] && [_southEast isEmpty]);
}

- (NSUInteger)maxNodePoints
{
    return _maxNodePoints;
}

- (NSUInteger)depth
{
    return _depth;
}

- (GeoBoundingBox)sdkRegion
{
    return _sdkRegion;
}

- (MVQuadTree*)northWest
{
    return _northWest;
}

- (MVQuadTree*)northEast
{
    return _northEast;
}

- (MVQuadTree*)southWest
{
    return _southWest;
}

- (MVQuadTree*)southEast
{
    return _southEast;
}

- (NSArray*)points
{
    return [NSArray arrayWithArray:_points];
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> Points: %@\n", [self class], self, [_points description]];
}

@end
