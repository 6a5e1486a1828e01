#pragma once

// A geographic rectangle of the public interface, by its south-west and north-east corners (stored as given,
// unchecked). Immutable; any thread.
//
//   MVGeoBoundingBox* harbour = [[MVGeoBoundingBox alloc] initWithBottomLeft:southWest topRight:northEast];
//   Morva::Position::GeoBoundingBox sdk = [harbour sdkBoundingBox];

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
// The two corners' descriptions.
- (NSString*)debugDescription;
@end
