#pragma once

// The base of the objects an application puts on a map view (MVMapMarker, MVMapRoute, MVMapCircle, MVMapPolyline,
// MVMapRouteLabel): each wraps one Morva::Map object, into which every property change is written at once and which
// is then sent again to the map view that shows the object (MVMapView+MapObjects.h), so that the change shows without
// an update call. An object is on one map view at a time; a map view reports it under a point as the very object
// added (MVMapView+ObjectsAtPoint.h). Main thread.
//
//   MVMapMarker* pin = [[[MVMapMarker alloc] initWithCoordinate:monaco image:pinImage] autorelease];
//   [map addMapObject:pin];
//   [pin setZIndex:3];   // redrawn above the objects below 3

#import "ObjC/MapView/ViewObject/MVViewObject.h"

#include "Core/Map/Objects/MapObject.h"

@class NSString;

typedef NS_ENUM(NSInteger, MVMapObjectType) {
    MVMapObjectTypePoint = 0,
    MVMapObjectTypeMarker = 1,
    MVMapObjectTypeLabeledMarker = 2,
    MVMapObjectTypePolygon = 3,
    MVMapObjectTypePolyline = 4,
    MVMapObjectTypeRoute = 5,
    MVMapObjectTypeSafetySpot = 6,
    MVMapObjectTypeContainer = 7,
    MVMapObjectTypeCircle = 8,
    MVMapObjectTypeRouteLabel = 9,
    MVMapObjectTypeReserved = 10,
};

@interface MVMapObject : MVViewObject
{
    MVMapObjectType _mapObjectType;
    NSInteger _tag;
}

// Base type MVViewObjectTypeMap. A bare MVMapObject wraps nothing and cannot be shown.
- (instancetype)initWithCoordinate:(MVGeoCoordinate*)coordinate type:(MVMapObjectType)type;

- (MVMapObjectType)mapObjectType;
// The application's own; never sent to the engine.
- (NSInteger)tag;
- (void)setTag:(NSInteger)tag;
// YES for a new object (NO for a bare MVMapObject, whose setters change nothing).
- (BOOL)visibility;
- (void)setVisibility:(BOOL)visibility;
// Drawn above the objects of a lower z-index; kept as 32 bits.
- (NSInteger)zIndex;
- (void)setZIndex:(NSInteger)zIndex;
// The wrapped object (not owned by the caller), with the identifier the view that shows it gave it; null for a bare
// MVMapObject.
- (Morva::Map::MapObject*)sdkMapObject;
// Both wrap an object and stand for the same object on a map: the same identifier, not 0.
- (BOOL)sdkIdMatch:(MVMapObject*)other;
// Sends the wrapped object again to the map view that shows this object; nothing when none does.
- (void)refreshInMapView;

// The same object on a map (sdkIdMatch:), or equal as view objects with equal type, visibility, z-index and tag; the
// subclasses compare their own values too. The hash is the view object's, in the subclasses as well, as the same
// object on a map is equal whatever its values.
- (BOOL)isEqual:(id)other;
- (NSUInteger)hash;
// The view object's description, then "Type: MVMapObjectTypeMarker\n".
- (NSString*)debugDescription;

// The constant's name ("MVMapObjectTypeMarker"); nil for a value outside the enumeration.
+ (NSString*)mapTypeToString:(MVMapObjectType)type;
@end
