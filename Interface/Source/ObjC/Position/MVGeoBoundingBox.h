#pragma once

// A geographic rectangle of the public interface, by its south-west and north-east corners (stored as given,
// unchecked). Immutable; any thread.
//
//   MVGeoBoundingBox* harbour = [[MVGeoBoundingBox alloc] initWithBottomLeft:southWest topRight:northEast];
//   Morva::Position::GeoBoundingBox sdk = [harbour sdkBoundingBox];
//   MVGeoBoundingBox* both = [harbour intersectionWithGeoBoundingBox:view];   // nil when they do not meet

#import <Foundation/NSObject.h>

#import "ObjC/Position/MVGeoCoordinate.h"

#include "Core/Position/GeoBoundingBox.h"

@interface MVGeoBoundingBox : NSObject <NSCopying, NSCoding>
{
    MVGeoCoordinate* _bottomLeft;
    MVGeoCoordinate* _topRight;
}

// Both retained.
- (instancetype)initWithBottomLeft:(MVGeoCoordinate*)bottomLeft topRight:(MVGeoCoordinate*)topRight;
// From the engine's box's bottom-left and top-right corners.
- (instancetype)initWithSdkBoundingBox:(const Morva::Position::GeoBoundingBox&)box;

- (MVGeoCoordinate*)bottomLeft;
- (MVGeoCoordinate*)topRight;
// The engine's box between the two corners; a nil corner counts as latitude 0, longitude 0.
- (Morva::Position::GeoBoundingBox)sdkBoundingBox;

// The box operations on the engine's boxes (Core/Position/GeoBoundingBox.h), to 1e-5 degree, across the 180th
// meridian too. A nil argument counts as the box or coordinate at latitude 0, longitude 0. Each result is a new box,
// or nil where it is no valid box: boxes that do not meet, a box or a delta that is not valid, a negative or NaN
// factor.
- (MVGeoBoundingBox*)intersectionWithGeoBoundingBox:(MVGeoBoundingBox*)other;
- (MVGeoBoundingBox*)unionWithGeoBoundingBox:(MVGeoBoundingBox*)other;
// Moved by the delta's latitude and longitude.
- (MVGeoBoundingBox*)offsetWithGeoCoordinate:(MVGeoCoordinate*)delta;
// Both extents times the factor about the centre, held to the world.
- (MVGeoBoundingBox*)scale:(double)factor;
// Edges included; a box that is not valid contains nothing and lies in none.
- (BOOL)containsGeoCoordinate:(MVGeoCoordinate*)coordinate;
- (BOOL)containsGeoBoundingBox:(MVGeoBoundingBox*)box;
// The two corners' descriptions.
- (NSString*)debugDescription;
@end
