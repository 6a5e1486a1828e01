#pragma once

// A computed route shown on a map view, drawn with the route's own geometry in the style of its display type.
// Main thread.
//
//   MVMapRoute* shown = [[[MVMapRoute alloc] initWithRoute:route type:MVMapRouteTypePrimary] autorelease];
//   [map addMapObject:shown];

#import "ObjC/MapView/Objects/MVMapObject.h"
#import "ObjC/Routing/MVRoute.h"
#import "UIKit/UIColor.h"

#include "Core/Map/Objects/MapRoute.h"

typedef NS_ENUM(NSInteger, MVMapRouteType) {
    MVMapRouteTypePrimary = 0,
    MVMapRouteTypeAlternative = 1,
    MVMapRouteTypeCustom = 2,
};

@interface MVMapRoute : MVMapObject
{
    Morva::Map::MapRoute _mapRoute;
    MVRoute* _route;
    MVMapRouteType _routeType;
    UIColor* _color;
    BOOL _trafficVisible;
}

// The route's engine route (none for nil, which a view refuses) with the display type; a type outside the
// enumeration is kept and shows as the primary one.
- (instancetype)initWithRoute:(MVRoute*)route type:(MVMapRouteType)type;

// Setting a route only keeps it: the object shows the route it was made with.
- (MVRoute*)route;
- (void)setRoute:(MVRoute*)route;
- (MVMapRouteType)routeType;
// What the wrapped route holds: the default map object colour and traffic shown for a new route. A view draws a
// route in its skin's colours, traffic included.
- (UIColor*)color;
- (void)setColor:(UIColor*)color;
- (BOOL)trafficVisible;
- (void)setTrafficVisible:(BOOL)visible;

// Copies in and out; setting sends nothing to a view.
- (Morva::Map::MapRoute)mapRoute;
- (void)setMapRoute:(const Morva::Map::MapRoute&)route;

// The same object on a map, or equal as map objects of exactly this class with equal colour, type, route and traffic
// flag.
- (BOOL)isEqual:(id)other;
// The map object's description, then "RouteType: MVMapRouteTypePrimary\n".
- (NSString*)debugDescription;

// 0 to 2 keep their number, anything else is the primary type.
+ (Morva::Map::ERouteDisplay)mapRouteTypeToSdkRouteType:(MVMapRouteType)type;
+ (MVMapRouteType)sdkRouteTypeToRouteType:(Morva::Map::ERouteDisplay)type;
// The constant's name; nil for a value outside the enumeration.
+ (NSString*)routeTypeToString:(MVMapRouteType)type;
@end
