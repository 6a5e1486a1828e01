#import "ObjC/MapView/Objects/MVMapObject.h"

#import "ObjC/MapView/MVMapView+MapObjects.h"
#import "ObjC/Private/NSObject+SDK.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSString.h>

#include <cstdint>

namespace
{
NSString* const kTypeNames[] = {
    @"MVMapObjectTypePoint",      @"MVMapObjectTypeMarker",    @"MVMapObjectTypeLabeledMarker",
    @"MVMapObjectTypePolygon",    @"MVMapObjectTypePolyline",  @"MVMapObjectTypeRoute",
    @"MVMapObjectTypeSafetySpot", @"MVMapObjectTypeContainer", @"MVMapObjectTypeCircle",
    @"MVMapObjectTypeRouteLabel", @"MVMapObjectTypeReserved",
};
}  // namespace

@implementation MVMapObject

- (instancetype)initWithCoordinate:(MVGeoCoordinate*)coordinate type:(MVMapObjectType)type
{
    if (!(self = [super initWithCoordinate:coordinate baseType:MVViewObjectTypeMap]))
        return nil;
    _mapObjectType = type;
    return self;
}

- (MVMapObjectType)mapObjectType
{
    return _mapObjectType;
}

- (NSInteger)tag
{
    return _tag;
}

- (void)setTag:(NSInteger)tag
{
    _tag = tag;
}

- (BOOL)visibility
{
    const Morva::Map::MapObject* const object = [self sdkMapObject];
    return object != nullptr && object->visible;
}

- (void)setVisibility:(BOOL)visibility
{
    Morva::Map::MapObject* const object = [self sdkMapObject];
    if (object == nullptr)
        return;
    object->visible = visibility;
    [self refreshInMapView];
}

- (NSInteger)zIndex
{
    const Morva::Map::MapObject* const object = [self sdkMapObject];
    return object != nullptr ? object->zIndex : 0;
}

- (void)setZIndex:(NSInteger)zIndex
{
    Morva::Map::MapObject* const object = [self sdkMapObject];
    if (object == nullptr)
        return;
    object->zIndex = static_cast<std::int32_t>(static_cast<std::uint32_t>(zIndex));
    [self refreshInMapView];
}

- (Morva::Map::MapObject*)sdkMapObject
{
    return nullptr;
}

- (BOOL)sdkIdMatch:(MVMapObject*)other
{
    const Morva::Map::MapObject* const mine = [self sdkMapObject];
    const Morva::Map::MapObject* const theirs = other != nil ? [other sdkMapObject] : nullptr;
    return mine != nullptr && theirs != nullptr && mine->identifier != 0 && mine->identifier == theirs->identifier;
}

- (void)refreshInMapView
{
    NSArray* const views = [MVMapView allMapViews];
    for (NSUInteger i = 0; i < [views count]; ++i)
    {
        MVMapView* const view = [views objectAtIndex:i];
        if ([[view allMapObjects] indexOfObjectIdenticalTo:self] != NSNotFound)
            [view addMapObject:self];
    }
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (![super isEqual:other])
        return NO;
    MVMapObject* const object = [MVMapObject cast:other];
    if (object == nil || ![object isKindOfClass:[self class]])
        return NO;
    if ([self sdkIdMatch:object])
        return YES;
    return _mapObjectType == object->_mapObjectType && [self visibility] == [object visibility] &&
           [self zIndex] == [object zIndex] && _tag == object->_tag;
}

// Objects that stand for the same object on a map are equal whatever their other values, so those values stay out
// of the hash (as they do in every subclass's): equal objects hash alike.
- (NSUInteger)hash
{
    return [super hash];
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:@"%@Type: %@\n", [super debugDescription], [MVMapObject mapTypeToString:_mapObjectType]];
}

+ (NSString*)mapTypeToString:(MVMapObjectType)type
{
    return type >= 0 && type < static_cast<NSInteger>(sizeof(kTypeNames) / sizeof(kTypeNames[0])) ? kTypeNames[type]
                                                                                                  : nil;
}

@end
