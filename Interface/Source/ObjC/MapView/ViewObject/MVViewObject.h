#pragma once

// What a map view reports under a point of the map: a plain position (MVViewObject itself), one of the application's
// map objects, or an item of the map's content (MVProxyObject). Immutable; any thread.
//
//   MVViewObject* picked = [objects objectAtIndex:0];
//   if ([picked baseType] == MVViewObjectTypeProxy) ... [(MVProxyObject*)picked type] ...

#import <Foundation/NSObject.h>

#import "ObjC/Position/MVGeoCoordinate.h"

@class NSString;

typedef NS_ENUM(NSInteger, MVViewObjectType) {
    // A plain position on the map.
    MVViewObjectTypeScreen = 0,
    // One of the application's map objects.
    MVViewObjectTypeMap = 1,
    // An item of the map's content: a POI, a city, a speed camera.
    MVViewObjectTypeProxy = 2,
};

@interface MVViewObject : NSObject
{
    MVGeoCoordinate* _coordinate;
    MVViewObjectType _baseType;
}

// The coordinate retained; nil where the engine reported no valid position.
- (instancetype)initWithCoordinate:(MVGeoCoordinate*)coordinate baseType:(MVViewObjectType)baseType;

- (MVGeoCoordinate*)coordinate;
- (MVViewObjectType)baseType;

// Equal to an object of the receiver's class or a subclass with the same base type and an equal coordinate (or both
// nil); the hash is the base type XOR the coordinate's hash.
- (BOOL)isEqual:(id)other;
- (NSUInteger)hash;
// "\nCoordinate {...}\nBaseType: MVViewObjectTypeScreen\n".
- (NSString*)debugDescription;

// The constant's name ("MVViewObjectTypeMap"); nil for a value outside the enumeration.
+ (NSString*)baseTypeToString:(MVViewObjectType)baseType;
@end
