#import "ObjC/Routing/MVRouteInfo.h"

#import "ObjC/Routing/Internal/RoutingOptionsTables.h"
#import "ObjC/Routing/MVRoutingOptionsTruck.h"

#include <optional>

@implementation MVRouteInfo

- (instancetype)initWithSdkRouteInfo:(const std::shared_ptr<Morva::Router::RouteInfo>&)info
{
    if (!info)
    {
        [self release];
        return nil;
    }
    if (!(self = [super init]))
        return nil;
    _sdkRouteInfoPtr = info;
    _box = [[MVGeoBoundingBox alloc] initWithSdkBoundingBox:info->boundingBox];
    if (const std::optional<MVTransportMode> mode =
            info->computeMode ? MorvaObjC::PublicTransportMode(info->computeMode->GetRouteComputeMode()) : std::nullopt)
        _options = [(*mode == MVTransportModeTruck ? [MVRoutingOptionsTruck alloc] : [MVRoutingOptions alloc])
            initWithSdkRoutingMode:info->computeMode];
    _length = static_cast<NSUInteger>(static_cast<NSInteger>(info->length));
    _duration = info->duration;
    NSMutableArray* const waypoints = [NSMutableArray arrayWithCapacity:info->waypoints.size()];
    for (const std::shared_ptr<Morva::Router::Waypoint>& waypoint : info->waypoints)
        if (waypoint)
            [waypoints addObject:[[[MVWaypoint alloc] initWithSDKWaypoint:waypoint] autorelease]];
    _waypoints = [waypoints copy];
    return self;
}

- (void)dealloc
{
    [_waypoints release];
    [_box release];
    [_options release];
    [super dealloc];
}

- (NSArray*)waypoints
{
    return _waypoints;
}

- (MVGeoBoundingBox*)box
{
    return _box;
}

- (MVRoutingOptions*)options
{
    return _options;
}

- (NSUInteger)length
{
    return _length;
}

- (NSTimeInterval)duration
{
    return _duration;
}

- (std::shared_ptr<Morva::Router::RouteInfo>)sdkRouteInfoPtr
{
    return _sdkRouteInfoPtr;
}

- (void)setSdkRouteInfoPtr:(const std::shared_ptr<Morva::Router::RouteInfo>&)info
{
    _sdkRouteInfoPtr = info;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nLength: %lum\nDuration: %0.1fs\nBoundingBox {%@}\nRoutingOptions {%@}\n",
                                      static_cast<unsigned long>(_length), _duration, [_box debugDescription],
                                      [_options debugDescription]];
}

@end
