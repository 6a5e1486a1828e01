#pragma once

// A point of an MVQuadTree: a coordinate and the object it stands for. The tree places it by the engine form of its
// coordinate, fixed when the point is made; changing the coordinate afterwards moves nothing. Not thread-safe: the
// tree's user guards it.

#import <Foundation/NSObject.h>

#import "ObjC/Position/MVGeoCoordinate.h"

#include "Core/Position/GeoCoordinates.h"

@class NSString;

@interface MVQuadTreePoint : NSObject
{
    MVGeoCoordinate* _coordinate;
    id _data;
    Morva::Position::GeoCoordinates _sdkPosition;
}

// Both retained; a nil coordinate is none, which a tree refuses.
- (instancetype)initAtCoordinate:(MVGeoCoordinate*)coordinate withData:(id)data;

- (MVGeoCoordinate*)coordinate;
- (void)setCoordinate:(MVGeoCoordinate*)coordinate;
- (id)data;
- (void)setData:(id)data;
// Where the tree places the point; unset (the lowest double in each field) for a point made with a plain init.
- (Morva::Position::GeoCoordinates)sdkPosition;
// "<MVQuadTreePoint: 0x...> Coord: ...\nData ...\n".
- (NSString*)debugDescription;
@end
