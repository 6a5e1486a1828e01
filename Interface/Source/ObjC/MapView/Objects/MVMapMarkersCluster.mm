#import "ObjC/MapView/Objects/MVMapMarkersCluster.h"

#import "ObjC/MapView/MVMapView+MapObjects.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSException.h>

#include <cmath>
#include <cstdint>

namespace
{
constexpr double kPrioritySpan = 4294967295.0;

// The low 32 bits of the truncated product; 0 where it has no 64-bit value.
std::uint32_t LayerPriority(double priority)
{
    const double product = std::trunc(priority * kPrioritySpan);
    if (!(product > -9.2e18 && product < 9.2e18))
        return 0;
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(product)));
}
}  // namespace

@implementation MVMapMarkersCluster

- (void)dealloc
{
    [_mapMarkers release];
    [super dealloc];
}

- (BOOL)addMapMarker:(MVMapMarker*)marker
{
    BOOL shown = NO;
    NSArray* const views = [MVMapView allMapViews];
    for (NSUInteger i = 0; i < [views count] && !shown; ++i)
        shown = [[[views objectAtIndex:i] allMapObjects] indexOfObjectIdenticalTo:marker] != NSNotFound;
    if (!shown)
        [NSException raise:NSInternalInconsistencyException
                    format:@"MVMapMarker must be added to MVMapView instance before adding to MVMapMarkersCluster!"];
    const std::shared_ptr<Morva::Map::MapMarker> wrapped = [marker ptrMapMarker];
    if (!wrapped || !_cluster.AddMarker(*wrapped))
        return NO;
    [self refreshCluster];
    return YES;
}

- (BOOL)removeMapMarker:(MVMapMarker*)marker
{
    const std::shared_ptr<Morva::Map::MapMarker> wrapped = marker != nil ? [marker ptrMapMarker] : nullptr;
    if (!wrapped || !_cluster.RemoveMarker(*wrapped))
        return NO;
    [self refreshCluster];
    return YES;
}

- (void)refreshCluster
{
    if (MVMapView* const view = [self mapView])
        [view addMapMarkersCluster:self];
}

- (double)priority
{
    return _priority;
}

- (void)setPriority:(double)priority
{
    _priority = priority;
    _cluster.priority = LayerPriority(priority);
    [self refreshCluster];
}

- (BOOL)detectVehicleCollision
{
    return _cluster.detectVehicleCollision;
}

- (void)setDetectVehicleCollision:(BOOL)detect
{
    _cluster.detectVehicleCollision = detect;
    [self refreshCluster];
}

- (MVMapView*)mapView
{
    return _mapView.Get();
}

- (void)setMapView:(MVMapView*)view
{
    _mapView.Reset(view);
}

- (NSArray*)mapMarkers
{
    return _mapMarkers;
}

- (void)setMapMarkers:(NSArray*)markers
{
    [markers retain];
    [_mapMarkers release];
    _mapMarkers = markers;
}

- (Morva::Map::ClusterLayer*)sdkCluster
{
    return &_cluster;
}

@end
