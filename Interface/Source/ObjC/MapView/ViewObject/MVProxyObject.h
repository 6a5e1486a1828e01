#pragma once

// An item of the map's content that a map view reports under a point: a POI, a city or a speed camera, each of its
// own subclass (MVPoiObject, MVCityObject, MVRadarObject). Its base type is always MVViewObjectTypeProxy. Immutable;
// any thread.

#import "ObjC/MapView/ViewObject/MVViewObject.h"

typedef NS_ENUM(NSInteger, MVProxyObjectType) {
    MvProxyObjectTypePoi = 0,
    MvProxyObjectTypeCity = 1,
    MvProxyObjectTypeRadar = 2,
};

@interface MVProxyObject : MVViewObject
{
    MVProxyObjectType _type;
}

// Base type MVViewObjectTypeProxy; the coordinate retained, nil where the engine reported no valid position.
- (instancetype)initWithCoordinate:(MVGeoCoordinate*)coordinate type:(MVProxyObjectType)type;

- (MVProxyObjectType)type;

// Equal as view objects and of the same proxy type; the hash is the view object's XOR the type.
- (BOOL)isEqual:(id)other;
- (NSUInteger)hash;
// The view object's description, then "Type: MvProxyObjectTypePoi\n".
- (NSString*)debugDescription;

// The constant's name ("MvProxyObjectTypeRadar"); nil for a value outside the enumeration.
+ (NSString*)proxyTypeToString:(MVProxyObjectType)type;
@end
