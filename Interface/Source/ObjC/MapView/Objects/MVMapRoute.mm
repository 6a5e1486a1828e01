#import "ObjC/MapView/Objects/MVMapRoute.h"

#import "ObjC/MapView/Objects/Internal/MapObjectValues.h"
#import "ObjC/Private/NSObject+SDK.h"

#import <Foundation/NSString.h>

namespace
{
NSString* const kRouteTypeNames[] = {@"MVMapRouteTypePrimary", @"MVMapRouteTypeAlternative", @"MVMapRouteTypeCustom"};

bool IsRouteType(NSInteger type)
{
    return type >= MVMapRouteTypePrimary && type <= MVMapRouteTypeCustom;
}
}  // namespace

@implementation MVMapRoute

- (instancetype)initWithRoute:(MVRoute*)route type:(MVMapRouteType)type
{
    if (!(self = [super initWithCoordinate:nil type:MVMapObjectTypeRoute]))
        return nil;
    _route = [route retain];
    _routeType = type;
    _mapRoute.route = route != nil ? [route sdkRoutePtr] : nullptr;
    _mapRoute.display = [MVMapRoute mapRouteTypeToSdkRouteType:_routeType];
    _color = [[UIColor colorWithSdkColor:_mapRoute.color] retain];
    _trafficVisible = _mapRoute.trafficVisible;
    return self;
}

- (void)dealloc
{
    [_route release];
    [_color release];
    [super dealloc];
}

- (Morva::Map::MapObject*)sdkMapObject
{
    return &_mapRoute;
}

- (MVRoute*)route
{
    return _route;
}

- (void)setRoute:(MVRoute*)route
{
    [route retain];
    [_route release];
    _route = route;
}

- (MVMapRouteType)routeType
{
    return _routeType;
}

- (UIColor*)color
{
    return _color;
}

- (void)setColor:(UIColor*)color
{
    [color retain];
    [_color release];
    _color = color;
    _mapRoute.color = MapObjectValues::SdkColor(color);
    [self refreshInMapView];
}

- (BOOL)trafficVisible
{
    return _trafficVisible;
}

- (void)setTrafficVisible:(BOOL)visible
{
    _trafficVisible = visible;
    _mapRoute.trafficVisible = visible;
    [self refreshInMapView];
}

- (Morva::Map::MapRoute)mapRoute
{
    return _mapRoute;
}

- (void)setMapRoute:(const Morva::Map::MapRoute&)route
{
    _mapRoute = route;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (![super isEqual:other] || [other class] != [self class])
        return NO;
    MVMapRoute* const route = other;
    if ([self sdkIdMatch:route])
        return YES;
    return MapObjectValues::SameColor(_color, route->_color) && _routeType == route->_routeType &&
           (_route == route->_route || [_route isEqual:route->_route]) && _trafficVisible == route->_trafficVisible;
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:@"%@RouteType: %@\n", [super debugDescription], [MVMapRoute routeTypeToString:_routeType]];
}

+ (Morva::Map::ERouteDisplay)mapRouteTypeToSdkRouteType:(MVMapRouteType)type
{
    return IsRouteType(type) ? static_cast<Morva::Map::ERouteDisplay>(type) : Morva::Map::ERouteDisplay::Primary;
}

+ (MVMapRouteType)sdkRouteTypeToRouteType:(Morva::Map::ERouteDisplay)type
{
    const auto number = static_cast<NSInteger>(type);
    return static_cast<MVMapRouteType>(IsRouteType(number) ? number : NSInteger{MVMapRouteTypePrimary});
}

+ (NSString*)routeTypeToString:(MVMapRouteType)type
{
    return IsRouteType(type) ? kRouteTypeNames[type] : nil;
}

@end
